#pragma once

#include "platform/scene/Component.h"

#include <optional>

namespace tv {

/// On a walk node: what entering its cell costs on top of the step.
class PenaltyComponent : public Component {
public:
    static void describe(Description<PenaltyComponent>& d);

    int iPenalty() const { return m_iPenalty; }
    void iPenalty(int value) { m_iPenalty = value; }

private:
    int m_iPenalty = 10000;
};

/// A node as one search sees it.
struct WeightedPathNode {
    WeightedPathNode(Object& node, int weight);

    Handle<Object> m_transNode;
    int m_iWeight = 0;
    Vec3 m_v3Position;
};

/// The walk graph, one node object for each walkable cell, and the search over it. The order of the nodes breaks ties.
class TilePathfinding : public Component {
public:
    /// Cell centres from the avatar's to the goal; empty when there is no way.
    using Path = std::vector<Vec3>;
    using Nodes = std::vector<Handle<Object>>;

    static void describe(Description<TilePathfinding>& d);
    /// Creates the scene's graph on first use.
    static Handle<TilePathfinding> Instance();
    static bool bApproxSame(Vec3 _v3One, Vec3 _v3Two);
    /// Whether a wall or a tile stands between two neighbouring cells.
    static bool bIsStepBlocked(Vec3 from, Vec3 to);

    Nodes& lNodes() { return m_lNodes; }
    void lNodes(Nodes value) { m_lNodes = std::move(value); }
    /// Creates a node there and lists it.
    Object& addNode(Vec3 position);
    /// Unlists and destroys it.
    void removeNode(Object& node);

    Handle<Object> transFindNodeWithExactCoordinates(Vec3 _v3Coordinates) const;
    Handle<Object> transFindNodeWithCloseCoordinates(Vec3 _v3Coordinates) const;

    /// The way to the target's cell, or to the best cell beside it when that is not walkable.
    Path lStartGetPath(Vec3 _v3Target);

private:
    /// Entries point into the weighted copy of the graph that one flood makes.
    using Pool = std::vector<WeightedPathNode*>;

    static Pool lFindAdjacentWeightedNodes(Vec3 _v3Coordinates, const Pool& _lAllNodes);
    static WeightedPathNode* findWeightedPathNode(Vec3 _v3Coordinates, const Pool& _lWeightedPathNodes);
    static Pool openNeighbours(const WeightedPathNode& from, const Pool& pool);

    Nodes lFindAdjacentNodesWithCoordinates(Vec3 _v3Coordinates) const;
    void dropTried(Nodes& nodes) const;
    Nodes findGoalCandidates(Vec3 _v3Target);
    Path lGetPath(Vec3 _v3Target, int& _iPathPenalty);
    Path lCalculatePath(Object& _transTargetNode, int& _iPathPenalty);
    std::optional<Pool> floodToAvatar(Pool pool, Vec3 goal) const;
    Path lGetShortPath(Pool _lQueue, Vec3 _v3TargetPos, int& _iPathPenalty) const;

    static inline Handle<TilePathfinding> instance;

    Nodes m_lNodes;

    // The search in progress.
    Vec3 m_v3CurrentTargetGridPos = c_zero;
    Vec3 m_v3CurrentPlayerGridPos = c_zero;
    std::vector<Vec3> m_lTargetsAlreadyTried;
    bool m_bRefusalShown = false;
};

}
