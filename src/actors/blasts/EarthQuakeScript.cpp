/*
 * Chooses up to three tiles, either from the level's list or at random nearby, and sends a shovel
 * from above its own position to each. Every chosen tile leaves the board's remaining tiles at
 * once, though it is smashed only when its shovel lands. The chosen positions finally go to the
 * camera for framing.
 */
#include "actors/blasts/EarthQuakeScript.h"

#include "actors/ActorHelpers.h"
#include "actors/blasts/ShovelEffect.h"
#include "board/grid/GridBuilder.h"
#include "board/grid/Positions.h"
#include "board/tiles/TileScript.h"
#include "platform/data/Template.h"
#include "platform/scene/Scene.h"
#include "view/camera/CameraManager.h"

namespace tv {

TV_COMPONENT(EarthQuakeScript, SpawnedExtraScript);

constexpr size_t c_shovelCount = 3;
constexpr float c_shovelHeight = 2;
constexpr float c_shovelInterval = 0.2f;

void EarthQuakeScript::describe(Description<EarthQuakeScript>& d)
{
    d.required("m_goShovelEffectPrefab", &EarthQuakeScript::m_goShovelEffectPrefab);
    d.field("m_arRiggedTargets", &EarthQuakeScript::m_arRiggedTargets);
}

void EarthQuakeScript::Action()
{
    SpawnedExtraScript::Action();

    // A level's list is binding: if none of its tiles remain, no shovel flies and no random tile
    // is drawn instead.
    const std::vector<Handle<TileScript>> targets = m_arRiggedTargets.empty() ? drawTargets() : riggedTargets();
    // The camera gets three slots even when fewer tiles are found; the rest stay marked as empty.
    std::vector<Vec3> framing(c_shovelCount, CameraManager::c_emptySlot);
    for (size_t i = 0; i < targets.size(); ++i) {
        framing[i] = targets[i]->position();
        const Object& shovel = world().spawn(m_goShovelEffectPrefab, position() + c_up * c_shovelHeight);
        // The shovels set off one after another, at 0.2, 0.4 and 0.6 seconds.
        shovel.get<ShovelEffect>()->setTargetAndStartDelayed(
            framing[i], static_cast<float>(i + 1) * c_shovelInterval, targets[i]);
        // Nothing else may pick the tile while the shovel is on its way.
        std::erase(GridBuilder::Instance()->RemainingTiles(), Handle(targets[i]->object()));
    }
    CameraManager::Instance()->shovelZoomOut(framing, false);
}

std::vector<Handle<TileScript>> EarthQuakeScript::riggedTargets() const
{
    std::vector<Handle<TileScript>> targets;
    for (const Handle<TileScript>& tile : m_arRiggedTargets) {
        const bool remains = tile && contains(GridBuilder::Instance()->RemainingTiles(), Handle(tile->object()));
        if (remains && targets.size() < c_shovelCount)
            targets.push_back(tile);
    }
    return targets;
}

std::vector<Handle<TileScript>> EarthQuakeScript::drawTargets() const
{
    std::vector<Handle<Object>> candidates = remainingTilesNear(position(), c_fMaxDistance);
    std::vector<Handle<TileScript>> targets;
    // Taking a candidate out of this local list keeps a tile from being drawn twice and lets the
    // loop end when few are near.
    while (!candidates.empty() && targets.size() < c_shovelCount)
        targets.push_back(takeAtRandom(candidates)->get<TileScript>());
    return targets;
}

}
