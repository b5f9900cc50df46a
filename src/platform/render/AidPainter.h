#pragma once

#include "platform/math/Math.h"

namespace tv {

/// Paints the level designer's markers, which only `screenshot FILE aids` shows.
class AidPainter {
public:
    virtual void line(Vec3 from, Vec3 to, Color color) = 0;
    virtual void box(Vec3 center, Vec3 size, Color color) = 0;
    virtual void sphere(Vec3 center, float radius, Color color) = 0;

protected:
    ~AidPainter() = default;
};

}
