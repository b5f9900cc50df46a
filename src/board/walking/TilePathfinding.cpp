/*
 * Finds the avatar's way over the walk nodes in two passes. A flood runs outward from the goal and
 * adds up steps and penalties until it meets the avatar's cell; a trace then goes from the avatar
 * to the goal over the cells the flood visited, preferring light ones. When the target's cell has
 * no node, the cells beside it serve as goals and the cheapest result wins. A goal whose flood
 * misses the avatar is marked as tried, and the choice of goals runs again without it.
 * `lStartGetPath` resets the avatar's cell and the tried goals, so a search has to begin there.
 */
#include "board/walking/TilePathfinding.h"

#include "board/grid/GridBuilder.h"
#include "board/grid/Positions.h"
#include "board/walking/AStarAI.h"
#include "board/walking/Refusal.h"
#include "core/LayerMasks.h"
#include "core/PrefabManager.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Scene.h"

namespace tv {

TV_COMPONENT(PenaltyComponent, Component);
TV_COMPONENT(TilePathfinding, Component);

namespace {
    using Pool = std::vector<WeightedPathNode*>;

    // The largest int, so that under the strict comparison in `lGetPath` a failed search cannot
    // replace a path.
    constexpr int c_noPath = std::numeric_limits<int>::max();
    constexpr size_t c_maxNeighbours = 4;
    /// A weight from here on means that a penalty lies on the way.
    constexpr int c_penalisedWeight = 9001;

    // The ray starts half a unit above the cell's centre and reaches 1, the step between cells in
    // the weighted search.
    std::optional<RayHit> probeStep(Vec3 from, Vec3 to)
    {
        using Layer = LayerMasks::Layer;
        return physics().castRay(
            from + c_up * 0.5f, to - from, 1, LayerMasks::iOnlyMultiple({Layer::Obstacles9, Layer::Tile10}));
    }

    bool areNeighbours(Vec3 a, Vec3 b, float step)
    {
        // The height difference counts too: both accepted vectors have height 0, so cells on
        // different levels are not neighbours.
        const Vec3 apart(std::abs(a.x - b.x), a.y - b.y, std::abs(a.z - b.z));
        // Nearly every pair of a search ends at this cheap test.
        if (apart.x + apart.z > 1.5f * step)
            return false;
        // With a step of 1, a diagonal adds up to 2 and is already out; the same cell adds up to
        // 0, passes the test above and fails here.
        return nearlyEqual(apart, c_right * step) || nearlyEqual(apart, c_forward * step);
    }

    /// Those of the least weight, in their order.
    Pool lightestOf(Pool nodes)
    {
        // `std::ranges::min` must not be given an empty range.
        if (!nodes.empty()) {
            const int least = std::ranges::min(nodes, {}, &WeightedPathNode::m_iWeight)->m_iWeight;
            std::erase_if(nodes, [&](const WeightedPathNode* node) { return node->m_iWeight != least; });
        }
        return nodes;
    }

    /// The penalised turnings that a trace passed by, for going back from a dead end. There only is one where a step is
    /// open in one direction and blocked in the other.
    class Turnings {
    public:
        // Of the penalised cells not chosen, keeps the lightest, and all of them if several tie.
        // `traceLength` includes the cell where the choice was made.
        void note(Pool others, size_t traceLength)
        {
            std::erase_if(others,
                [&](const WeightedPathNode* node) { return node->m_iWeight < c_penalisedWeight || isKnown(node); });
            for (WeightedPathNode* node : lightestOf(std::move(others)))
                m_stack.push_back({node, traceLength});
        }

        /// Cuts the trace back to the latest turning and returns that; null when none is left.
        WeightedPathNode* goBack(Pool& trace)
        {
            if (m_stack.empty())
                return nullptr;
            // If the choice fell at the second cell, the length is 2: everything walked after that
            // cell is dropped, and the returned node becomes the third.
            trace.resize(m_stack.back().traceLength);
            m_lastTaken = m_stack.back().node;
            m_stack.pop_back();
            return m_lastTaken;
        }

    private:
        struct Turning {
            WeightedPathNode* node = nullptr;
            size_t traceLength = 0;
        };

        bool isKnown(const WeightedPathNode* node) const
        {
            const auto met = std::ranges::find_if(
                m_stack, [&](const Turning& turning) { return turning.node == node || turning.node == m_lastTaken; });
            if (met != m_stack.end() && met->node == m_lastTaken)
                logInfo("Warum wurde das jetzt überprüft?");
            return met != m_stack.end();
        }

        std::vector<Turning> m_stack;
        WeightedPathNode* m_lastTaken = nullptr;
    };
}

void PenaltyComponent::describe(Description<PenaltyComponent>& d)
{
    d.field("m_iPenalty", &PenaltyComponent::m_iPenalty);
}

// The weight starts as the cell's own penalty; the flood later adds the way from the goal to it.
WeightedPathNode::WeightedPathNode(Object& node, int weight)
    : m_transNode(node)
    , m_iWeight(weight)
    , m_v3Position(node.position())
{
}

void TilePathfinding::describe(Description<TilePathfinding>& d)
{
    d.state("m_lNodes", &TilePathfinding::m_lNodes);
    d.state("m_v3CurrentTargetGridPos", &TilePathfinding::m_v3CurrentTargetGridPos);
    d.state("m_lTargetsAlreadyTried", &TilePathfinding::m_lTargetsAlreadyTried);
    d.state("m_v3CurrentPlayerGridPos", &TilePathfinding::m_v3CurrentPlayerGridPos);
}

Handle<TilePathfinding> TilePathfinding::Instance()
{
    if (!instance)
        instance = world().create("TilePathfinding").add<TilePathfinding>();
    return instance;
}

bool TilePathfinding::bApproxSame(Vec3 _v3One, Vec3 _v3Two) { return approximately(_v3One, _v3Two); }

bool TilePathfinding::bIsStepBlocked(Vec3 from, Vec3 to) { return probeStep(from, to).has_value(); }

Object& TilePathfinding::addNode(Vec3 position)
{
    return *m_lNodes.emplace_back(world().spawn(PrefabManager::Instance()->nodePrefab, position));
}

void TilePathfinding::removeNode(Object& node)
{
    std::erase(m_lNodes, Handle(node));
    node.destroy();
}

Handle<Object> TilePathfinding::transFindNodeWithExactCoordinates(Vec3 _v3Coordinates) const
{
    return findApproximatelyAt(m_lNodes, _v3Coordinates);
}

Handle<Object> TilePathfinding::transFindNodeWithCloseCoordinates(Vec3 _v3Coordinates) const
{
    return transFindNodeWithExactCoordinates(GridBuilder::Instance()->v3ClosestGridPos(_v3Coordinates));
}

TilePathfinding::Nodes TilePathfinding::lFindAdjacentNodesWithCoordinates(Vec3 _v3Coordinates) const
{
    const float step = PrefabManager::Instance()->groundSquareSize;
    Nodes found;
    for (const Handle<Object>& node : m_lNodes) {
        if (found.size() < c_maxNeighbours && areNeighbours(node->position(), _v3Coordinates, step))
            found.push_back(node);
    }
    dropTried(found);
    return found;
}

void TilePathfinding::dropTried(Nodes& nodes) const
{
    std::erase_if(
        nodes, [&](const Handle<Object>& node) { return contains(m_lTargetsAlreadyTried, node->position()); });
}

Pool TilePathfinding::lFindAdjacentWeightedNodes(Vec3 _v3Coordinates, const Pool& _lAllNodes)
{
    Pool found;
    found.reserve(c_maxNeighbours);
    for (WeightedPathNode* node : _lAllNodes) {
        if (areNeighbours(node->m_v3Position, _v3Coordinates, 1) && found.size() < c_maxNeighbours)
            found.push_back(node);
    }
    return found;
}

WeightedPathNode* TilePathfinding::findWeightedPathNode(Vec3 _v3Coordinates, const Pool& _lWeightedPathNodes)
{
    const auto found = std::ranges::find_if(_lWeightedPathNodes,
        [&](const WeightedPathNode* node) { return nearlyEqual(node->m_v3Position, _v3Coordinates); });
    return found == _lWeightedPathNodes.end() ? nullptr : *found;
}

// The probe runs from `from` outward, so the flood tests a step from the goal's side and the trace
// tests it from the avatar's side. A step that blocks in one direction only can therefore pass the
// first and stop the second.
Pool TilePathfinding::openNeighbours(const WeightedPathNode& from, const Pool& pool)
{
    Pool open = lFindAdjacentWeightedNodes(from.m_v3Position, pool);
    std::erase_if(
        open, [&](const WeightedPathNode* to) { return bIsStepBlocked(from.m_v3Position, to->m_v3Position); });
    return open;
}

TilePathfinding::Path TilePathfinding::lStartGetPath(Vec3 _v3Target)
{
    // The search dereferences each listed node, so empty handles have to go first.
    std::erase(m_lNodes, nullptr);
    m_v3CurrentPlayerGridPos = GridBuilder::Instance()->v3ClosestGridPos(AStarAI::Instance()->position());
    m_lTargetsAlreadyTried.clear();
    m_bRefusalShown = false;
    int cost = 0;
    return lGetPath(_v3Target, cost);
}

// A node in the target's own cell is returned even if it was tried before; the caller filters it.
TilePathfinding::Nodes TilePathfinding::findGoalCandidates(Vec3 _v3Target)
{
    const Vec3 cell = m_v3CurrentTargetGridPos;
    if (const Handle<Object> node = transFindNodeWithExactCoordinates(cell))
        return {node};

    const Nodes beside = lFindAdjacentNodesWithCoordinates(cell);
    // Every attempt that finds its candidates used up comes by here, and one tap gets one answer.
    if (beside.empty() && !std::exchange(m_bRefusalShown, true))
        showRefusal(_v3Target, "Path is blocked");

    Nodes open = beside;
    // Only a wall rules a neighbour out. A tile hit by the probe does not, since it may be the
    // target itself.
    std::erase_if(open, [&](const Handle<Object>& node) {
        const std::optional<RayHit> hit = probeStep(node->position(), cell);
        return hit && hit->object().tag() == Tags::c_wall;
    });
    // With walls all round, the avatar still goes there and is told why it cannot dig.
    return open.empty() ? beside : open;
}

TilePathfinding::Path TilePathfinding::lGetPath(Vec3 _v3Target, int& _iPathPenalty)
{
    _iPathPenalty = c_noPath;
    m_v3CurrentTargetGridPos = GridBuilder::Instance()->v3ClosestGridPos(_v3Target);
    Nodes candidates = findGoalCandidates(_v3Target);
    // Without this, a target cell whose own flood failed would come back as a candidate each time,
    // and the recursion through `lCalculatePath` would not end.
    dropTried(candidates);
    if (findAt(candidates, m_v3CurrentPlayerGridPos))
        return {m_v3CurrentPlayerGridPos};

    Path best;
    for (const Handle<Object>& candidate : candidates) {
        int cost = c_noPath;
        Path path = lCalculatePath(*candidate, cost);
        // On equal cost the earlier candidate stays.
        if (cost < _iPathPenalty) {
            _iPathPenalty = cost;
            best = std::move(path);
        }
    }
    return best;
}

// Searches from one goal. If that fails, the answer is the best path to the goals still untried:
// with candidates A and B, a failed A returns B's path, and the loop in `lGetPath` then tries B
// itself as well.
TilePathfinding::Path TilePathfinding::lCalculatePath(Object& _transTargetNode, int& _iPathPenalty)
{
    const Vec3 goal = _transTargetNode.position();
    // The caller's list was made before the recursion, which may have marked later entries as
    // tried in the meantime.
    if (!contains(m_lTargetsAlreadyTried, goal)) {
        std::vector<WeightedPathNode> weighted;
        // `pool` points into this vector, so it must not reallocate while it is filled. It must
        // also outlive both passes; the returned path holds copies of the positions.
        weighted.reserve(m_lNodes.size());
        Pool pool;
        for (const Handle<Object>& node : m_lNodes) {
            const Handle<PenaltyComponent> penalty = node->get<PenaltyComponent>();
            pool.push_back(&weighted.emplace_back(*node, penalty ? penalty->iPenalty() : 0));
        }
        if (std::optional<Pool> visited = floodToAvatar(std::move(pool), goal))
            return lGetShortPath(std::move(*visited), goal, _iPathPenalty);
        m_lTargetsAlreadyTried.push_back(goal);
    }
    return lGetPath(m_v3CurrentTargetGridPos, _iPathPenalty);
}

// Expands the lightest cells first and gives nothing when the frontier runs dry. The goal must be
// in `pool` and must not be the avatar's cell, which `lGetPath` answers beforehand.
std::optional<Pool> TilePathfinding::floodToAvatar(Pool pool, Vec3 goal) const
{
    Pool visited = {findWeightedPathNode(goal, pool)};
    Pool frontier = visited;
    std::erase(pool, visited.front());

    bool reached = false;
    while (!reached && !frontier.empty()) {
        // `lightestOf` works on a copy, so the frontier can change inside the loop. All cells of
        // equal weight are expanded before `reached` ends the flood.
        for (WeightedPathNode* from : lightestOf(frontier)) {
            std::erase(frontier, from);
            for (WeightedPathNode* next : openNeighbours(*from, pool)) {
                // The weight already holds the cell's penalty. From a goal of weight 0, the next
                // cell gets 1, and a cell behind that with penalty 10000 gets 10000 + 1 + 1 =
                // 10002. Leaving the pool at once means that this happens only once per cell.
                next->m_iWeight += from->m_iWeight + 1;
                std::erase(pool, next);
                frontier.push_back(next);
                visited.push_back(next);
                reached = reached || nearlyEqual(next->m_v3Position, m_v3CurrentPlayerGridPos);
            }
        }
    }
    return reached ? std::optional(std::move(visited)) : std::nullopt;
}

// Walks from the avatar's cell through the visited cells, using each step up by erasing it from
// the queue. Equally light neighbours are chosen by dice, so the same tap can give different
// paths.
TilePathfinding::Path TilePathfinding::lGetShortPath(Pool _lQueue, Vec3 _v3TargetPos, int& _iPathPenalty) const
{
    Pool trace;
    Turnings turnings;
    const auto chooseAmong = [&](Pool open) {
        // A dead end resumes at the latest noted turning; with none left, the null ends the loop
        // and the search has failed.
        if (open.empty())
            return turnings.goBack(trace);
        // A goal within reach is taken at once, even if its own penalty makes it heavier than
        // other neighbours.
        if (WeightedPathNode* goal = findWeightedPathNode(_v3TargetPos, open))
            return goal;
        const Pool lightest = lightestOf(open);
        WeightedPathNode* chosen = lightest[lightest.size() > 1 ? dice().index(lightest.size()) : 0];
        std::erase(open, chosen);
        // The current cell is already in the trace, so its size marks the place to return to.
        turnings.note(std::move(open), trace.size());
        return chosen;
    };

    WeightedPathNode* node = findWeightedPathNode(m_v3CurrentPlayerGridPos, _lQueue);
    for (; node; node = chooseAmong(openNeighbours(*node, _lQueue))) {
        trace.push_back(node);
        std::erase(_lQueue, node);
        if (nearlyEqual(node->m_v3Position, _v3TargetPos))
            break;
    }
    _iPathPenalty = node ? 0 : c_noPath;
    if (!node)
        return {};

    Path path;
    for (const WeightedPathNode* step : trace) {
        path.push_back(step->m_v3Position);
        // The weights are running totals, so the cost is not the step count: cells of weight 3, 2,
        // 1 and 0 cost 6. A penalty near the goal is carried by every cell before it and so costs
        // more than one near the avatar.
        _iPathPenalty += step->m_iWeight;
    }
    return path;
}

}
