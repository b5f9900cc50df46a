#pragma once

#include "platform/scene/Event.h"
#include "platform/scene/Object.h"

#include <optional>
#include <string>

namespace tv {

class Assets;
class Command;
class Drawable;
class Template;

/// The level's board: a rectangle of cells around the origin, column 0 on the left and row 0 at the top (largest z).
/// It builds itself at its first frame from the designer's settings and markers, and then keeps the lists of tiles
/// and fog that the rest of the game reads and edits. GridLayout.cpp lays ground and walls, GridContents.cpp fills
/// them.
class GridBuilder : public Component, public SceneSingleton<GridBuilder> {
public:
    using Objects = std::vector<Handle<Object>>;

    static void describe(Description<GridBuilder>& d);
    /// The centre of the top left cell on a board of that size.
    static Vec3 v3UpperLeftOf(int columns, int rows, float cellSize);

    /// Raised when the board is complete, which a level's script may put off.
    static inline Event<> OnBuilt;

    /// Everything after the ground and the outer walls. A second call does nothing.
    void buildGrid();
    bool bInitialGridBuild() const { return m_bInitialGridBuild; }
    /// May differ from `treasureCount`.
    int iTreasuresPlaced() const { return static_cast<int>(gridPositionz.size()); }

    /// The nearest centre of an endless lattice of unit cells, at height 0.
    Vec3 v3ClosestGridPos(Vec3 _v3) const;
    /// Column and row, neither rounded nor clamped.
    Vec2 WorldPosToGridPos(Vec3 _v3WorldPos, Vec3 _v3UpperLeft) const;
    Vec3 v3CellCenter(Vec2 cell) const;
    Vec3 v3UpperLeft() const { return m_v3UpperLeft; }
    void v3UpperLeft(Vec3 value) { m_v3UpperLeft = value; }
    Vec3 v3LowerRight() const { return m_v3LowerRight; }
    void v3LowerRight(Vec3 value) { m_v3LowerRight = value; }

    Objects& RemainingTiles() { return remainingTiles; }
    /// Swaps a tile for a new one of that kind, with no effect and under the same fog.
    Object& replaceTile(Object& tile, const Template* kind);
    /// Where the build put tiles.
    std::vector<Vec3>& TilePositions() { return tilePositions; }
    /// Every cell with ground and without a decoration.
    std::vector<Vec3>& lReachablePositions() { return m_lReachablePositions; }
    void lReachablePositions(std::vector<Vec3> value) { m_lReachablePositions = std::move(value); }
    Objects& lTilesToReplaceWithLineRemover() { return m_lTilesToReplaceWithLineRemover; }
    void lTilesToReplaceWithLineRemover(Objects value) { m_lTilesToReplaceWithLineRemover = std::move(value); }

    bool bIsAtDecoPos(Vec3 _v3Pos) const;
    Handle<Object> findWallToPos(Vec3 _v3Pos, const Objects& _lWallList) const;
    /// Opens a cell's four edges; with `_bIgnoreOuterWalls` only those with ground behind them.
    void checkToRemoveNearbyWalls(Vec3 _v3Pos, bool _bIgnoreOuterWalls);

    Handle<Object> findFogFieldByPos(Vec3 _v3Pos) const;
    void addToFogFields(Object& _goFogField) { fogFields.emplace_back(_goFogField); }
    void removeFogField(Object& _goFogField, bool _bImmediately);
    void removeFogAtPos(Vec3 _v3Pos, bool _bImmediately);
    /// The cell and its eight neighbours. The point must be a cell's exact centre.
    void unveilSurroundingFogFields(Vec3 _v3Pos, bool _bImmediately);

    int gridSizeX = 6;
    int gridSizeY = 6;
    int treasureCount = 3;

private:
    void onCreate() override { m_instance = this; }
    void onFirstFrame() override;
    std::string findFault(Assets&) const;

    static float cellSize();
    static void appendPositions(std::vector<Vec3>& positions, const Objects& objects);
    /// Column by column, the order of every step of the build.
    std::vector<Vec2> allCells() const;
    Vec2 cellOf(const Object& object) const;
    Vec2 drawCell() const;
    std::vector<Vec2> cellsThatTakeTiles() const;
    bool hasHandPlacedTile(Vec3 center) const;
    bool isStartCell(Vec2 cell) const;
    /// On the board and not a hole; the point is a cell's centre.
    bool hasGroundAt(Vec3 center) const;

    void prepareBuilding();
    void drawGround();
    void drawHole(Vec3 center);
    void drawOuterWalls();
    void drawInnerWalls();
    void drawInnerWall(Vec3 position, Quat rotation);
    void manageDecoWalls();
    void manageHoleWalls(Vec3 _upperLeft);
    void GenerateMaze();
    void joinGroupsAcross(Object& wall);
    void destroyWallAt(Vec3 position, Objects& list);

    void placeTiles();
    void registerHandPlacedTiles();
    const Template* drawTileKind() const;
    void coverInFog(Vec3 position);

    void placeTreasures();
    int pickTreasureMarkers(int count);
    void claimTreasureCell(Vec2 cell);
    void drawTreasureCells(int remaining, int count);
    void chooseTreasureCellsAmongFree(int remaining);
    bool mayHoldRandomTreasure(Vec2 cell) const;
    void clearTreasureCell(Vec3 position, uint32_t layers);
    void registerTreasure(Object& treasure);

    void placeResourceFields();
    std::optional<Vec2> drawResourceFieldCell() const;

    void postProcessing();
    void removeStartTile();
    void placeLineRemovers();
    void openKeptCells();

    // The designer's settings.
    int resourceFieldCount = 3;
    /// Shares of the tile kinds in the data; cumulative thresholds once the build has begun.
    float m_fTile0Prob = 1;
    float m_fTile1Prob = 0;
    float m_fTile2Prob = 0;
    int m_iLineRemoverTiles = 2;
    float m_fWallAmountToRemove = 0.4f;
    /// Runs in place of `buildGrid`, which its chain must then call.
    Handle<Command> m_cmdBeforeBuildGrid;
    Handle<Object> m_transPlayerStartPos;
    Handle<Drawable> m_gridRenderer;
    bool m_bMarkerArrows = true;

    // The designer's markers and hand-placed pieces; docs/levels.md says what each list does.
    Objects m_lWallsToDestroy;
    Objects m_lWallsToKeep;
    Objects m_lNoTiles;
    Objects m_lNoTilesButNodesAndKeep;
    Objects m_lDoors;
    Objects m_lSpawnTiles;
    Objects m_lTreasureSpawnPositions;
    Objects m_lPrePlacedResourceFields;
    Objects m_lPrePlacedTilesNoResourceFieldsBeneath;
    Objects m_lPrePlacedTiles;
    Objects m_lHoles;
    Objects m_lPrePlacedTreasures;
    Objects m_lDecorations;

    // Where those stood when the build read them.
    std::vector<Vec3> m_lHolePositions;
    std::vector<Vec3> m_lWallPositionsToAvoid;
    std::vector<Vec3> m_lWallPositionsToDestroy;
    std::vector<Vec3> m_lPreplacedTilePositionsNothingBeneath;
    std::vector<Vec3> m_lPreplacedTilePositions;
    std::vector<Vec3> m_lNoTilePositions;
    std::vector<Vec3> m_lDecoPositions;
    Vec2 m_v2PlayerStartGridPos {0};

    // The build's working state.
    /// The groups of ground pieces that the maze has joined so far.
    std::vector<Objects> sets;
    /// Inner walls that the maze may remove; those that it did remove stay listed.
    Objects walls;
    Objects outerWalls;
    Objects m_lDestroyTheseWalls;
    Objects m_lTilesToReplaceWithLineRemover;
    /// Cells that may still get an energy field, or a treasure.
    std::vector<Vec2> resourceFieldPositions;
    std::vector<Vec2> treasurePositions;
    /// The cells that got a treasure.
    std::vector<Vec2> gridPositionz;
    Vec3 m_v3CurrentPos = c_zero;
    bool m_bBuildStarted = false;
    bool m_bInitialGridBuild = true;

    // What play goes on with.
    Objects remainingTiles;
    Objects fogFields;
    std::vector<Vec3> tilePositions;
    std::vector<Vec3> m_lReachablePositions;
    Vec3 m_v3UpperLeft = c_zero;
    Vec3 m_v3LowerRight = c_zero;
};

}
