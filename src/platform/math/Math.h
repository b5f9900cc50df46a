#pragma once

#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

// Space is left-handed: +x right, +y up, +z forward. Angles are in degrees.
namespace tv {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using glm::cross;
using glm::distance;
using glm::dot;
using glm::length;

inline constexpr float c_pi = 3.14159265358979f;
inline constexpr Vec3 c_zero {0, 0, 0};
inline constexpr Vec3 c_one {1, 1, 1};
inline constexpr Vec3 c_right {1, 0, 0};
inline constexpr Vec3 c_left {-1, 0, 0};
inline constexpr Vec3 c_up {0, 1, 0};
inline constexpr Vec3 c_down {0, -1, 0};
inline constexpr Vec3 c_forward {0, 0, 1};
inline constexpr Vec3 c_back {0, 0, -1};
inline constexpr Quat c_unrotated {1, 0, 0, 0};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    bool operator==(const Color&) const = default;
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
};

inline constexpr Color c_white {1, 1, 1, 1};
inline constexpr Color c_black {0, 0, 0, 1};
inline constexpr Color c_grey {0.5f, 0.5f, 0.5f, 1};
inline constexpr Color c_clear {0, 0, 0, 0};

/// Axis-aligned, measured from its bottom left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool overlaps(const Rect& o) const
    {
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
};

struct Ray {
    Vec3 origin {0};
    Vec3 direction = c_forward;

    Vec3 at(float along) const { return origin + direction * along; }
};

constexpr float toRadians(float degrees) { return degrees * (c_pi / 180); }
constexpr float toDegrees(float radians) { return radians * (180 / c_pi); }
constexpr float clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// Every `blend` clamps `t` to 0..1 and gives exactly `to` at 1.
constexpr float blend(float from, float to, float t) { return t >= 1 ? to : from + (to - from) * clamp01(t); }
inline Vec3 blend(Vec3 from, Vec3 to, float t) { return t >= 1 ? to : from + (to - from) * clamp01(t); }
Color blend(Color from, Color to, float t);
/// Linear, normalised, the short way round.
Quat blend(Quat from, Quat to, float t);
/// Where `value` lies between the two, as 0..1; 0 when they are equal.
float unblend(float from, float to, float value);

/// Zero stays zero.
Vec3 normalized(Vec3 v);
/// The point at height 0.
inline Vec3 flat(Vec3 v) { return {v.x, 0, v.z}; }
/// Closer together than 0.00001.
inline bool nearlyEqual(Vec3 a, Vec3 b) { return dot(a - b, a - b) < 1e-10f; }
bool nearlyEqual(Color a, Color b);
/// Unsigned; exactly 0 for two vectors along one axis, and 0 when either is zero.
float angleBetween(Vec3 a, Vec3 b);

Quat rotationAbout(Vec3 axis, float degrees);
/// Turns about z, then x, then y.
Quat rotationFromEuler(Vec3 degrees);
Vec3 eulerOf(Quat rotation);
/// Takes +z to `direction`. Looking straight down keeps +z as up; a zero direction gives no rotation.
Quat rotationFacing(Vec3 direction, Vec3 up = c_up);
Quat inverseOf(Quat rotation);

Mat4 composeMatrix(Vec3 position, Quat rotation, Vec3 scale);
inline Vec3 transformPoint(const Mat4& m, Vec3 p) { return Vec3(m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3]); }

/// One step of a critically damped spring that reaches `goal` in about `smoothTime`.
Vec3 springToward(Vec3 current, Vec3 goal, Vec3& velocity, float smoothTime, float elapsed);

}
