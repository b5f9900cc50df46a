/*
 * Turns the bomb's action into a sound, an optional explosion and a sphere query around its
 * position. Each collider found on the tile and extras layers is then handed to a helper that
 * picks the reaction by the component it finds. The base action runs first.
 */
#include "actors/blasts/BombScript.h"

#include "actors/frog/FrogScript.h"
#include "actors/hazards/Enemy.h"
#include "board/tiles/TileScript.h"
#include "core/LayerMasks.h"
#include "core/PrefabManager.h"
#include "core/audio/SoundManager.h"
#include "platform/data/Template.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Scene.h"

namespace tv {

TV_COMPONENT(BombScript, SpawnedExtraScript);

namespace {

    /// Keeps the blast just short of the neighbouring cells' centres.
    constexpr float c_blastShortfall = 0.05f;

    void blast(Collider& collider)
    {
        // The first match wins. A tile's trigger collider does not count as the tile, and an
        // object that matches nothing keeps its collider enabled.
        const Object& target = collider.object();
        if (const Handle<TileScript> tile = target.get<TileScript>(); tile && !collider.isTrigger())
            tile->smash();
        else if (const Handle<Enemy> enemy = target.get<Enemy>())
            enemy->Remove(false);
        else if (const Handle<FrogScript> frog = target.get<FrogScript>())
            frog->Action();
        else
            return;
        collider.setEnabled(false);
    }

}

void BombScript::describe(Description<BombScript>& d)
{
    d.field("m_goExplosionPrefab", &BombScript::m_goExplosionPrefab);
}

void BombScript::Action()
{
    SpawnedExtraScript::Action();
    sounds().m_sfxBomb.createAudioSourceAndPlaySFX3D(position());
    if (m_goExplosionPrefab)
        world().spawn(m_goExplosionPrefab, position() + c_up);

    // With squares of 2 the radius is 1.95, so a neighbour is reached through its collider's
    // extent, not its centre.
    const float radius = PrefabManager::Instance()->groundSquareSize - c_blastShortfall;
    const LayerMask layers = LayerMasks::iOnlyMultiple({LayerMasks::Layer::Tile10, LayerMasks::Layer::Extras12});
    for (const Handle<Collider>& collider : physics().overlapSphere(position(), radius, layers))
        blast(*collider);
}

}
