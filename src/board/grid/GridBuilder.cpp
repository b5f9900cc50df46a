/*
 * Sets up the board on the first frame, converts between world positions and cells, and clears
 * fog. The ground and outer walls come first; buildGrid() then adds walls, maze, tiles, treasures
 * and resource fields in a fixed order and raises OnBuilt at the end. Cells count columns to the
 * right and rows downwards from m_v3UpperLeft, on which cellOf() and v3CellCenter() rely. The fog
 * methods share fogFields, the list of fog that has not yet been told to go.
 */
#include "board/grid/GridBuilder.h"

#include "board/grid/FogDisappear.h"
#include "board/grid/Positions.h"
#include "core/PrefabManager.h"
#include "core/commands/Command.h"
#include "platform/render/Drawables.h"
#include "platform/scene/Scene.h"

namespace tv {

TV_COMPONENT(GridBuilder, Component);

namespace {
    /// Line removers reach 50 cells each way.
    constexpr int c_maxCellsAcross = 50;
    /// This many leave next to no wall standing; more would only take time.
    constexpr int c_maxDrawsPerWall = 10;

    /// Centres lie on whole numbers when the count is odd, else halfway between them.
    float snapToCenter(float value, int cellCount)
    {
        if (cellCount % 2 != 0)
            return std::nearbyint(value);
        // Counts in halves, where centres are the odd numbers. 1.2 becomes 2.9, rounds to 3 and
        // gives 1.5.
        float halves = std::nearbyint(2 * value + (value >= 0 ? 0.5f : -0.5f));
        // An even result is a border between cells and steps back towards zero: 0.8 becomes 2.1,
        // rounds to 2, steps to 1 and gives 0.5. Zero itself steps up to 0.5.
        if (std::fmod(halves, 2.0f) == 0)
            halves += halves > 0 ? -1 : 1;
        return halves / 2;
    }
}

void GridBuilder::describe(Description<GridBuilder>& d)
{
    d.field("gridSizeX", &GridBuilder::gridSizeX);
    d.field("gridSizeY", &GridBuilder::gridSizeY);
    d.field("treasureCount", &GridBuilder::treasureCount);
    d.field("resourceFieldCount", &GridBuilder::resourceFieldCount);
    d.state("m_fTile0Prob", &GridBuilder::m_fTile0Prob);
    d.field("m_fTile1Prob", &GridBuilder::m_fTile1Prob);
    d.field("m_fTile2Prob", &GridBuilder::m_fTile2Prob);
    d.field("m_iLineRemoverTiles", &GridBuilder::m_iLineRemoverTiles);
    d.field("m_fWallAmountToRemove", &GridBuilder::m_fWallAmountToRemove);
    d.field("m_cmdBeforeBuildGrid", &GridBuilder::m_cmdBeforeBuildGrid);
    d.required("m_transPlayerStartPos", &GridBuilder::m_transPlayerStartPos);
    d.required("m_gridRenderer", &GridBuilder::m_gridRenderer);
    d.field("m_bMarkerArrows", &GridBuilder::m_bMarkerArrows);
    d.field("m_lWallsToDestroy", &GridBuilder::m_lWallsToDestroy);
    d.field("m_lWallsToKeep", &GridBuilder::m_lWallsToKeep);
    d.field("m_lNoTiles", &GridBuilder::m_lNoTiles);
    d.field("m_lNoTilesButNodesAndKeep", &GridBuilder::m_lNoTilesButNodesAndKeep);
    d.field("m_lDoors", &GridBuilder::m_lDoors);
    d.field("m_lSpawnTiles", &GridBuilder::m_lSpawnTiles);
    d.field("m_lTreasureSpawnPositions", &GridBuilder::m_lTreasureSpawnPositions);
    d.field("m_lPrePlacedResourceFields", &GridBuilder::m_lPrePlacedResourceFields);
    d.field("m_lPrePlacedTilesNoResourceFieldsBeneath", &GridBuilder::m_lPrePlacedTilesNoResourceFieldsBeneath);
    d.field("m_lPrePlacedTiles", &GridBuilder::m_lPrePlacedTiles);
    d.field("m_lHoles", &GridBuilder::m_lHoles);
    d.field("m_lPrePlacedTreasures", &GridBuilder::m_lPrePlacedTreasures);
    d.field("m_lDecorations", &GridBuilder::m_lDecorations);

    d.state("m_lHolePositions", &GridBuilder::m_lHolePositions);
    d.state("m_lWallPositionsToAvoid", &GridBuilder::m_lWallPositionsToAvoid);
    d.state("m_lWallPositionsToDestroy", &GridBuilder::m_lWallPositionsToDestroy);
    d.state("m_lPreplacedTilePositionsNothingBeneath", &GridBuilder::m_lPreplacedTilePositionsNothingBeneath);
    d.state("m_lPreplacedTilePositions", &GridBuilder::m_lPreplacedTilePositions);
    d.state("m_lNoTilePositions", &GridBuilder::m_lNoTilePositions);
    d.state("m_lDecoPositions", &GridBuilder::m_lDecoPositions);
    d.state("m_v2PlayerStartGridPos", &GridBuilder::m_v2PlayerStartGridPos);
    d.state("sets", &GridBuilder::sets);
    d.state("walls", &GridBuilder::walls);
    d.state("outerWalls", &GridBuilder::outerWalls);
    d.state("m_lDestroyTheseWalls", &GridBuilder::m_lDestroyTheseWalls);
    d.state("m_lTilesToReplaceWithLineRemover", &GridBuilder::m_lTilesToReplaceWithLineRemover);
    d.state("resourceFieldPositions", &GridBuilder::resourceFieldPositions);
    d.state("treasurePositions", &GridBuilder::treasurePositions);
    d.state("gridPositionz", &GridBuilder::gridPositionz);
    d.state("m_v3CurrentPos", &GridBuilder::m_v3CurrentPos);
    d.state("m_bInitialGridBuild", &GridBuilder::m_bInitialGridBuild);
    d.state("remainingTiles", &GridBuilder::remainingTiles);
    d.state("fogFields", &GridBuilder::fogFields);
    d.state("tilePositions", &GridBuilder::tilePositions);
    d.state("m_lReachablePositions", &GridBuilder::m_lReachablePositions);
    d.state("m_v3UpperLeft", &GridBuilder::m_v3UpperLeft);
    d.state("m_v3LowerRight", &GridBuilder::m_v3LowerRight);
    d.operation("buildGrid", &GridBuilder::buildGrid);
    d.check(&GridBuilder::findFault);
}

std::string GridBuilder::findFault(Assets&) const
{
    // The smaller side is tested against the lower limit and the larger against the upper, which
    // covers both sides. 1 and 50 themselves are allowed.
    if (std::min(gridSizeX, gridSizeY) < 1 || std::max(gridSizeX, gridSizeY) > c_maxCellsAcross)
        return fmt::format("a board has 1 to {} cells each way", c_maxCellsAcross);
    if (m_fWallAmountToRemove > c_maxDrawsPerWall)
        return fmt::format("m_fWallAmountToRemove is {} at most", c_maxDrawsPerWall);
    return "";
}

void GridBuilder::onFirstFrame()
{
    prepareBuilding();
    drawGround();
    drawOuterWalls();
    // When this command is set, the inner board is not built here but waits until buildGrid() is
    // called, which is also registered as an operation for that.
    if (m_cmdBeforeBuildGrid)
        m_cmdBeforeBuildGrid->execute();
    else
        buildGrid();
}

void GridBuilder::buildGrid()
{
    // The flag is set before the first step, so a repeated call, even one made during the build,
    // cannot place everything twice.
    if (std::exchange(m_bBuildStarted, true))
        return;
    drawInnerWalls();
    manageDecoWalls();
    manageHoleWalls(m_v3UpperLeft);
    GenerateMaze();
    placeTiles();
    placeTreasures();
    placeResourceFields();
    postProcessing();
    // Raised last, so that listeners find the walls, tiles and treasures in place.
    OnBuilt.raise();
}

Vec3 GridBuilder::v3UpperLeftOf(int columns, int rows, float cellSize)
{
    // Gives the centre of the first cell on a board centred on the origin: 5 columns and 3 rows of
    // size 1 start at (-2, 0, 1), and 4 columns would start at x = -1.5.
    return Vec3(1 - columns, 0, rows - 1) * (cellSize / 2);
}

Vec3 GridBuilder::v3ClosestGridPos(Vec3 _v3) const
{
    // The result has height 0 and is not clamped: a position outside the board snaps to a centre
    // beyond its edge.
    return {snapToCenter(_v3.x, gridSizeX), 0, snapToCenter(_v3.z, gridSizeY)};
}

Vec2 GridBuilder::WorldPosToGridPos(Vec3 _v3WorldPos, Vec3 _v3UpperLeft) const
{
    // Rows grow downwards while z grows upwards, hence the swapped order for z. With the corner at
    // (-2, 0, 1) and cells of size 1, the origin is cell (2, 1). Nothing is rounded, so a position
    // off centre gives fractions.
    return Vec2(_v3WorldPos.x - _v3UpperLeft.x, _v3UpperLeft.z - _v3WorldPos.z) / cellSize();
}

// The inverse of WorldPosToGridPos() for the board's own corner: cell (2, 1) leads back to the
// origin in the same example.
Vec3 GridBuilder::v3CellCenter(Vec2 cell) const { return m_v3UpperLeft + Vec3(cell.x, 0, -cell.y) * cellSize(); }

float GridBuilder::cellSize() { return PrefabManager::Instance()->groundSquareSize; }

Vec2 GridBuilder::cellOf(const Object& object) const { return WorldPosToGridPos(object.position(), m_v3UpperLeft); }

std::vector<Vec2> GridBuilder::allCells() const
{
    std::vector<Vec2> cells;
    for (int column = 0; column < gridSizeX; ++column) {
        // Column by column: a board of 2 by 2 gives (0, 0), (0, 1), (1, 0), (1, 1).
        for (int row = 0; row < gridSizeY; ++row)
            cells.emplace_back(column, row);
    }
    return cells;
}

void GridBuilder::appendPositions(std::vector<Vec3>& positions, const Objects& objects)
{
    for (const Handle<Object>& object : objects) {
        // Empty handles are skipped, so the positions added can be fewer than the objects and need
        // not match them by index.
        if (object)
            positions.push_back(object->position());
    }
}

bool GridBuilder::bIsAtDecoPos(Vec3 _v3Pos) const
{
    return std::ranges::any_of(m_lDecoPositions, [&](Vec3 decoration) { return approximately(decoration, _v3Pos); });
}

Handle<Object> GridBuilder::findWallToPos(Vec3 _v3Pos, const Objects& _lWallList) const
{
    return findAt(_lWallList, _v3Pos);
}

Handle<Object> GridBuilder::findFogFieldByPos(Vec3 _v3Pos) const { return findApproximatelyAt(fogFields, _v3Pos); }

void GridBuilder::removeFogField(Object& _goFogField, bool _bImmediately)
{
    // Leaves the list at once, even when the fog melts slowly, so that a later search does not
    // find it and start it again.
    std::erase(fogFields, Handle(_goFogField));
    if (_bImmediately)
        _goFogField.destroy();
    else
        _goFogField.get<FogDisappear>()->startDisappear();
}

void GridBuilder::removeFogAtPos(Vec3 _v3Pos, bool _bImmediately)
{
    const Handle<Object> fog = findFogFieldByPos(_v3Pos);
    logInfo("fog at ({}, {}): {}", _v3Pos.x, _v3Pos.z, fog ? fog->name() : "none");
    // A cell whose fog has gone is a normal case and just gets logged.
    if (fog)
        removeFogField(*fog, _bImmediately);
}

void GridBuilder::unveilSurroundingFogFields(Vec3 _v3Pos, bool _bImmediately)
{
    std::vector<Vec3> block;
    for (const int x : {-1, 0, 1}) {
        // Nine positions, the cell and its eight neighbours: around (2, 0, 3) with cells of size
        // 1, x runs from 1 to 3 and z from 2 to 4. Positions off the board match no fog.
        for (const int z : {-1, 0, 1})
            block.push_back(_v3Pos + Vec3(x, 0, z) * cellSize());
    }
    // Walks over a copy, because removeFogField() erases from fogFields and would invalidate the
    // loop's iterators.
    for (const Handle<Object>& fog : Objects(fogFields)) {
        if (fog && contains(block, fog->position()))
            removeFogField(*fog, _bImmediately);
    }
}

}
