#pragma once

#include "platform/scene/Object.h"

#include <limits>

// The board's ways of comparing points, beside `==` and `nearlyEqual`.
namespace tv {

/// Equal to a millionth of their size.
inline bool approximately(float a, float b)
{
    constexpr float c_floor = 8 * std::numeric_limits<float>::min();
    return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), c_floor);
}

inline bool approximately(Vec3 a, Vec3 b)
{
    return approximately(a.x, b.x) && approximately(a.y, b.y) && approximately(a.z, b.z);
}

/// Exact membership.
template<class T> bool contains(const std::vector<T>& list, const T& value)
{
    return std::ranges::find(list, value) != list.end();
}

/// The first object of the list that still exists and stands within 0.00001 of the point.
inline Handle<Object> findAt(const std::vector<Handle<Object>>& objects, Vec3 point)
{
    for (const Handle<Object>& object : objects) {
        if (object && nearlyEqual(object->position(), point))
            return object;
    }
    return {};
}

}
