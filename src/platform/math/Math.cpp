/*
 * Holds the longer colour, rotation, matrix and spring calculations. Angles come in and go out in
 * degrees and are turned to radians only around the trigonometry. Directions of zero length are
 * caught before a division could turn them into NaN.
 */
#include "platform/math/Math.h"

#include <glm/gtc/quaternion.hpp>

namespace tv {

Color blend(Color from, Color to, float t)
{
    return {blend(from.r, to.r, t), blend(from.g, to.g, t), blend(from.b, to.b, t), blend(from.a, to.a, t)};
}

Quat blend(Quat from, Quat to, float t)
{
    t = clamp01(t);
    // A quaternion and its negative are the same rotation; flipping `to` when the dot product is
    // negative picks the shorter way.
    const float side = glm::dot(from, to) < 0 ? -1.0f : 1.0f;
    return glm::normalize(from * (1 - t) + to * (t * side));
}

float unblend(float from, float to, float value) { return from == to ? 0 : clamp01((value - from) / (to - from)); }

Vec3 normalized(Vec3 v)
{
    const float size = length(v);
    return size > 1e-12f ? v / size : c_zero;
}

bool nearlyEqual(Color a, Color b)
{
    const Vec4 gap {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
    return dot(gap, gap) < 1e-10f;
}

float angleBetween(Vec3 a, Vec3 b)
{
    if (a == c_zero || b == c_zero)
        return 0;
    // Needs no unit vectors, and stays accurate near 0 and 180 degrees, where an arc cosine would
    // not.
    return toDegrees(std::atan2(length(cross(a, b)), dot(a, b)));
}

Quat rotationAbout(Vec3 axis, float degrees)
{
    return axis == c_zero ? c_unrotated : glm::angleAxis(toRadians(degrees), normalized(axis));
}

Quat rotationFromEuler(Vec3 degrees)
{
    if (degrees == c_zero)
        return c_unrotated;
    // The rightmost factor acts first.
    return rotationAbout(c_up, degrees.y) * rotationAbout(c_right, degrees.x) * rotationAbout(c_forward, degrees.z);
}

// Pitch is positive when looking down and stays within -90 to 90, so other angles than those put
// in may come back: a pitch of 120 returns as 60, with yaw and roll half a turn round.
Vec3 eulerOf(Quat rotation)
{
    const Vec3 forward = rotation * c_forward;
    const Vec3 right = rotation * c_right;
    const float pitch = toDegrees(std::atan2(-forward.y, length(flat(forward))));
    // Straight up or down, yaw and roll turn about the same line, so the whole turn is given to
    // yaw.
    if (std::abs(forward.y) > 0.999999f)
        return {pitch, toDegrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, toDegrees(std::atan2(forward.x, forward.z)), toDegrees(std::atan2(right.y, (rotation * c_up).y))};
}

Quat rotationFacing(Vec3 direction, Vec3 up)
{
    const Vec3 forward = normalized(direction);
    if (forward == c_zero)
        return c_unrotated;
    Vec3 right = normalized(cross(up, forward));
    // The cross product is zero when `up` lies along the direction. Looking straight down,
    // `c_right` then makes the third axis +z.
    if (right == c_zero)
        right = std::abs(forward.x) < 0.5f ? c_right : c_back;
    return glm::normalize(glm::quat_cast(glm::mat3(right, cross(forward, right), forward)));
}

// The conjugate is the inverse only for a unit quaternion.
Quat inverseOf(Quat rotation) { return glm::conjugate(rotation); }

Mat4 composeMatrix(Vec3 position, Quat rotation, Vec3 scale)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the rotated axes means a point is scaled first, then rotated, then moved.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

// `velocity` is read and updated, so the caller must keep it between steps. This is the exact
// solution of the spring, not an estimate, so long steps stay stable and two half steps match a
// whole one, up to rounding.
Vec3 springToward(Vec3 current, Vec3 goal, Vec3& velocity, float smoothTime, float elapsed)
{
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * elapsed);
    const Vec3 gap = current - goal;
    const Vec3 drift = (velocity + omega * gap) * elapsed;
    velocity = (velocity - omega * drift) * decay;
    return goal + (gap + drift) * decay;
}

}
