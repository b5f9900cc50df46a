/*
 * Blurs the picture already in the viewport along its edges, in place. apply() copies the viewport
 * into a texture, then draws one triangle over the same area that reads from the copy while it
 * overwrites the original. It needs depth testing on and the models' depths still in the buffer.
 */
#include "platform/render/EdgeSmoother.h"

#include "platform/render/Gl.h"

#include <glm/common.hpp>

namespace tv {

namespace {
    // One triangle that covers the viewport, at the far plane.
    constexpr const char* c_vertexShader = R"(
        void main() { gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 1, 1); })";

    // `along` runs at right angles to the steepest change in brightness. A vertical edge of
    // contrast 1 gives (0, 2), then about (0, 100), which is clamped to 3.5 and ends as 1.26
    // pixels each way. An even patch gives 0, so its pixel keeps its colour; the 0.02 prevents 0 /
    // 0 there.
    constexpr const char* c_fragmentShader = R"(
        uniform sampler2D picture;
        uniform vec4 area; // the viewport's corner, then the centre of its last pixel
        uniform vec2 texel;
        out vec4 result;
        vec2 here;
        vec3 at(vec2 offset) { return textureLod(picture, min(here + offset, area.zw) * texel, 0.0).rgb; }
        float brightness(vec2 offset) { return dot(at(offset), vec3(0.3, 0.55, 0.15)); }
        void main() {
            here = gl_FragCoord.xy - area.xy;
            float rising = brightness(vec2(0.5, 0.5)) - brightness(vec2(-0.5, -0.5));
            float falling = brightness(vec2(0.5, -0.5)) - brightness(vec2(-0.5, 0.5));
            vec2 along = vec2(falling - rising, falling + rising);
            // The nearer an edge lies to an axis, the longer its steps, and the further the blur must reach.
            along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.02), -3.5, 3.5) * 0.36;
            result = vec4((at(along) + at(-along)) * 0.5, 1);
        })";
}

EdgeSmoother::EdgeSmoother()
    : m_program(gl::makeProgram(c_vertexShader, c_fragmentShader))
    , m_vertexArray(gl::makeVertexArray())
    , m_copy(gl::makeTexture())
{
}

void EdgeSmoother::apply()
{
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    const glm::ivec2 size {viewport[2], viewport[3]};
    glBindTexture(GL_TEXTURE_2D, m_copy);
    // The copy only grows, so viewports of different sizes can take turns without new storage each
    // time.
    if (glm::max(size, m_copySize) != m_copySize) {
        m_copySize = glm::max(size, m_copySize);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, m_copySize.x, m_copySize.y, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
    }
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, viewport[0], viewport[1], size.x, size.y);

    // The copy can be larger than the viewport, so sampling must stop at the last copied pixel's
    // centre, or leftovers of earlier pictures would bleed in.
    const Vec4 area {viewport[0], viewport[1], Vec2(size) - 0.5f};
    const Vec2 texel = 1.0f / Vec2(m_copySize);
    glUseProgram(m_program);
    glUniform4fv(glGetUniformLocation(m_program, "area"), 1, &area.x);
    glUniform2fv(glGetUniformLocation(m_program, "texel"), 1, &texel.x);
    glBindVertexArray(m_vertexArray);
    glDisable(GL_BLEND);
    // The triangle has depth 1, so this passes only where something nearer was drawn and leaves
    // the empty background alone.
    glDepthFunc(GL_GREATER);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_BLEND);
}

}
