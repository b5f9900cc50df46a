#pragma once

#include "platform/math/Math.h"

#include <cstdint>

namespace tv {

/// A seeded source that gives the same numbers on every platform.
class Random {
public:
    explicit Random(uint64_t seed)
        : m_state(seed)
    {
    }

    /// In [low, high); `low` when that is empty.
    int integer(int low, int high);
    /// An index into a container of that size.
    size_t index(size_t size) { return static_cast<size_t>(integer(0, static_cast<int>(size))); }
    /// In [0, 1], both ends included.
    float value();
    float range(float low, float high) { return blend(low, high, value()); }
    Vec3 insideUnitSphere();

private:
    uint64_t next();

    uint64_t m_state;
};

/// The source behind everything that decides play.
Random& dice();
/// A second source for what is only for show, so that looks never change an outcome.
Random& showDice();

}
