/*
 * Draws at random which extra appears on a cell, or places a given one. onCreate() turns the
 * probabilities into running sums once, and SpawnRandomExtra() compares a single draw with them,
 * so later changes to `extras` do not reach the odds. Resource fields get no extra from either way
 * of spawning.
 */
#include "board/extras/RandomSpawner.h"

#include "actors/companion/CompanionScript.h"
#include "board/grid/ResourceFieldManager.h"
#include "board/treasure/TreasureManager.h"
#include "platform/data/Template.h"
#include "platform/scene/Scene.h"

namespace tv {

TV_COMPONENT(RandomSpawner, Component);

void Extra::describe(Description<Extra>& d)
{
    d.field("prefab", &Extra::prefab);
    d.field("probability", &Extra::probability);
}

void RandomSpawner::describe(Description<RandomSpawner>& d)
{
    d.field("extras", &RandomSpawner::extras);
    d.state("probabilities", &RandomSpawner::probabilities);
    d.state("m_goCompanionChargedPrefab", &RandomSpawner::m_goCompanionChargedPrefab);
}

void RandomSpawner::onCreate()
{
    m_instance = this;
    float sum = 0;
    for (const Extra& extra : extras)
        probabilities.push_back(sum += extra.probability);
    // Rows of 0.2 and 0.3 give the sums 0.2 and 0.5: a draw of 0.4 picks the second row and 0.7
    // picks none. Past a sum of 1, later rows lose part or all of their chance.
    if (sum > 1)
        logError("Wahrscheinlichkeiten sind zusammen größer als 1!");
}

void RandomSpawner::SpawnRandomExtra(Vec3 position)
{
    if (ResourceFieldManager::Instance()->bIsResourceFieldAtPos(position))
        return;
    const float drawn = dice().value();
    for (size_t i = 0; i < probabilities.size(); ++i) {
        if (drawn <= probabilities[i]) {
            // A row without a prefab still uses up its share of the draw and leaves the cell
            // empty.
            if (extras[i].prefab)
                world().spawn(extras[i].prefab, flat(position));
            return;
        }
    }
}

void RandomSpawner::SpawnRandomExtraByTap(Vec3 position, bool _bOnlyCompanion)
{
    // Reading the charge also clears it, so it serves one tap, which then gets no random extra.
    if (std::exchange(m_goCompanionChargedPrefab, nullptr))
        CompanionScript::Instance()->showCompanionFeedback(position);
    else if (!_bOnlyCompanion)
        SpawnRandomExtra(position);
}

void RandomSpawner::SpawnPreDeterminedExtra(Vec3 position, const Template* _goPrefab)
{
    const Vec3 cell = flat(position);
    if (!ResourceFieldManager::Instance()->bIsResourceFieldAtPos(cell)
        && !TreasureManager::Instance()->bIsTreasureOnPos(cell))
        world().spawn(_goPrefab, cell);
}

}
