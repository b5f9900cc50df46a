/*
 * Steps a 64-bit state and scrambles it into the bits that the other draws are made from.
 */
#include "platform/math/Random.h"

namespace tv {

uint64_t Random::next()
{
    uint64_t z = m_state += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

int Random::integer(int low, int high)
{
    if (high <= low)
        return low;
    // Widened first, since the span between two ints may not fit into an int.
    const auto count = static_cast<uint64_t>(int64_t {high} - low);
    return static_cast<int>(low + static_cast<int64_t>(next() % count));
}

float Random::value()
{
    // 24 bits fit a float exactly, and dividing by their largest value makes 1 reachable.
    constexpr float largest = (1 << 24) - 1;
    return static_cast<float>(next() >> 40) / largest;
}

Vec3 Random::insideUnitSphere()
{
    for (;;) {
        const Vec3 point {range(-1, 1), range(-1, 1), range(-1, 1)};
        if (dot(point, point) <= 1)
            return point;
    }
}

}
