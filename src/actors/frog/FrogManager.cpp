/*
 * Draws a kind of tile at random, each row's chance being its weight's share of the sum of all
 * weights.
 */
#include "actors/frog/FrogManager.h"

#include "platform/scene/Scene.h"

namespace tv {

TV_COMPONENT(FrogManager, Component);

void FrogManager::TileTypeProbability::describe(Description<TileTypeProbability>& d)
{
    d.required("m_eTileType", &TileTypeProbability::m_eTileType);
    d.required("m_fProbability", &TileTypeProbability::m_fProbability);
}

void FrogManager::describe(Description<FrogManager>& d)
{
    d.field("m_arTileTypeProbabilities", &FrogManager::m_arTileTypeProbabilities);
    d.state("m_fTotal", &FrogManager::m_fTotal);
    d.check(&FrogManager::checkWeights);
}

std::string FrogManager::checkWeights(Assets&) const
{
    // `getRandomTileType` falls back on the last row, so there must be one.
    if (m_arTileTypeProbabilities.empty())
        return "frogs need at least one kind of tile to draw from";
    for (const TileTypeProbability& row : m_arTileTypeProbabilities) {
        if (row.m_eTileType == FrogScript::TileType::COUNT || row.m_fProbability < 0)
            return "each row needs a real kind of tile and a weight of 0 or more";
    }
    return {};
}

void FrogManager::onCreate()
{
    m_instance = this;
    // Summed here one time, so the weights needn't add up to 1.
    for (const TileTypeProbability& row : m_arTileTypeProbabilities)
        m_fTotal += row.m_fProbability;
}

FrogScript::TileType FrogManager::getRandomTileType() const
{
    // With the default weights the total is 0.7. A roll of 0.5 gives 0.35; the running sum goes
    // 0.2, 0.4 and stops at `Tile_1`.
    const float drawn = dice().value() * m_fTotal;
    float sum = 0;
    for (const TileTypeProbability& row : m_arTileTypeProbabilities) {
        sum += row.m_fProbability;
        if (sum >= drawn)
            return row.m_eTileType;
    }
    // Covers a draw above the final sum.
    return m_arTileTypeProbabilities.back().m_eTileType;
}

}
