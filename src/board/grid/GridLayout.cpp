// The first steps of the build: the designer's markers, the ground, the walls and the maze.
#include "board/grid/GridBuilder.h"

#include "board/grid/Positions.h"
#include "board/walking/TilePathfinding.h"
#include "core/Helpers.h"
#include "core/LayerMasks.h"
#include "core/PrefabManager.h"
#include "platform/physics/Physics.h"
#include "platform/render/Drawables.h"
#include "platform/scene/Scene.h"

namespace tv {

namespace {
    constexpr std::array c_edgeDirections = {c_right, c_back, c_left, c_forward};
    constexpr LayerMask c_groundLayer = LayerMasks::iOnly(LayerMasks::Layer::Ground8);

    /// The wall template runs along z; turned like this it runs along x.
    Quat turned() { return rotationAbout(c_up, 90); }

    Object& spawnWall(Vec3 position, Quat rotation)
    {
        return world().spawn(PrefabManager::Instance()->wallPrefab, position, rotation);
    }

    void destroyAll(const GridBuilder::Objects& objects)
    {
        for (const Handle<Object>& object : objects) {
            if (object)
                object->destroy();
        }
    }

    // The ray runs from 0.5 above the point to 0.5 below. It hits a child of the ground piece,
    // while `sets` holds the pieces themselves, hence the parent.
    Handle<Object> groundPieceAt(Vec3 position)
    {
        const std::optional<RayHit> hit = physics().castRay(position + c_up * 0.5f, c_down, 1, c_groundLayer);
        return hit ? hit->object().parent() : nullptr;
    }
}

// Reads the markers' positions before destroying them; the steps that lay ground and walls go by
// those lists. It must not run twice, or the thresholds would be treated as shares and summed
// again.
void GridBuilder::prepareBuilding()
{
    m_gridRenderer->object().setActive(false);

    appendPositions(m_lHolePositions, m_lHoles);
    std::ranges::reverse(m_lHolePositions);
    destroyAll(m_lHoles);

    // Each line uses the result of the one before. Shares of 0.2 and 0.1 give 0.7, then 0.2 + 0.7
    // = 0.9, then 0.1 + 0.9 = 1. A value set for kind 0 is overwritten.
    m_fTile0Prob = 1 - (m_fTile1Prob + m_fTile2Prob);
    m_fTile1Prob += m_fTile0Prob;
    m_fTile2Prob += m_fTile1Prob;

    m_v3UpperLeft = v3UpperLeftOf(gridSizeX, gridSizeY, cellSize());
    m_v3LowerRight = v3CellCenter({gridSizeX - 1, gridSizeY - 1});
    m_v3CurrentPos = m_v3UpperLeft;

    appendPositions(m_lWallPositionsToAvoid, m_lWallsToKeep);
    appendPositions(m_lWallPositionsToDestroy, m_lWallsToDestroy);
    destroyAll(m_lWallsToDestroy);

    appendPositions(m_lNoTilePositions, m_lNoTiles);
    // So far the list holds the cells of `m_lNoTiles`; doors, decorations and the like join it in
    // `placeTiles` and get no node here.
    for (const Vec3 open : m_lNoTilePositions) {
        TilePathfinding::Instance()->addNode(open);
        world().spawn(PrefabManager::Instance()->fogUnveilPrefab, open);
    }
    destroyAll(m_lNoTiles);

    appendPositions(m_lDecoPositions, m_lDecorations);
}

void GridBuilder::drawGround()
{
    for (const Vec2 cell : allCells()) {
        m_v3CurrentPos = v3CellCenter(cell);
        if (contains(m_lHolePositions, m_v3CurrentPos)) {
            drawHole(m_v3CurrentPos);
            continue;
        }
        Object& piece = world().spawn(PrefabManager::Instance()->groundPrefab, m_v3CurrentPos);
        if (!bIsAtDecoPos(m_v3CurrentPos)) {
            m_lReachablePositions.push_back(m_v3CurrentPos);
            // Each piece starts as a maze group of its own. A decoration's piece has none, so
            // `joinGroupsAcross` does not act on the walls beside it.
            sets.push_back({piece});
        }
    }
}

void GridBuilder::drawHole(Vec3 center)
{
    const Template* inside = PrefabManager::Instance()->holePrefab;
    // A hole in the outline is a bay of the country below, with nothing to see into.
    const Vec2 cell = WorldPosToGridPos(center, m_v3UpperLeft);
    if (!inside || cell.x == 0 || cell.y == 0 || cell.x == static_cast<float>(gridSizeX - 1)
        || cell.y == static_cast<float>(gridSizeY - 1))
        return;
    Object& hole = world().spawn(inside, center);
    // Where the next cell is a hole too, the two are one pit.
    const std::pair<Vec3, const char*> sides[]
        = {{c_left, "Left"}, {c_right, "Right"}, {c_back, "Back"}, {c_forward, "Forward"}};
    for (const auto& [direction, name] : sides) {
        // Holes in the outline have returned above, so the four neighbours are on the board and
        // missing ground means another hole.
        if (const Handle<Object> side = hole.findChild(name); side && !hasGroundAt(center + direction * cellSize()))
            side->setActive(false);
    }
}

bool GridBuilder::hasGroundAt(Vec3 center) const
{
    // Rounding absorbs small errors in the point. A decoration's cell counts as ground.
    const Vec2 cell = glm::round(WorldPosToGridPos(center, m_v3UpperLeft));
    const bool onBoard = cell.x >= 0 && cell.y >= 0 && cell.x < static_cast<float>(gridSizeX)
        && cell.y < static_cast<float>(gridSizeY);
    return onBoard && !contains(m_lHolePositions, v3CellCenter(cell));
}

void GridBuilder::drawOuterWalls()
{
    // The walls stand half a cell beyond the outermost centres: columns -0.5 and 5.5 on a board of
    // 6. Their separate list keeps them out of the maze's reach.
    for (const float column : {-0.5f, static_cast<float>(gridSizeX) - 0.5f}) {
        for (int row = 0; row < gridSizeY; ++row)
            outerWalls.emplace_back(spawnWall(v3CellCenter({column, row}), c_unrotated));
    }
    for (const float row : {-0.5f, static_cast<float>(gridSizeY) - 0.5f}) {
        for (int column = 0; column < gridSizeX; ++column)
            outerWalls.emplace_back(spawnWall(v3CellCenter({column, row}), turned()));
    }
}

void GridBuilder::drawInnerWalls()
{
    // Each cell answers for its left and its lower edge, so no edge gets two walls: 30 and 30 on a
    // 6 by 6 board.
    const std::vector<Vec2> cells = allCells();
    for (const Vec2 cell : cells) {
        if (cell.x > 0)
            drawInnerWall(v3CellCenter(cell - Vec2(0.5f, 0)), c_unrotated);
    }
    for (const Vec2 cell : cells) {
        if (cell.y < static_cast<float>(gridSizeY - 1))
            drawInnerWall(v3CellCenter(cell + Vec2(0, 0.5f)), turned());
    }
    std::erase_if(walls, [&](const Handle<Object>& wall) { return contains(m_lDestroyTheseWalls, wall); });
    destroyAll(std::exchange(m_lDestroyTheseWalls, {}));
}

void GridBuilder::drawInnerWall(Vec3 position, Quat rotation)
{
    // A wall to keep has this place; as it does not enter `walls`, the maze cannot remove it.
    if (contains(m_lWallPositionsToAvoid, position))
        return;
    walls.emplace_back(spawnWall(position, rotation));
    if (contains(m_lWallPositionsToDestroy, position))
        m_lDestroyTheseWalls.push_back(walls.back());
}

void GridBuilder::destroyWallAt(Vec3 position, Objects& list)
{
    if (const Handle<Object> wall = findWallToPos(position, list)) {
        std::erase(list, wall);
        wall->destroy();
    }
}

void GridBuilder::manageDecoWalls()
{
    for (const Vec3 decoration : m_lDecoPositions)
        checkToRemoveNearbyWalls(decoration, true);
}

void GridBuilder::checkToRemoveNearbyWalls(Vec3 _v3Pos, bool _bIgnoreOuterWalls)
{
    for (const Vec3 direction : c_edgeDirections) {
        // The ground must be laid by now, because the ray looks for it at the neighbour's centre.
        const Vec3 aboveNeighbour = _v3Pos + direction * cellSize() + MainMediator::v3RayCastHeight();
        if (!_bIgnoreOuterWalls
            || physics().castRay(aboveNeighbour, c_down, MainMediator::fRayCastDist(), c_groundLayer))
            destroyWallAt(_v3Pos + direction * (cellSize() / 2), walls);
    }
}

void GridBuilder::manageHoleWalls(Vec3 _upperLeft)
{
    std::vector<Vec3> edges;
    for (const Vec3 hole : m_lHolePositions) {
        for (const Vec3 direction : c_edgeDirections)
            edges.push_back(hole + direction * (cellSize() / 2));
    }

    for (const Vec3 edge : edges) {
        // Adding 0.5 puts the outline at 0 and at the size. On 6 columns, a hole in column 0 has
        // its left edge at -0.5, giving 0, and one in column 5 its right edge at 5.5, giving 6.
        const Vec2 place = WorldPosToGridPos(edge, _upperLeft) + 0.5f;
        const Vec2 size(gridSizeX, gridSizeY);
        const bool onOutline = place.x == 0 || place.y == 0 || place.x == size.x || place.y == size.y;
        // An edge shared by two holes is listed twice. Its wall goes on the first visit, and the
        // second finds none.
        const bool betweenHoles
            = std::ranges::count_if(edges, [&](Vec3 other) { return nearlyEqual(other, edge); }) > 1;
        if (onOutline)
            destroyWallAt(edge, outerWalls);
        else if (betweenHoles)
            destroyWallAt(edge, walls);
        else // The rim of a hole stays for good, so the maze must not see it.
            std::erase(walls, findWallToPos(edge, walls));
    }
}

// Takes the walls in random order and removes those that part two groups, until one group is left
// or the walls run out. 36 cells need at most 35 removals. It draws from a copy, because the
// second loop needs the whole list.
void GridBuilder::GenerateMaze()
{
    Objects candidates = walls;
    while (sets.size() > 1 && !candidates.empty())
        joinGroupsAcross(*takeAtRandom(candidates));

    // These draws may land on a wall that is already gone, so fewer than this many go.
    const auto draws = static_cast<int>(m_fWallAmountToRemove * static_cast<float>(walls.size()));
    for (int i = 0; i < draws; ++i)
        walls[dice().index(walls.size())]->destroy();
}

void GridBuilder::joinGroupsAcross(Object& wall)
{
    const Vec3 across = wall.findChild("Collider")->right() * (cellSize() / 2);
    const auto groupAt = [&](Vec3 position) {
        const Handle<Object> piece = groundPieceAt(position);
        return std::ranges::find_if(sets, [&](const Objects& group) { return contains(group, piece); });
    };
    // Half a cell from the wall's line is the middle of the cell on either side.
    const auto left = groupAt(wall.position() - across);
    const auto right = groupAt(wall.position() + across);
    // No group on a side means a hole or a decoration; the same group on both means that the cells
    // are already linked. Either way the wall stays.
    if (left == sets.end() || right == sets.end() || left == right)
        return;
    // The merge must come first: `erase` invalidates `right`, and `left` too if it lies behind it.
    left->insert(left->end(), right->begin(), right->end());
    sets.erase(right);
    wall.destroy();
}

}
