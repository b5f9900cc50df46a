#pragma once

#include "platform/math/Math.h"

namespace tv {

template<class> class Description;

/// A cubic curve from `p0` to `p3`. The handles `p1` and `p2` are offsets from the start and from the end.
struct Bezier {
    static void describe(Description<Bezier>& d);

    Vec3 p0 = c_zero;
    Vec3 p1 = c_zero;
    Vec3 p2 = c_zero;
    Vec3 p3 = c_zero;

    /// Goes on beyond both ends.
    Vec3 GetPointAtTime(float t) const
    {
        const Vec3 C = 3.0f * p1;
        const Vec3 B = 3.0f * ((p3 + p2) - (p0 + p1)) - C;
        const Vec3 A = p3 - p0 - C - B;
        return ((A * t + B) * t + C) * t + p0;
    }
};

}
