#pragma once

#include "platform/math/Math.h"

namespace tv {

/// Softens the stair steps of solid models by blurring along their edges. On a software renderer this costs a fraction
/// of multisampling, and it leaves text and pictures untouched.
class EdgeSmoother {
public:
    EdgeSmoother();

    /// Works on the present viewport, wherever the depth buffer shows a model.
    void apply();

private:
    unsigned m_program;
    unsigned m_vertexArray;
    unsigned m_copy;
    glm::ivec2 m_copySize {0};
};

}
