#pragma once

#include "board/grid/Positions.h"
#include "platform/math/Random.h"
#include "platform/scene/Object.h"

#include <array>

// What several kinds of actor do alike.
namespace tv {

class FollowCamScript;
class SpawnedExtraScript;
class Template;

/// Clockwise from +z, in the order of the puck's and the frog's direction enums.
inline constexpr std::array c_boardDirections {c_forward, c_right, c_back, c_left};

/// `fallback` for anything but the four directions.
template<class Direction> Vec3 vectorOf(Direction direction, Vec3 fallback)
{
    const auto index = static_cast<size_t>(direction);
    return index < c_boardDirections.size() ? c_boardDirections[index] : fallback;
}

template<class Direction> Direction clockwiseFrom(Direction direction)
{
    return static_cast<Direction>((static_cast<size_t>(direction) + 1) % c_boardDirections.size());
}

/// The direction itself, or a random one for `COUNT`.
template<class Direction> Direction riggedOrRandom(Direction rigged)
{
    return rigged == Direction::COUNT ? static_cast<Direction>(dice().index(c_boardDirections.size())) : rigged;
}

/// The board's remaining tiles that stand at most that far from the point, in their order.
std::vector<Handle<Object>> remainingTilesNear(Vec3 point, float reach);
/// Every object on a cell that a ray from above can hit, topmost first.
std::vector<Handle<Object>> objectsOnCell(Vec3 cell, LayerMask layers);
/// The piece of ground under a point; empty over a hole or beyond the board.
Handle<Object> groundUnder(Vec3 point);

/// Creates an inset camera that keeps the object in sight.
Handle<FollowCamScript> startFollowCam(Object& traveller);

/// Breaks a wall that was hit from that point, unless it guards a hole or the board's edge. Returns whether it broke.
bool tryBreakWall(Object& wall, Vec3 from);
/// Kills the enemy that an object tagged as one belongs to; any other object is left alone.
void killIfEnemy(const Object& touched);
/// Bounces or pops a puck that slid into the hazard, and returns whether the hazard was hit. The hazard that a puck
/// has just uncovered is spared.
bool stopsPuck(const SpawnedExtraScript& hazard, const Collider& other);
/// The puff in which a hazard disappears.
void showKillEffect(const Template* effect, Vec3 hazardPosition);

}
