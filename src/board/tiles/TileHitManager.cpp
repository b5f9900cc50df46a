/*
 * Turns the pucks and then the frogs that have signed on, once per hit(), which a tile calls when
 * the player's dig removes it.
 */
#include "board/tiles/TileHitManager.h"

#include "actors/frog/FrogScript.h"
#include "actors/projectiles/PuckScript.h"
#include "platform/scene/Scene.h"

namespace tv {

TV_COMPONENT(TileHitManager, Component);

void TileHitManager::describe(Description<TileHitManager>& d)
{
    d.state("m_lPucks", &TileHitManager::m_lPucks);
    d.state("m_lFrogs", &TileHitManager::m_lFrogs);
}

void TileHitManager::rotatePucks()
{
    // Runs over a copy, because a puck that signs off while it turns would change the list and
    // invalidate the loop's iterators.
    for (const Handle<PuckScript>& puck : std::vector(m_lPucks)) {
        if (puck)
            puck->rotateClockwise();
    }
}

void TileHitManager::rotateFrogs()
{
    for (const Handle<FrogScript>& frog : std::vector(m_lFrogs)) {
        if (frog)
            frog->rotateToRight();
    }
}

void TileHitManager::hit()
{
    rotatePucks();
    rotateFrogs();
}

}
