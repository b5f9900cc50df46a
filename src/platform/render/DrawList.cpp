/*
 * Gathers meshes, quads and lights for one camera as plain data. begin() must come first, because
 * depths, billboards, ribbons and markers use the eye and axes it stores. Billboards, ribbons and
 * the marker shapes all end up as quads.
 */
#include "platform/render/DrawList.h"

#include "platform/render/Camera.h"

#include <glm/matrix.hpp>

namespace tv {

constexpr float c_aidLineWidth = 0.04f;

void DrawList::begin(const Camera& camera)
{
    meshes.clear();
    quads.clear();
    lights.clear();
    m_eye = camera.position();
    m_right = camera.object().right();
    m_forward = camera.object().forward();
    m_up = cross(m_forward, m_right);
}

// The list keeps a pointer to the mesh, which must outlive it. Transposing turns glm's columns
// into rows; the fourth, constant for an affine matrix, is dropped. Fully transparent meshes are
// skipped.
void DrawList::addMesh(const Mesh& mesh, const Mat4& matrix, Color color, const Material& material)
{
    const Mat4 rows = glm::transpose(matrix);
    if (color.a > 0) {
        meshes.push_back({&mesh, {rows[0], rows[1], rows[2]}, color, material.unlit ? 1.0f : 0.0f, material.additive,
            material.queue, depthOf(Vec3(matrix[3]))});
    }
}

void DrawList::addQuad(
    const Sprite* sprite, Vec3 center, Vec3 across, Vec3 upward, Color color, const Material& material)
{
    if (color.a <= 0)
        return;
    // The corners run round the quad from the lower left, with v = 0 at the upper edge.
    const std::array corners {Corner {center - across - upward, {0, 1}, color},
        Corner {center - across + upward, {0, 0}, color}, Corner {center + across + upward, {1, 0}, color},
        Corner {center + across - upward, {1, 1}, color}};
    quads.push_back({sprite, corners, material.additive, material.overWorld, material.queue, depthOf(center)});
}

void DrawList::addBillboard(
    const Sprite* sprite, Vec3 center, Vec2 size, float angle, Color color, const Material& material)
{
    // Halved because addQuad() reaches out to both sides of the centre.
    const float cosine = std::cos(toRadians(angle)) / 2;
    const float sine = std::sin(toRadians(angle)) / 2;
    addQuad(sprite, center, (m_right * cosine + m_up * sine) * size.x, (m_up * cosine - m_right * sine) * size.y, color,
        material);
}

void DrawList::addRibbon(std::span<const RibbonPoint> points, const Material& material)
{
    const auto edgeAt = [&](size_t i) {
        const RibbonPoint& point = points[i];
        // The direction runs from the previous point to the next, so neighbouring segments share
        // an edge. Both indices are clamped at the ends, where i - 1 would wrap below 0.
        const Vec3 along
            = points[std::min(i + 1, points.size() - 1)].position - points[std::max<size_t>(i, 1) - 1].position;
        const Vec3 side = normalized(cross(along, point.position - m_eye)) * (point.width / 2);
        const float u = static_cast<float>(i) / static_cast<float>(points.size() - 1);
        return std::pair(
            Corner {point.position - side, {u, 0}, point.color}, Corner {point.position + side, {u, 1}, point.color});
    };
    // Fewer than two points add nothing, which also keeps edgeAt() from dividing by 0. Three
    // points get u = 0, 0.5 and 1.
    for (size_t i = 1; i < points.size(); ++i) {
        const auto [a, b] = edgeAt(i - 1);
        const auto [d, c] = edgeAt(i);
        quads.push_back({material.texture, {a, b, c, d}, material.additive, material.overWorld, material.queue,
            depthOf(points[0].position)});
    }
}

void DrawList::line(Vec3 from, Vec3 to, Color color)
{
    addRibbon(std::array {RibbonPoint {from, c_aidLineWidth, color}, RibbonPoint {to, c_aidLineWidth, color}}, {});
}

void DrawList::box(Vec3 center, Vec3 size, Color color)
{
    // Each column is half an edge: for axis 0 the face sits half the width along x and spans y and
    // z.
    const Mat4 axes = composeMatrix(c_zero, c_unrotated, size / 2.0f);
    for (int axis = 0; axis < 3; ++axis)
        addQuad(nullptr, center + Vec3(axes[axis]), Vec3(axes[(axis + 1) % 3]), Vec3(axes[(axis + 2) % 3]), color, {});
}

// Draws the outline as a circle facing the camera, in 24 chords of 15 degrees; the last ends at
// 360, where the first began.
void DrawList::sphere(Vec3 center, float radius, Color color)
{
    constexpr int segments = 24;
    const auto rim = [&](int i) { return center + rotationAbout(m_forward, 360.0f * i / segments) * m_right * radius; };
    for (int i = 0; i < segments; ++i)
        line(rim(i), rim(i + 1), color);
}

}
