#include "drive/BotPlanner.h"

#include "actors/blasts/BombScript.h"
#include "actors/blasts/EarthQuakeScript.h"
#include "actors/companion/CompanionScript.h"
#include "actors/doors/KeyScript.h"
#include "actors/hazards/Enemy.h"
#include "actors/hazards/MovingTrap.h"
#include "actors/hazards/SpikeScript.h"
#include "actors/items/ItemExtras.h"
#include "actors/items/ItemsManager.h"
#include "actors/mole/Mole.h"
#include "board/grid/GridBuilder.h"
#include "board/state/ActionPointsManager.h"
#include "board/tiles/TileScript.h"
#include "board/treasure/Treasure.h"
#include "board/treasure/TreasureManager.h"
#include "board/walking/AStarAI.h"
#include "board/walking/TilePathfinding.h"
#include "core/LayerMasks.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Scene.h"

#include <queue>

namespace tv {

namespace {
    using Content = BotPlanner::Content;

    constexpr float c_guessedCostUnderFog = 0.7f;
    // In steps over open ground.
    constexpr float c_effortPerEnergy = 30;
    constexpr float c_effortPerDig = 3;
    constexpr float c_effortPerOddity = 10;

    template<class... Kinds> bool isOneOf(const SpawnedExtraScript& extra)
    {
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
    lookAtGround();
    lookAtExtras();
    lookAtGoals();
    m_start = indexOf(AStarAI::Instance()->position());
    m_routes.resize(m_cells.size());
    if (m_start < m_cells.size())
        findRoutes();
}

/// The number of cells for a point off the board.
size_t BotPlanner::indexOf(Vec3 position) const
{
    const GridBuilder& board = *GridBuilder::Instance();
    const glm::ivec2 cell = board.WorldPosToGridPos(board.v3ClosestGridPos(position), board.v3UpperLeft());
    const bool inside = cell.x >= 0 && cell.y >= 0 && cell.x < board.gridSizeX && cell.y < board.gridSizeY;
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
        if (!cell || !nearlyEqual(object->position(), cell->center))
            continue;
        const TileScript& tile = *object->get<TileScript>();
        const bool hidden = isUnderFog(cell->center);
        cell->hasTile = true;
        cell->cost = hidden ? c_guessedCostUnderFog : static_cast<float>(tile.m_iCosts);
        if (!hidden && object->get<LineDestroyTileScript>())
            cell->content = Content::Helper;
    }
}

void BotPlanner::lookAtExtras()
{
    const bool converts = ItemsManager::Instance()->BConverterCollected();
    const bool charges = CompanionScript::Instance() && CompanionScript::Instance()->iMissingCharge() != 0;
    for (const Handle<SpawnedExtraScript>& extra : world().findAll<SpawnedExtraScript>()) {
        Cell* cell = cellAt(extra->position());
        const Handle<Collider> trigger = extra->object().get<Collider>();
        if (!cell || cell->hasTile || (trigger && !trigger->isLive()) || isUnderFog(cell->center)
            || isUselessNow(*extra))
            continue;
        if (const auto* enemy = dynamic_cast<const Enemy*>(extra.get())) {
            cell->content = Content::Hazard;
            cell->cost += static_cast<float>(converts ? -enemy->m_iEnergyCost : enemy->m_iEnergyCost);
        } else if (isOneOf<SpikeScript, MovingTrapScript>(*extra)) {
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
            cell->content = Content::Oddity;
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
    for (const Vec3 goal : goals) {
        if (Cell* cell = cellAt(goal))
            cell->content = Content::Goal;
    }
}

std::vector<size_t> BotPlanner::neighboursOf(size_t index) const
{
    const Vec3 from = m_cells[index].center;
    std::vector<size_t> found;
    for (const Vec3 direction : {c_forward, c_right, c_back, c_left}) {
        const size_t next = indexOf(from + direction);
        if (next < m_cells.size() && (m_cells[next].walkable || m_cells[next].hasTile)
            && !physics().castRay(from + c_up * 0.5f, direction, 1, LayerMasks::iOnly(LayerMasks::Layer::Obstacles9)))
            found.push_back(next);
    }
    return found;
}

void BotPlanner::findRoutes()
{
    const auto effortOf = [&](const Cell& cell) {
        if (m_reckless)
            return 1.0f;
        return 1 + std::max(cell.cost, 0.0f) * c_effortPerEnergy + (cell.hasTile && cell.cost >= 0 ? c_effortPerDig : 0)
            + (cell.content == Content::Oddity ? c_effortPerOddity : 0);
    };

    using Entry = std::pair<float, size_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    m_routes[m_start].effort = 0;
    // A cell's effort is the same from every side, so the first route that reaches it is its best.
    for (open.emplace(0, m_start); !open.empty();) {
        const size_t index = open.top().second;
        open.pop();
        const Route& route = m_routes[index];
        for (const size_t next : neighboursOf(index)) {
            if (m_routes[next].effort >= 0)
                continue;
            const float spent = route.spent + m_cells[next].cost;
            m_routes[next] = {index, route.effort + effortOf(m_cells[next]), spent, std::max(route.peak, spent)};
            open.emplace(m_routes[next].effort, next);
        }
    }
}

std::optional<size_t> BotPlanner::nearest(const Wish& wish) const
{
    std::optional<size_t> best;
    for (size_t i = 0; i < m_cells.size(); ++i) {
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
    // Where doors or walls are in the way, a key may help, or else a puck.
    for (const Content wanted : {Content::Goal, Content::Key, Content::Oddity}) {
        if (const auto goal = nearest([&](const Cell& cell, const Route&) { return cell.content == wanted; }))
            return m_reckless ? goal : chooseDetour(m_routes[*goal]).value_or(*goal);
    }
    return {};
}

std::optional<size_t> BotPlanner::chooseDetour(const Route& toGoal) const
{
    const auto gains = [&](const Cell& cell, const Route& route) {
        return cell.cost < 0 && route.spent < 0 && route.peak < m_energy
            && m_energy - route.spent <= ActionPointsManager::c_maxActionPoints;
    };
    if (const auto gain = nearest(gains))
        return gain;
    if (toGoal.peak <= 0)
        return {};

    const auto helps
        = [](const Cell& cell, const Route& route) { return cell.content == Content::Helper && route.peak <= 0; };
    if (const auto helper = nearest(helps))
        return helper;

    // Short of energy: free tiles lift fog, and may show a cheaper way.
    const auto isFree = [](const Cell& cell, const Route& route) { return cell.hasTile && route.peak <= 0; };
    return toGoal.peak + 1 >= m_energy ? nearest(isFree) : std::nullopt;
}

BotPlanner::Move BotPlanner::nextMove() const
{
    Move move;
    for (std::optional<size_t> index = chooseTarget(); index && index != m_start; index = m_routes[*index].previous) {
        const Cell& cell = m_cells[*index];
        if (cell.hasTile || cell.content != Content::Nothing)
            move.clear();
        move.insert(move.begin(), cell);
    }
    return move;
}

}
