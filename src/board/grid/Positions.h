#pragma once

#include "platform/math/Random.h"
#include "platform/scene/Object.h"

#include <limits>

// The board's ways of comparing points, beside `==` and `nearlyEqual`, and of looking through its lists.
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

/// Draws an entry and takes it out; the others keep their order.
template<class T> T takeAtRandom(std::vector<T>& list)
{
    const auto place = list.begin() + static_cast<std::ptrdiff_t>(dice().index(list.size()));
    T taken = *place;
    list.erase(place);
    return taken;
}

/// Membership within 0.00001.
inline bool containsNearly(const std::vector<Vec3>& points, Vec3 point)
{
    return std::ranges::any_of(points, [&](Vec3 entry) { return nearlyEqual(entry, point); });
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

/// The same with `approximately`.
inline Handle<Object> findApproximatelyAt(const std::vector<Handle<Object>>& objects, Vec3 point)
{
    const auto found = std::ranges::find_if(
        objects, [&](const Handle<Object>& object) { return object && approximately(object->position(), point); });
    return found == objects.end() ? nullptr : *found;
}

}
