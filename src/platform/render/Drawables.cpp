/*
 * Keeps a run-wide list of the things that cameras draw, and turns each of them into entries in a
 * DrawList. A drawable enters the list when it is assembled, and all() hands the list out once
 * null handles are gone. For each kind, bounds() gives a world-space sphere and draw() adds the
 * shapes, so a change to the size or place of one usually needs the same in the other. Trails also
 * gather points in onLateFrame(), which their bounds() and draw() read.
 */
#include "platform/render/Drawables.h"

#include "platform/render/DrawList.h"
#include "platform/scene/Scene.h"

#include <glm/common.hpp>

namespace tv {

TV_COMPONENT(Visual, Component);
TV_COMPONENT(Drawable, Visual);
TV_COMPONENT(MeshRenderer, Drawable);
TV_COMPONENT(SpriteRenderer, Drawable);
TV_COMPONENT(LineRenderer, Drawable);
TV_COMPONENT(TrailRenderer, Drawable);
TV_COMPONENT(Light, Drawable);
TV_COMPONENT(Sky, Visual);

constexpr float c_trailPointSpacing = 0.02f;

static std::vector<Handle<Drawable>> s_drawables;

// Takes absolute values because a mirrored object has a negative scale: (-2, 1, 1) gives 2. The
// largest axis keeps a scaled radius from falling short when the scale is uneven.
static float largestScale(const Object& object)
{
    const Vec3 scale = glm::abs(object.scale());
    return std::max({scale.x, scale.y, scale.z});
}

void Visual::describe(Description<Visual>& d)
{
    d.field("material", &Visual::material);
    d.field("opacity", &Visual::opacity);
}

void Drawable::describe(Description<Drawable>& d) { d.field("sortingLayer", &Drawable::sortingLayer); }

// Returns the shared list itself, so assembling a drawable while looping over it can invalidate
// the loop.
const std::vector<Handle<Drawable>>& Drawable::all()
{
    std::erase(s_drawables, nullptr);
    return s_drawables;
}

// Purges only when the list is full, which spreads the cost over many additions. With 8 slots
// taken and 5 handles dead, 3 remain and reserve(6) changes nothing, so 5 slots are free again;
// with none dead, it grows to at least 16.
void Drawable::onAssembled()
{
    // A run that never draws would otherwise never drop the dead ones.
    if (s_drawables.size() == s_drawables.capacity())
        s_drawables.reserve(all().size() * 2);
    s_drawables.emplace_back(this);
}

void MeshRenderer::describe(Description<MeshRenderer>& d) { d.required("mesh", &MeshRenderer::mesh); }

Drawable::Bounds MeshRenderer::bounds() const
{
    if (!mesh)
        return {position(), 0};
    return {transformPoint(object().matrix(), mesh->center()), mesh->radius() * largestScale(object())};
}

void MeshRenderer::draw(DrawList& list) const
{
    if (mesh)
        list.addMesh(*mesh, object().matrix(), tint(), material);
}

void SpriteRenderer::describe(Description<SpriteRenderer>& d)
{
    d.required("sprite", &SpriteRenderer::sprite);
    d.field("color", &SpriteRenderer::color);
    d.field("size", &SpriteRenderer::m_size);
    d.field("facesCamera", &SpriteRenderer::m_facesCamera);
}

// Half the diagonal covers the picture whichever way it is turned: a size of (3, 4) at scale 1
// gives 2.5.
Drawable::Bounds SpriteRenderer::bounds() const { return {position(), length(m_size) / 2 * largestScale(object())}; }

void SpriteRenderer::draw(DrawList& list) const
{
    const Mat4& matrix = object().matrix();
    // A billboard does not take its directions from the object, so it gets one scale factor for
    // both sides. The flat quad takes its half sides from the matrix's x and z columns, which
    // carry the rotation and each axis's own scale.
    if (m_facesCamera)
        list.addBillboard(sprite, position(), m_size * largestScale(object()), 0, color * tint(), material);
    else
        list.addQuad(sprite, position(), Vec3(matrix[0]) * (m_size.x / 2), Vec3(matrix[2]) * (m_size.y / 2),
            color * tint(), material);
}

void LineRenderer::describe(Description<LineRenderer>& d)
{
    d.field("startPoint", &LineRenderer::startPoint);
    d.field("endPoint", &LineRenderer::endPoint);
    d.field("startWidth", &LineRenderer::startWidth);
    d.field("endWidth", &LineRenderer::endWidth);
    d.field("startColor", &LineRenderer::m_startColor);
    d.field("endColor", &LineRenderer::m_endColor);
}

Drawable::Bounds LineRenderer::bounds() const
{
    return {(startPoint + endPoint) / 2.0f, distance(startPoint, endPoint) / 2 + std::max(startWidth, endWidth)};
}

void LineRenderer::draw(DrawList& list) const
{
    const DrawList::RibbonPoint ends[]
        = {{startPoint, startWidth, m_startColor * tint()}, {endPoint, endWidth, m_endColor * tint()}};
    list.addRibbon(ends, material);
}

void TrailRenderer::describe(Description<TrailRenderer>& d)
{
    d.field("lifetime", &TrailRenderer::m_lifetime);
    d.field("width", &TrailRenderer::m_width);
}

void TrailRenderer::onAssembled()
{
    // Without the base call the trail would be missing from all().
    Drawable::onAssembled();
    m_points.push_front({position(), timing().time});
}

void TrailRenderer::onLateFrame()
{
    // New points enter at the front, so the oldest is at the back and the loop can stop at the
    // first one that is young enough.
    while (!m_points.empty() && timing().time - m_points.back().time > m_lifetime)
        m_points.pop_back();
    if (m_points.empty() || distance(m_points.front().position, position()) > c_trailPointSpacing)
        m_points.push_front({position(), timing().time});
}

Drawable::Bounds TrailRenderer::bounds() const
{
    float reach = 0;
    for (const Point& point : m_points)
        reach = std::max(reach, distance(point.position, position()));
    return {position(), reach + m_width};
}

void TrailRenderer::draw(DrawList& list) const
{
    std::vector<DrawList::RibbonPoint> ribbon;
    for (const Point& point : m_points) {
        // The share of its life that a point has left: with a lifetime of 0.25, a point of age 0.1
        // keeps 0.6 of its width and alpha.
        const float left = 1 - unblend(0, m_lifetime, static_cast<float>(timing().time - point.time));
        ribbon.push_back({point.position, m_width * left, tint() * c_white.withAlpha(left)});
    }
    list.addRibbon(ribbon, material);
}

void Light::describe(Description<Light>& d)
{
    d.field("kind", &Light::kind);
    d.field("color", &Light::color);
    d.field("intensity", &Light::intensity);
    d.field("range", &Light::range);
    d.field("skyAmbient", &Light::skyAmbient);
    d.field("groundAmbient", &Light::groundAmbient);
    d.field("flare", &Light::flare);
    d.field("flareSize", &Light::m_flareSize);
}

Drawable::Bounds Light::bounds() const { return {position(), kind == Kind::Sun ? INFINITY : range}; }

void Light::draw(DrawList& list) const
{
    list.addLight(*this);
    if (flare)
        list.addBillboard(
            flare, position(), Vec2(m_flareSize), 0, color.withAlpha(clamp01(intensity)), {.additive = true});
}

}
