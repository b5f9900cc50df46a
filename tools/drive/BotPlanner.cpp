/*
 * Copies the live board into a grid of cells, finds the cheapest route from the avatar to every
 * cell it can reach, and picks a target from those routes. The target is traced back through the
 * routes' previous links and cut at the first cell where something happens. Pucks, frogs and line
 * removers are valued by changing a copy of the cells as the tool would and comparing the new
 * routes with the real ones. Everything is read in the constructor, so a planner describes one
 * moment and goes stale once the board changes.
 */
#include "drive/BotPlanner.h"

#include "actors/ActorHelpers.h"
#include "actors/blasts/BombScript.h"
#include "actors/blasts/EarthQuakeScript.h"
#include "actors/companion/CompanionScript.h"
#include "actors/doors/KeyScript.h"
#include "actors/frog/FrogScript.h"
#include "actors/hazards/Enemy.h"
#include "actors/hazards/MovingTrap.h"
#include "actors/hazards/SpikeScript.h"
#include "actors/items/ItemExtras.h"
#include "actors/items/ItemsManager.h"
#include "actors/mole/Mole.h"
#include "actors/projectiles/ArrowScript.h"
#include "actors/projectiles/PuckScript.h"
#include "board/grid/GridBuilder.h"
#include "board/state/ActionPointsManager.h"
#include "board/tiles/TileScript.h"
#include "board/treasure/Treasure.h"
#include "board/treasure/TreasureManager.h"
#include "board/walking/AStarAI.h"
#include "board/walking/TilePathfinding.h"
#include "core/LayerMasks.h"
#include "drive/SawTiming.h"
#include "platform/data/Template.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Scene.h"

#include <queue>

namespace tv {

namespace {
    using Content = BotPlanner::Content;

    constexpr float c_guessedCostUnderFog = 0.7f;
    // In steps over open ground.
    constexpr float c_effortPerEnergy = 30;
    // With these weights a tile of cost 2 takes 1 + 2 * 30 + 3 = 64, so a walk of up to 63 open
    // cells is preferred to digging it.
    constexpr float c_effortPerDig = 3;
    constexpr float c_effortPerOddity = 10;
    /// In energy. Less than this may be nothing but the guess under fog.
    constexpr float c_worthwhileGain = 1;
    constexpr int c_hitsOfPuck = 2;
    constexpr size_t c_directions = c_boardDirections.size();

    size_t directionOf(Vec3 heading)
    {
        // The largest dot product picks the board direction closest to the heading, so the heading
        // need not be exact or of unit length.
        const auto closest = std::ranges::max_element(c_boardDirections, {}, [&](Vec3 to) { return dot(to, heading); });
        return static_cast<size_t>(closest - c_boardDirections.begin());
    }

    template<class... Kinds> bool isOneOf(const SpawnedExtraScript& extra)
    {
        // A cast also succeeds for classes derived from a listed kind.
        return (dynamic_cast<const Kinds*>(&extra) || ...);
    }

    /// A second converter, or a charger at a full meter, would only stay where it lies.
    bool isUselessNow(const SpawnedExtraScript& extra)
    {
        const Handle<CompanionScript> meter = CompanionScript::Instance();
        return (isOneOf<ConverterExtra>(extra) && ItemsManager::Instance()->BConverterCollected())
            || (isOneOf<CompanionChargerExtra>(extra) && (!meter || meter->iMissingCharge() == 0));
    }

    bool isUnderFog(Vec3 center) { return static_cast<bool>(GridBuilder::Instance()->findFogFieldByPos(center)); }
}

BotPlanner::BotPlanner(bool reckless)
    : m_reckless(reckless)
    , m_energy(static_cast<float>(ActionPointsManager::Instance()->actionPoints))
{
    // The order matters. The ground creates the cells that indexOf and cellAt rely on, the extras
    // need to know which cells are covered, the bows follow the ways, and the routes need all of
    // it.
    lookAtGround();
    lookAtExtras();
    lookAtGoals();
    lookAtWays();
    lookAtBows();
    m_start = indexOf(AStarAI::Instance()->position());
    m_routes = routesOver(m_cells);
}

/// The number of cells for a point off the board.
size_t BotPlanner::indexOf(Vec3 position) const
{
    const GridBuilder& board = *GridBuilder::Instance();
    const glm::ivec2 cell = board.WorldPosToGridPos(board.v3ClosestGridPos(position), board.v3UpperLeft());
    const bool inside = cell.x >= 0 && cell.y >= 0 && cell.x < board.gridSizeX && cell.y < board.gridSizeY;
    // Cells are numbered row by row: on a board nine wide, column 4 of row 4 is 4 * 9 + 4 = 40.
    // Callers must compare the result with m_cells.size() before using it.
    return inside ? static_cast<size_t>(cell.y * board.gridSizeX + cell.x) : m_cells.size();
}

BotPlanner::Cell* BotPlanner::cellAt(Vec3 position)
{
    const size_t index = indexOf(position);
    return index < m_cells.size() ? &m_cells[index] : nullptr;
}

void BotPlanner::lookAtGround()
{
    GridBuilder& board = *GridBuilder::Instance();
    // Filled in the same row-by-row order that indexOf computes.
    for (int row = 0; row < board.gridSizeY; ++row) {
        for (int column = 0; column < board.gridSizeX; ++column)
            m_cells.push_back({board.v3CellCenter({column, row})});
    }
    for (const Handle<Object>& node : TilePathfinding::Instance()->lNodes()) {
        if (Cell* cell = node ? cellAt(node->position()) : nullptr)
            cell->walkable = true;
    }
    for (const Handle<Object>& object : board.RemainingTiles()) {
        Cell* cell = object ? cellAt(object->position()) : nullptr;
        // A tile that is off the centre of its cell does not count as standing there.
        if (!cell || !nearlyEqual(object->position(), cell->center))
            continue;
        const TileScript& tile = *object->get<TileScript>();
        // Under fog the real cost is replaced by the guess and a line remover is not noted, so the
        // plan uses nothing that a player could not see.
        const bool hidden = isUnderFog(cell->center);
        cell->hasTile = true;
        cell->cost = hidden ? c_guessedCostUnderFog : static_cast<float>(tile.m_iCosts);
        if (!hidden && object->get<LineDestroyTileScript>()) {
            cell->content = Content::Helper;
            const Vec3 arrows = object->children().front()->forward();
            m_tools.push_back({Tool::Kind::LineRemover, indexOf(cell->center), directionOf(arrows)});
        }
    }
}

void BotPlanner::lookAtExtras()
{
    const bool converts = ItemsManager::Instance()->BConverterCollected();
    const bool charges = CompanionScript::Instance() && CompanionScript::Instance()->iMissingCharge() != 0;
    for (const Handle<SpawnedExtraScript>& extra : world().findAll<SpawnedExtraScript>()) {
        Cell* cell = cellAt(extra->position());
        const Handle<Collider> trigger = extra->object().get<Collider>();
        // An extra under a tile or fog is left out, which also means that the only tools on
        // covered cells are line removers; imagine relies on that.
        if (!cell || cell->hasTile || (trigger && !trigger->isLive()) || isUnderFog(cell->center)
            || isUselessNow(*extra) || isOneOf<MovingTrapScript>(*extra))
            continue;
        if (const auto* enemy = dynamic_cast<const Enemy*>(extra.get())) {
            cell->content = Content::Hazard;
            // With the converter collected the sign flips: an enemy of cost 3 then counts as -3, a
            // gain that chooseDetour may seek.
            cell->cost += static_cast<float>(converts ? -enemy->m_iEnergyCost : enemy->m_iEnergyCost);
        } else if (isOneOf<SpikeScript>(*extra)) {
            cell->content = Content::Hazard;
            cell->cost += 1;
        } else if ((converts && isOneOf<ConverterExtra>(*extra))
            || (!charges && isOneOf<CompanionChargerExtra>(*extra))) {
            // It stays where it is while it is of no use. Like a hazard it is never sought, and paths go round it.
            cell->content = Content::Hazard;
        } else if (isOneOf<KeyTrigger>(*extra)) {
            cell->content = Content::Key;
        } else if (isOneOf<BombScript, MoleScript, EarthQuakeScript, ConverterExtra, CompanionChargerExtra>(*extra)) {
            cell->content = Content::Helper;
        } else {
            // Whatever is not recognised above lands here, pucks and frogs included. Routes avoid
            // such cells through extra effort, and chooseTarget heads for one only when no goal or
            // key can be reached.
            cell->content = Content::Oddity;
        }

        if (const auto* puck = dynamic_cast<const PuckScript*>(extra.get())) {
            m_tools.push_back({Tool::Kind::Puck, indexOf(cell->center), static_cast<size_t>(puck->eDirection())});
        } else if (const auto* frog = dynamic_cast<const FrogScript*>(extra.get())) {
            // One that has only just appeared wears nothing yet.
            if (const Template* worn = FrogScript::findPrefab(frog->eTileType())) {
                m_tools.push_back({Tool::Kind::Frog, indexOf(cell->center), static_cast<size_t>(frog->eFrogDirection()),
                    static_cast<float>(worn->peek<TileScript>()->m_iCosts)});
            }
        }
    }
}

void BotPlanner::lookAtGoals()
{
    TreasureManager& treasures = *TreasureManager::Instance();
    std::vector<Vec3> goals;
    for (const Handle<Object>& treasure : treasures.lTreasures())
        goals.push_back(treasure->position());
    if (treasures.BExitSpawned())
        goals.push_back(treasures.v3SpawnedExitPos());
    // Goals come after the extras so that they replace any content already set on their cell; its
    // cost stays.
    for (const Vec3 goal : goals) {
        if (Cell* cell = cellAt(goal))
            cell->content = Content::Goal;
    }
}

void BotPlanner::lookAtWays()
{
    constexpr float c_rayHeight = 0.5f;
    const LayerMask walls = LayerMasks::iOnly(LayerMasks::Layer::Obstacles9);

    for (const Cell& cell : m_cells) {
        auto& ways = m_ways.emplace_back();
        for (size_t direction = 0; direction < c_directions; ++direction) {
            const Vec3 step = c_boardDirections[direction];
            const size_t next = indexOf(cell.center + step);
            // A way needs a neighbour on the board that is ground or a tile, and no obstacle
            // within one step at half height. Hazards do not close a way; they only cost energy.
            if (next < m_cells.size() && (m_cells[next].walkable || m_cells[next].hasTile)
                && !physics().castRay(cell.center + c_up * c_rayHeight, step, 1, walls))
                ways[direction] = next;
        }
    }
}

void BotPlanner::lookAtBows()
{
    for (const Handle<ArrowScript>& bow : world().findAll<ArrowScript>()) {
        const size_t index = indexOf(bow->position());
        if (index >= m_cells.size() || isUnderFog(m_cells[index].center))
            continue;
        // One visible bow is enough to make chooseTarget think only of cover, even if no cell lies
        // in its line.
        m_bowIsDrawn = true;
        const size_t direction = directionOf(bow->trans().forward());
        // The line begins in front of the bow and ends at a wall or just before the first tile, so
        // cells behind a tile count as cover.
        for (auto next = m_ways[index][direction]; next && !m_cells[*next].hasTile; next = m_ways[*next][direction])
            m_cells[*next].inLineOfFire = true;
    }
}

std::vector<BotPlanner::Route> BotPlanner::routesOver(const Cells& cells) const
{
    const auto effortOf = [&](const Cell& cell) {
        if (m_reckless)
            return 1.0f;
        // A negative cost never lowers the effort below one step, which the search needs, as it
        // requires efforts that do not shrink along a route. Gains are sought by chooseDetour
        // instead.
        return 1 + std::max(cell.cost, 0.0f) * c_effortPerEnergy + (cell.hasTile && cell.cost >= 0 ? c_effortPerDig : 0)
            + (cell.content == Content::Oddity ? c_effortPerOddity : 0);
    };

    std::vector<Route> routes(cells.size());
    if (m_start >= cells.size())
        return routes;

    using Entry = std::pair<float, size_t>;
    // Dijkstra's search: std::greater puts the smallest effort on top.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    // An effort of 0 marks the start as reached, yet it has no previous cell. Cells that are never
    // reached keep -1 and have no previous cell either.
    routes[m_start].effort = 0;
    // A cell's effort is the same from every side, so the first route that reaches it is its best.
    for (open.emplace(0, m_start); !open.empty();) {
        const size_t index = open.top().second;
        open.pop();
        const Route& route = routes[index];
        // The oddity's own cell is not marked, only cells beyond it, so a route may end on a puck
        // or frog without counting as disturbed.
        const bool disturbs = route.disturbs || (index != m_start && cells[index].content == Content::Oddity);
        for (const std::optional<size_t> next : m_ways[index]) {
            if (!next || routes[*next].effort >= 0)
                continue;
            const Cell& cell = cells[*next];
            const float spent = route.spent + cell.cost;
            // The peak is the highest running sum, never below 0: costs of 2, -3 and 1 give sums
            // of 2, -1 and 0, so the peak is 2 although nothing is spent in all.
            routes[*next] = {index, route.effort + effortOf(cell), spent, std::max(route.peak, spent),
                route.digs + cell.hasTile, disturbs};
            open.emplace(routes[*next].effort, *next);
        }
    }
    return routes;
}

/// Up to the board's edge, over walls and holes.
std::vector<size_t> BotPlanner::lineFrom(size_t index, size_t direction) const
{
    std::vector<size_t> line;
    // The given cell itself is left out, since the index moves on before the first test.
    while ((index = indexOf(m_cells[index].center + c_boardDirections[direction])) < m_cells.size()) {
        if (m_cells[index].walkable || m_cells[index].hasTile)
            line.push_back(index);
    }
    return line;
}

/// Changes the costs as the tool would.
void BotPlanner::imagine(const Tool& tool, size_t direction, Cells& cells) const
{
    switch (tool.kind) {
    case Tool::Kind::Puck: {
        int hitsLeft = c_hitsOfPuck;
        // Following the ways makes walls stop the puck. Each tile uses up one hit and a hazard
        // uses all that remain.
        for (auto next = m_ways[tool.cell][direction]; next && hitsLeft > 0; next = m_ways[*next][direction]) {
            Cell& cell = cells[*next];
            if (cell.hasTile || cell.content == Content::Hazard) {
                hitsLeft = cell.hasTile ? hitsLeft - 1 : 0;
                // Taking the smaller of the cost and 0 makes the cell free but keeps a gain that
                // was already there.
                cell.cost = std::min(cell.cost, 0.0f);
            }
        }
        break;
    }
    case Tool::Kind::Frog:
        // It bursts on the avatar, who has just come from that side.
        if (const auto line = lineFrom(tool.cell, direction); !line.empty()
            && line.front() != m_routes[tool.cell].previous && cells[line.front()].content != Content::Goal)
            cells[line.front()].cost = tool.wornCost;
        break;
    case Tool::Kind::LineRemover:
        // Clearing the tile first is what ends the recursion below: two removers in each other's
        // line would otherwise set each other off forever.
        cells[tool.cell].hasTile = false;
        // Works both ways along its axis; two steps on in the four directions is the opposite one.
        for (const size_t side : {direction, (direction + 2) % c_directions}) {
            for (const size_t index : lineFrom(tool.cell, side)) {
                if (!cells[index].hasTile)
                    continue;
                cells[index].cost = std::min(cells[index].cost, 0.0f);
                // Tools found on covered cells are line removers, so a chain continues with the
                // direction of the one that was hit.
                if (const auto next = std::ranges::find(m_tools, index, &Tool::cell); next != m_tools.end())
                    imagine(*next, next->direction, cells);
            }
        }
        break;
    }
}

/// The most energy that those cells would save on the way to one of the goals.
float BotPlanner::savingOver(const Cells& cells) const
{
    const std::vector<Route> routes = routesOver(cells);
    float saving = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        // The ways are the same for both sets of routes, so a goal is reached in both or in
        // neither. One that is out of reach has 0 spent on both sides and adds no saving.
        if (cells[i].content == Content::Goal)
            saving = std::max(saving, m_routes[i].spent - routes[i].spent);
    }
    return saving;
}

BotPlanner::Use BotPlanner::bestUseOf(const Tool& tool, bool canTurn) const
{
    const Route& route = m_routes[tool.cell];
    Cells arrived = m_cells;
    // The way to the tool is already paid for once the avatar stands there, so its cells become
    // free. Its price is taken off the saving below instead.
    for (std::optional<size_t> index = tool.cell; index; index = m_routes[*index].previous)
        arrived[*index].cost = 0;

    const bool turns = tool.kind != Tool::Kind::LineRemover;
    Use best;
    for (size_t spare = 0; spare < (turns && canTurn ? c_directions : 1); ++spare) {
        // Each dig turns a puck or frog by one direction, and a line remover never turns.
        // Direction 3 with two digs on the way and none spare becomes (3 + 2) % 4 = 1.
        Cells after = arrived;
        imagine(tool, (tool.direction + (turns ? route.digs + spare : 0)) % c_directions, after);
        // If a goal costs 6 now, the tool 2 to reach and the goal 1 afterwards, the gain is 6 - 1
        // - 2 = 3. Equal gains keep the smaller number of spare digs, and a use that does not pay
        // leaves the gain at 0.
        if (const float gain = savingOver(after) - route.spent; gain > best.gain)
            best = {tool.cell, spare, gain};
    }
    return best;
}

std::optional<size_t> BotPlanner::nearest(const Wish& wish) const
{
    std::optional<size_t> best;
    for (size_t i = 0; i < m_cells.size(); ++i) {
        // Asking for a previous cell rules out both unreachable cells and the avatar's own. On
        // equal effort the lower index wins.
        if (m_routes[i].previous && wish(m_cells[i], m_routes[i])
            && (!best || m_routes[i].effort < m_routes[*best].effort))
            best = i;
    }
    return best;
}

std::optional<size_t> BotPlanner::chooseTarget() const
{
    // On a chest, which is opening, or on the exit.
    if (m_start >= m_cells.size() || m_cells[m_start].content == Content::Goal)
        return {};
    if (m_bowIsDrawn && !m_reckless)
        return chooseCover();
    // Where doors or walls are in the way, a key may help, or else a puck.
    for (const Content wanted : {Content::Goal, Content::Key, Content::Oddity}) {
        // A detour is weighed only against the nearest target of the first kind that can be
        // reached; a reckless planner takes none.
        if (const auto goal = nearest([&](const Cell& cell, const Route&) { return cell.content == wanted; }))
            return m_reckless ? goal : chooseDetour(m_routes[*goal]).value_or(*goal);
    }
    return {};
}

std::optional<size_t> BotPlanner::chooseDetour(const Route& toGoal) const
{
    // The whole trip must end with more energy than it began, never use up what is left on the
    // way, and not overshoot the maximum, where part of the gain would be lost.
    const auto gains = [&](const Cell& cell, const Route& route) {
        return cell.cost < 0 && route.spent < 0 && route.peak < m_energy
            && m_energy - route.spent <= ActionPointsManager::c_maxActionPoints;
    };
    if (const auto gain = nearest(gains))
        return gain;
    // A goal that never takes the energy below its present level needs no preparation.
    if (toGoal.peak <= 0)
        return {};

    // A peak of 0 means that the helper can be reached without drawing on the present energy.
    const auto helps
        = [](const Cell& cell, const Route& route) { return cell.content == Content::Helper && route.peak <= 0; };
    if (const auto helper = nearest(helps))
        return helper;
    if (const auto tool = chooseTool())
        return tool;

    // Short of energy: free tiles lift fog, and may show a cheaper way.
    return toGoal.peak + 1 >= m_energy ? nearestFreeTile() : std::nullopt;
}

/// The tool that pays and is ready after the fewest digs, or a free tile whose digging turns it on.
std::optional<size_t> BotPlanner::chooseTool() const
{
    const std::optional<size_t> freeTile = nearestFreeTile();
    const auto digsUntil = [&](const Use& use) { return m_routes[use.cell].digs + use.spareDigs; };

    std::optional<Use> first;
    for (const Tool& tool : m_tools) {
        const Route& route = m_routes[tool.cell];
        // A disturbed route would set off something else before the tool is reached, and one whose
        // peak uses up the energy cannot be finished with any left.
        if (!route.previous || route.disturbs || route.peak >= m_energy)
            continue;
        const Use use = bestUseOf(tool, freeTile.has_value());
        // Among tools that pay, the one ready soonest wins, not the one with the largest gain; a
        // tie keeps the earlier one in m_tools.
        if (use.gain >= c_worthwhileGain && (!first || digsUntil(use) < digsUntil(*first)))
            first = use;
    }
    if (!first)
        return {};
    // When the tool still has to turn and no dig lies on the way to it, a free tile is dug first.
    // That tile exists here, because bestUseOf considers spare digs only if there is one.
    return first->spareDigs > 0 && m_routes[first->cell].digs == 0 ? freeTile : first->cell;
}

/// Where to wait for a bow's shot; nothing if the avatar is safe where it stands, or cannot get away.
std::optional<size_t> BotPlanner::chooseCover() const
{
    if (!m_cells[m_start].inLineOfFire)
        return {};
    // Cover must be reachable without digging or drawing on energy, and its cell must be empty, so
    // that hiding sets nothing off.
    return nearest([](const Cell& cell, const Route& route) {
        return !cell.inLineOfFire && cell.content == Content::Nothing && route.digs == 0 && route.peak <= 0;
    });
}

std::optional<size_t> BotPlanner::nearestFreeTile() const
{
    return nearest(
        [](const Cell& cell, const Route& route) { return cell.hasTile && route.peak <= 0 && !route.disturbs; });
}

BotPlanner::Move BotPlanner::nextMove() const
{
    Move move;
    // Runs from the target back to the avatar, so clearing at a tile or content drops everything
    // beyond it. For open A, tile B, open C and tile D as target, the move grows to C, D, restarts
    // at B and ends as A, B.
    for (std::optional<size_t> index = chooseTarget(); index && index != m_start; index = m_routes[*index].previous) {
        const Cell& cell = m_cells[*index];
        if (cell.hasTile || cell.content != Content::Nothing)
            move.clear();
        move.insert(move.begin(), cell);
    }
    // A careful move is passed through clearOfSaws along with the avatar's cell; a reckless one is
    // returned as it is.
    return m_reckless || move.empty() ? move : clearOfSaws(m_cells[m_start].center, std::move(move));
}

}
