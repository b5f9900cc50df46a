#pragma once

#include "board/grid/GridBuilder.h"
#include "board/state/ActionPointsManager.h"
#include "board/state/GameManager.h"
#include "board/walking/AStarAI.h"
#include "board/walking/TilePathfinding.h"
#include "support/Play.h"

namespace tv {

inline GridBuilder& board() { return *GridBuilder::Instance(); }
inline int energy() { return ActionPointsManager::Instance()->actionPoints; }
inline GameManager::GameState gameState() { return GameManager::Instance()->eGameState(); }
inline Vec3 cell(int column, int row) { return board().v3CellCenter({column, row}); }
inline Vec3 avatarCell() { return board().v3ClosestGridPos(AStarAI::Instance()->position()); }
inline Handle<Object> nodeAt(Vec3 place)
{
    return TilePathfinding::Instance()->transFindNodeWithExactCoordinates(place);
}

/// A session on a small board that is exactly as drawn: no maze, no random pieces, no intro, and the camera at rest.
class DrawnLevel : public Session {
public:
    struct Setup {
        std::vector<std::string> rows;
        /// Each is the inside of a YAML flow map or list.
        std::string legend;
        std::string script;
        std::string builder;
        int energy = 6;
    };

    explicit DrawnLevel(const Setup& setup)
        : Session(define(setup))
    {
        wait(1.5f);
    }

    /// Taps the cell, and waits until the walk, the dig and the flights of energy are over.
    void go(int column, int row)
    {
        tapCell(column, row);
        waitUntil([] { return !AStarAI::Instance()->bIsWalking(); });
        wait(1);
    }

    void tapCell(int column, int row) { tapWorld(cell(column, row).x, cell(column, row).z); }

private:
    static SessionOptions define(const Setup& setup)
    {
        std::string picture;
        for (const std::string& row : setup.rows)
            picture += row + "\\n";
        const bool hasTreasure = picture.find('T') != std::string::npos;
        sharedAssets().defineScene("Test",
            fmt::format(R"(
base: Level
board: {{picture: "{}", maze: false, legend: {{{}}}}}
script: [{}]
set:
  GridBuilder: {{resourceFieldCount: 0, m_iLineRemoverTiles: 0, {}{}}}
  ActionPointsManager: {{initialPoints: {}}}
  CameraManager: {{m_bShowIntro: false}}
)",
                picture, setup.legend, setup.script, hasTreasure ? "" : "treasureCount: 0, ", setup.builder,
                setup.energy));
        return {.scene = "Test"};
    }
};

}
