#pragma once

#include "actors/frog/FrogScript.h"

namespace tv {

/// The weights by which a level's frogs draw their kind of tile.
class FrogManager : public Component, public SceneSingleton<FrogManager> {
public:
    struct TileTypeProbability {
        static void describe(Description<TileTypeProbability>& d);

        FrogScript::TileType m_eTileType = FrogScript::TileType::Tile_0;
        float m_fProbability = 0;
    };

    static void describe(Description<FrogManager>& d);

    /// Always a real kind: a table that could give none does not load.
    FrogScript::TileType getRandomTileType() const;

private:
    void onCreate() override;
    std::string checkWeights(Assets&) const;

    float m_fTotal = 0;
    std::vector<TileTypeProbability> m_arTileTypeProbabilities {
        {FrogScript::TileType::Tile_0, 0.2f},
        {FrogScript::TileType::Tile_1, 0.2f},
        {FrogScript::TileType::Tile_2, 0.1f},
        {FrogScript::TileType::Tile_Energy, 0.1f},
        {FrogScript::TileType::Tile_Hor, 0.05f},
        {FrogScript::TileType::Tile_Ver, 0.05f},
    };
};

}
