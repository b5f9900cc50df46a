/*
 * Answers questions about the board by filtering its remaining tiles or casting rays straight
 * down, and carries out reactions that several actors share, such as breaking walls, killing
 * enemies and stopping pucks. The functions keep no state of their own and work on the scene and
 * its singletons. Breaking a wall depends on the ground query, which tells whether there is floor
 * behind it. Walls, pucks and hazards that are already doomed are not handled a second time.
 */
#include "actors/ActorHelpers.h"

#include "actors/hazards/Enemy.h"
#include "actors/projectiles/PuckScript.h"
#include "board/grid/GridBuilder.h"
#include "core/LayerMasks.h"
#include "core/PrefabManager.h"
#include "core/audio/SoundManager.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Scene.h"
#include "view/camera/FollowCamScript.h"

namespace tv {

std::vector<Handle<Object>> remainingTilesNear(Vec3 point, float reach)
{
    std::vector<Handle<Object>> tiles = GridBuilder::Instance()->RemainingTiles();
    // The list is a copy, so the board's own list stays untouched. Emptied handles are dropped
    // before a position is read from them.
    std::erase_if(
        tiles, [&](const Handle<Object>& tile) { return !tile || distance(tile->position(), point) > reach; });
    return tiles;
}

std::vector<Handle<Object>> objectsOnCell(Vec3 cell, LayerMask layers)
{
    constexpr float c_rayHeight = 5;
    constexpr float c_rayLength = 7;
    std::vector<Handle<Object>> objects;
    for (const RayHit& hit : physics().castRayAll(cell + c_up * c_rayHeight, c_down, c_rayLength, layers))
        objects.emplace_back(hit.object());
    return objects;
}

Handle<Object> groundUnder(Vec3 point)
{
    // The ray runs from 1 above the flattened point to 1 below it, so the height passed in has no
    // influence.
    constexpr float c_rayLength = 2;
    const LayerMask ground = LayerMasks::iOnly(LayerMasks::Layer::Ground8);
    const std::optional<RayHit> hit = physics().castRay(flat(point) + c_up, c_down, c_rayLength, ground);
    return hit ? Handle(hit->object()) : nullptr;
}

Handle<FollowCamScript> startFollowCam(Object& traveller)
{
    const auto camera = world().spawn(PrefabManager::Instance()->m_goFollowCamPrefab).get<FollowCamScript>();
    camera->init(traveller);
    return camera;
}

bool tryBreakWall(Object& wall, Vec3 from)
{
    const PrefabManager& prefabs = *PrefabManager::Instance();
    const Vec3 place = wall.position();
    // Probes half a square beyond the wall, away from the hit. With squares of 2, a wall at x = 1
    // hit from x = 0 probes x = 2.
    if (!groundUnder(place + normalized(flat(place - from)) * (prefabs.groundSquareSize / 2)))
        return false;
    if (wall.isDoomed())
        return true;
    world().spawn(prefabs.m_goWallDestroyParticles, place);
    sounds().m_sfxWallCrumble.createAudioSourceAndPlaySFX3D(place);
    // It must not stand in the way during the rest of this frame.
    wall.setActive(false);
    wall.parent()->destroy();
    return true;
}

void killIfEnemy(const Object& touched)
{
    if (touched.tag() != Tags::c_enemy)
        return;
    if (const Handle<Enemy> enemy = touched.getAbove<Enemy>())
        enemy->Remove(false);
}

bool stopsPuck(const SpawnedExtraScript& hazard, const Collider& other)
{
    const Handle<PuckOfDeath> puck = other.object().get<PuckOfDeath>();
    if (!puck || puck->isDoomed() || hazard.isDoomed() || nearlyEqual(puck->v3HitCoord(), hazard.v3Cell()))
        return false;
    puck->hitSomething(false, hazard.position());
    return true;
}

void showKillEffect(const Template* effect, Vec3 hazardPosition)
{
    constexpr float c_height = 0.5f;
    world().spawn(effect, hazardPosition + c_up * c_height);
}

}
