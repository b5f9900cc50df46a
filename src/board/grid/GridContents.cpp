// The later steps of the build: tiles, treasures, energy fields, line removers and the avatar.
#include "board/grid/GridBuilder.h"

#include "actors/doors/DoorScript.h"
#include "board/grid/Positions.h"
#include "board/grid/ResourceFieldManager.h"
#include "board/tiles/TileScript.h"
#include "board/treasure/TreasureManager.h"
#include "board/walking/TilePathfinding.h"
#include "core/Helpers.h"
#include "core/LayerMasks.h"
#include "core/PrefabManager.h"
#include "platform/physics/Physics.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/scene/Scene.h"
#include "view/camera/CameraManager.h"
#include "view/pointers/ArrowsManager.h"

namespace tv {

namespace {
    using Layer = LayerMasks::Layer;

    /// After this many blind draws the build chooses among the cells that are known to fit.
    constexpr int c_maxDraws = 1000;
    /// From this many refused cells on, each refusal starts the random treasures afresh.
    constexpr int c_refusalsBeforeRestart = 30;
    /// In cells: how far a cloud is drawn back from an edge that has no ground beyond it.
    constexpr float c_fogInsetAtBareEdge = 0.16f;
    constexpr float c_fogInsetAtBareCorner = 0.06f;

    const PrefabManager& prefabs() { return *PrefabManager::Instance(); }

    // The ray starts 3 above the position and ends 1 below it. If it meets nothing on those layers
    // the result is null, which callers must test.
    Handle<Object> findFromAbove(Vec3 position, LayerMask layers)
    {
        const std::optional<RayHit> hit = physics().castRay(position + c_up * 3.0f, c_down, 4, layers);
        return hit ? Handle(hit->object()) : nullptr;
    }

    void switchChildCollidersOn(const Object& parent)
    {
        for (const Handle<Object>& child : parent.children()) {
            if (const Handle<Collider> collider = child->get<Collider>())
                collider->setEnabled(true);
        }
    }
}

Vec2 GridBuilder::drawCell() const
{
    const int column = dice().integer(0, gridSizeX);
    return {column, dice().integer(0, gridSizeY)};
}

// Computed afresh from the hole and no-tile lists, so the answer depends on the moment.
// `placeTiles` first adds doors, spawn tiles and decorations to the no-tile list; a call after
// that leaves those cells out as well.
std::vector<Vec2> GridBuilder::cellsThatTakeTiles() const
{
    std::vector<Vec2> cells = allCells();
    std::erase_if(cells, [&](Vec2 cell) {
        return contains(m_lHolePositions, v3CellCenter(cell)) || contains(m_lNoTilePositions, v3CellCenter(cell));
    });
    return cells;
}

bool GridBuilder::hasHandPlacedTile(Vec3 center) const
{
    return contains(m_lPreplacedTilePositions, center) || contains(m_lPreplacedTilePositionsNothingBeneath, center);
}

// Both the hand-placed tiles and the no-tile list must be complete before the loop over the cells,
// or it would spawn a tile where one is not wanted. A cell with a hand-placed tile still gets its
// fog here.
void GridBuilder::placeTiles()
{
    registerHandPlacedTiles();
    for (const Objects* list : {&m_lDoors, &m_lNoTilesButNodesAndKeep, &m_lSpawnTiles, &m_lDecorations})
        appendPositions(m_lNoTilePositions, *list);
    for (const Handle<Object>& spawnTile : m_lSpawnTiles) {
        if (spawnTile->get<SpawnInitialExtraScript>()->m_bCoveredInFog)
            coverInFog(spawnTile->position());
    }

    for (const Vec2 cell : cellsThatTakeTiles()) {
        m_v3CurrentPos = v3CellCenter(cell);
        if (!hasHandPlacedTile(m_v3CurrentPos)) {
            Object& tile = world().spawn(drawTileKind(), m_v3CurrentPos);
            remainingTiles.emplace_back(tile);
            // Hand-placed tiles are not entered here, so `placeLineRemovers` does not swap them.
            m_lTilesToReplaceWithLineRemover.emplace_back(tile);
            tilePositions.push_back(m_v3CurrentPos);
        }
        coverInFog(m_v3CurrentPos);
    }
}

void GridBuilder::registerHandPlacedTiles()
{
    appendPositions(m_lPreplacedTilePositionsNothingBeneath, m_lPrePlacedTilesNoResourceFieldsBeneath);
    appendPositions(m_lPreplacedTilePositions, m_lPrePlacedTiles);
    for (const Objects* list : {&m_lPrePlacedTilesNoResourceFieldsBeneath, &m_lPrePlacedTiles}) {
        for (const Handle<Object>& tile : *list) {
            if (tile && !contains(remainingTiles, tile))
                remainingTiles.push_back(tile);
            if (tile && !contains(tilePositions, tile->position()))
                tilePositions.push_back(tile->position());
        }
    }
}

const Template* GridBuilder::drawTileKind() const
{
    // With thresholds of 0.7, 0.9 and 1, a value of 0.95 gives kind 2, 0.8 gives kind 1 and 0.5
    // gives kind 0. If rounding leaves the last threshold a little under 1, a value above it falls
    // through to kind 0.
    const float value = dice().value();
    if (m_fTile1Prob < value && value <= m_fTile2Prob)
        return prefabs().tile2Prefab;
    return m_fTile0Prob < value && value <= m_fTile1Prob ? prefabs().tile1Prefab : prefabs().tile0Prefab;
}

void GridBuilder::coverInFog(Vec3 position)
{
    Object& fog = world().spawn(prefabs().fogPrefab, position);
    // A cloud is wider than its cell, so that neighbouring clouds merge into one. Beside the outline or a hole it
    // would spill over the wall there, so it keeps back from that edge; the field itself stays on the cell's centre.
    Vec3 inset = c_zero;
    // Each bare side pushes the cloud the opposite way. If just the right side is bare, it moves
    // 0.16 of a cell to the left; if left and right are both bare, they cancel out.
    for (const Vec3 direction : {c_right, c_back, c_left, c_forward}) {
        if (!hasGroundAt(position + direction * cellSize()))
            inset -= direction;
    }
    // Between two bare edges it moves less, or it would bare the corner that they meet at.
    if (inset != c_zero) {
        inset *= (inset.x != 0 && inset.z != 0 ? c_fogInsetAtBareCorner : c_fogInsetAtBareEdge) * cellSize();
        for (const Handle<ParticleEmitter>& cloud : fog.getAllBelow<ParticleEmitter>()) {
            cloud->object().setPosition(cloud->position() + inset);
            for (Particle& particle : cloud->particles())
                particle.position += inset;
        }
    }
    addToFogFields(fog);
}

// Cells are settled first and treasures spawned afterwards, because a restart in
// `drawTreasureCells` may still throw out cells that were already claimed.
void GridBuilder::placeTreasures()
{
    const int handPlaced = static_cast<int>(m_lPrePlacedTreasures.size());
    const int count = std::max(treasureCount, handPlaced);
    // This list and the start cell must be set before the picks: claiming a cell strikes it from
    // the list, and the random draws avoid the start.
    treasurePositions = cellsThatTakeTiles();
    m_v2PlayerStartGridPos = cellOf(*m_transPlayerStartPos);

    // Negative when markers and hand-placed treasures exceed the count. With a `treasureCount` of
    // 3, two markers and two hand-placed treasures it is 3 - 2 - 2 = -1, so one pick is dropped.
    // It cannot drop more than was picked, because the count is at least the number of hand-placed
    // ones.
    const int remaining = count - pickTreasureMarkers(count) - handPlaced;
    for (const Handle<Object>& treasure : m_lPrePlacedTreasures) {
        switchChildCollidersOn(*treasure);
        // Keeps the random draws off this cell. It joins `gridPositionz` only at the end, or the
        // spawning loop would put a second treasure there.
        std::erase(treasurePositions, cellOf(*treasure));
    }
    if (remaining < 0) // Hand-placed treasures push out the latest marker picks.
        gridPositionz.erase(gridPositionz.end() + remaining, gridPositionz.end());
    else
        drawTreasureCells(remaining, count);

    for (const Vec2 cell : gridPositionz) {
        clearTreasureCell(v3CellCenter(cell), LayerMasks::iOnlyMultiple({Layer::Obstacles9, Layer::Tile10}));
        registerTreasure(world().spawn(prefabs().treasurePrefab, v3CellCenter(cell)));
    }
    for (const Handle<Object>& treasure : m_lPrePlacedTreasures) {
        clearTreasureCell(treasure->position(), LayerMasks::iOnly(Layer::Tile10));
        registerTreasure(*treasure);
        gridPositionz.push_back(cellOf(*treasure));
    }
}

// Picks from a copy, as the full list is needed to destroy the unpicked markers too. Fewer markers
// than `count` are allowed; the caller makes up the difference.
int GridBuilder::pickTreasureMarkers(int count)
{
    Objects unpicked = m_lTreasureSpawnPositions;
    int picks = 0;
    for (; picks < count && !unpicked.empty(); ++picks)
        claimTreasureCell(cellOf(*takeAtRandom(unpicked)));
    for (const Handle<Object>& marker : m_lTreasureSpawnPositions)
        marker->destroy();
    return picks;
}

void GridBuilder::claimTreasureCell(Vec2 cell)
{
    gridPositionz.push_back(cell);
    std::erase(treasurePositions, cell);
}

// The test against `gridPositionz` matters once `chooseTreasureCellsAmongFree` has refilled
// `treasurePositions`, which then lists claimed cells again. A hand-placed tile from the other
// list does not rule a treasure out.
bool GridBuilder::mayHoldRandomTreasure(Vec2 cell) const
{
    return contains(treasurePositions, cell) && !contains(gridPositionz, cell) && !isStartCell(cell)
        && !containsNearly(m_lPreplacedTilePositionsNothingBeneath, v3CellCenter(cell));
}

bool GridBuilder::isStartCell(Vec2 cell) const { return nearlyEqual({cell, 0}, Vec3(m_v2PlayerStartGridPos, 0)); }

void GridBuilder::drawTreasureCells(int remaining, int count)
{
    int refusals = 0;
    for (int draws = 0; remaining > 0 && draws < c_maxDraws; ++draws) {
        if (const Vec2 cell = drawCell(); mayHoldRandomTreasure(cell)) {
            claimTreasureCell(cell);
            --remaining;
        } else if (++refusals >= c_refusalsBeforeRestart) {
            // The number of refusals is not reset, so from the 30th on each refusal lands here and
            // drops the claimed cells, marker picks included. The new goal is 2 cells for a count
            // of 3, and also 2 for a count of 2.
            gridPositionz.clear();
            remaining = count > 2 ? count - 1 : count;
        }
    }
    if (remaining > 0)
        chooseTreasureCellsAmongFree(remaining);
}

void GridBuilder::chooseTreasureCellsAmongFree(int remaining)
{
    // The restarts have used up cells that hold nothing. Without them a level could end up with no treasure and no
    // exit.
    treasurePositions = cellsThatTakeTiles();
    // Hand-placed treasures are not in `gridPositionz` yet, so the refilled list must lose their
    // cells again.
    for (const Handle<Object>& treasure : m_lPrePlacedTreasures)
        std::erase(treasurePositions, cellOf(*treasure));

    std::vector<Vec2> free = treasurePositions;
    std::erase_if(free, [&](Vec2 cell) { return !mayHoldRandomTreasure(cell); });
    for (; remaining > 0 && !free.empty(); --remaining)
        claimTreasureCell(takeAtRandom(free));
    if (remaining > 0)
        logWarning("the board has no room for {} of its treasures", remaining);
}

void GridBuilder::clearTreasureCell(Vec3 position, uint32_t layers)
{
    m_v3CurrentPos = position;
    const Handle<Object> tile = findFromAbove(position, layers);
    if (tile && contains(remainingTiles, tile)) {
        // Unless the tile leaves the candidates, `placeLineRemovers` could later put a new tile
        // over the treasure.
        std::erase(m_lTilesToReplaceWithLineRemover, tile);
        tile->get<TileScript>()->SimpleRemove(false, false, true, false, true);
    }
}

void GridBuilder::registerTreasure(Object& treasure)
{
    world().spawn(prefabs().fogUnveilPrefab, treasure.position());
    TreasureManager::Instance()->lTreasures().emplace_back(treasure);
    if (m_bMarkerArrows)
        ArrowsManager::Instance()->addArrow(treasure, MainMediator::colMarker());
}

// Needs `placeTreasures` to have run, for the treasure cells and the start cell. Hand-placed
// fields together form one group, while a drawn field becomes a group of its own.
void GridBuilder::placeResourceFields()
{
    ResourceFieldManager& manager = *ResourceFieldManager::Instance();
    ResourceFieldManager::Group handPlaced;
    for (const Handle<Object>& field : m_lPrePlacedResourceFields) {
        switchChildCollidersOn(*field);
        handPlaced.push_back({field});
    }
    if (!handPlaced.empty())
        manager.lEnergyFieldGroups().push_back(handPlaced);

    resourceFieldPositions = cellsThatTakeTiles();
    std::erase_if(resourceFieldPositions, [&](Vec2 cell) {
        return contains(gridPositionz, cell) || isStartCell(cell)
            || findAt(m_lPrePlacedResourceFields, v3CellCenter(cell));
    });

    for (int placed = 0; placed < resourceFieldCount; ++placed) {
        const std::optional<Vec2> cell = drawResourceFieldCell();
        if (!cell) {
            logWarning("the board has no room for {} of its energy fields", resourceFieldCount - placed);
            break;
        }
        std::erase(resourceFieldPositions, *cell);
        m_v3CurrentPos = v3CellCenter(*cell);
        Object& field = world().spawn(prefabs().resourceSinglePrefab, m_v3CurrentPos);
        manager.lEnergyFieldGroups().emplace_back().push_back({field});
    }
    manager.placeEnergyTiles();
}

std::optional<Vec2> GridBuilder::drawResourceFieldCell() const
{
    // Integer division names a single cell even on an even-sized board: 6 by 6 gives column 2, row
    // 2. That cell gets no drawn field.
    const Vec2 middle((gridSizeX - 1) / 2, (gridSizeY - 1) / 2);
    std::vector<Vec2> free = resourceFieldPositions;
    std::erase_if(free, [&](Vec2 cell) { return cell == middle || hasHandPlacedTile(v3CellCenter(cell)); });
    if (free.empty())
        return {};
    for (int draws = 0; draws < c_maxDraws; ++draws) {
        if (const Vec2 cell = drawCell(); contains(free, cell))
            return cell;
    }
    return takeAtRandom(free);
}

// `removeStartTile` sets `m_v3CurrentPos` to the start, and the two steps after it must leave it
// alone, because the avatar is spawned there. It also comes before the line removers, or the start
// tile could be swapped for one.
void GridBuilder::postProcessing()
{
    removeStartTile();
    placeLineRemovers();
    openKeptCells();

    Object& avatar = world().spawn(prefabs().playerPrefab, m_v3CurrentPos);
    CameraManager::Instance()->setPlayer(avatar);
    CameraManager::Instance()->ZoomIn(true);

    // Last, because an extra may need the avatar and its camera.
    for (const Handle<Object>& spawnTile : m_lSpawnTiles) {
        spawnTile->get<TileScript>()->SimpleRemove(true, false, false, false, true);
        world().spawn(prefabs().fogUnveilPrefab, spawnTile->position());
    }
    // Cleared at the end, so that code asking `bInitialGridBuild` during the steps above still
    // gets true.
    m_bInitialGridBuild = false;
}

void GridBuilder::removeStartTile()
{
    m_v3CurrentPos = m_transPlayerStartPos->position();
    const Handle<Object> tile = findFromAbove(m_v3CurrentPos, LayerMasks::iOnly(Layer::Tile10));
    if (!tile) {
        for (size_t i = 0; i < remainingTiles.size(); ++i)
            logError("Player StartPos Invalid!");
    } else if (contains(remainingTiles, tile)) {
        std::erase(m_lTilesToReplaceWithLineRemover, tile);
        tile->get<TileScript>()->SimpleRemove(false, true, true, false, true);
    }
}

void GridBuilder::placeLineRemovers()
{
    // Stops early when the candidates run out. A replacement does not join them, so a line remover
    // is not swapped again.
    for (int placed = 0; placed < m_iLineRemoverTiles && !m_lTilesToReplaceWithLineRemover.empty(); ++placed) {
        Object& tile = *takeAtRandom(m_lTilesToReplaceWithLineRemover);
        const bool horizontal = dice().integer(0, 2) == 1;
        replaceTile(
            tile, horizontal ? prefabs().m_goLineRemoverHorizontalPrefab : prefabs().m_goLineRemoverVerticalPrefab);
    }
}

Object& GridBuilder::replaceTile(Object& tile, const Template* kind)
{
    // A ray cast later in the build should not meet the old tile, so its collider goes off at
    // once.
    tile.get<Collider>()->setEnabled(false);
    tile.destroy();
    std::erase(remainingTiles, Handle(tile));
    std::erase(m_lTilesToReplaceWithLineRemover, Handle(tile));
    // Reads the position after `destroy`, so it relies on the object staying readable for now. The
    // result refers to the object and not to the list entry, so later changes to the list do not
    // affect it.
    return *remainingTiles.emplace_back(world().spawn(kind, tile.position()));
}

void GridBuilder::openKeptCells()
{
    for (const Handle<Object>& object : m_lDoors) {
        if (DoorScript& door = *object->get<DoorScript>(); door.m_eDoorState == DoorScript::DoorState::Open)
            door.spawnNode(true);
    }
    // Cells of `m_lNoTiles` are absent because `prepareBuilding` has already given them their
    // nodes.
    std::vector<Vec3> kept;
    appendPositions(kept, m_lNoTilesButNodesAndKeep);
    appendPositions(kept, m_lDecorations);
    for (const Vec3 position : kept)
        TilePathfinding::Instance()->addNode(position);
}

}
