#include "drive/SawTiming.h"

#include "actors/hazards/MovingTrap.h"
#include "board/walking/AStarAI.h"
#include "platform/scene/Scene.h"

namespace tv {

namespace {
    using Move = BotPlanner::Move;

    /// In cells, from centre to centre.
    constexpr float c_safeDistance = 0.8f;
    constexpr float c_laneHalfWidth = 0.5f;
    // In seconds.
    constexpr float c_timeStep = 0.05f;
    constexpr float c_stayForDig = 0.8f;
    constexpr float c_longestWait = 15;
    /// A gap that is shorter than this slips by between two looks at the board.
    constexpr float c_shortestGap = 0.4f;

    /// A saw on a straight lane.
    struct Saw {
        Vec3 from;
        Vec3 along;
        float length;
        float travelled;
        float velocity;

        Vec3 positionIn(float seconds) const
        {
            return from + along * std::abs(std::remainder(travelled + velocity * seconds, 2 * length));
        }

        bool passes(Vec3 cell) const
        {
            return distance(cell, from + along * std::clamp(dot(cell - from, along), 0.0f, length)) < c_laneHalfWidth;
        }
    };

    std::vector<Saw> lookAtSaws()
    {
        std::vector<Saw> saws;
        for (const Handle<MovingTrapMovement>& saw : world().findAll<MovingTrapMovement>()) {
            if (saw->arWaypoints().size() < 2)
                continue;
            const Vec3 from = flat(saw->arWaypoints().front()->position());
            const Vec3 to = flat(saw->arWaypoints().back()->position());
            saws.push_back({from, normalized(to - from), distance(from, to), distance(from, flat(saw->position())),
                saw->fVelocity()});
        }
        return saws;
    }

    bool isSafe(const std::vector<Saw>& saws, Vec3 place, const Move& move, float time)
    {
        const float stepTime = 1 / AStarAI::Instance()->fSpeed();
        for (const BotPlanner::Cell& cell : move) {
            // A tile is dug from the cell before it.
            const Vec3 next = cell.hasTile ? place : cell.center;
            const float duration = cell.hasTile ? c_stayForDig : stepTime;
            for (int step = 0; step * c_timeStep < duration; ++step) {
                const float passed = step * c_timeStep;
                const Vec3 avatar = blend(place, next, passed / duration);
                const auto hits
                    = [&](const Saw& saw) { return distance(saw.positionIn(time + passed), avatar) < c_safeDistance; };
                if (std::ranges::any_of(saws, hits))
                    return false;
            }
            place = next;
            time += duration;
        }
        return true;
    }
}

Move clearOfSaws(Vec3 start, Move move)
{
    const std::vector<Saw> saws = lookAtSaws();
    const auto isOnLane
        = [&](Vec3 cell) { return std::ranges::any_of(saws, [&](const Saw& saw) { return saw.passes(cell); }); };

    const auto entry = std::ranges::find_if(move, isOnLane, &BotPlanner::Cell::center);
    if (isOnLane(start) || entry == move.end())
        return move;
    if (entry != move.begin())
        return {move.begin(), entry};

    if (const auto refuge = std::ranges::find_if_not(move, isOnLane, &BotPlanner::Cell::center); refuge != move.end())
        move.erase(refuge + 1, move.end());
    if (isSafe(saws, start, move, 0))
        return move;
    for (int step = 0; step * c_timeStep < c_longestWait; ++step) {
        const float wait = step * c_timeStep;
        if (isSafe(saws, start, move, wait) && isSafe(saws, start, move, wait + c_shortestGap))
            return {};
    }
    return move;
}

}
