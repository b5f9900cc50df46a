/*
 * Converts points between world, viewport and screen, and gives the frustum and matrix for
 * drawing. The conversions share halfViewSize() and the object's position and rotation, so they
 * stay each other's inverse. Cameras enter a common list when assembled, from which main(), all()
 * and anySees() pick the live ones.
 */
#include "platform/render/Camera.h"

#include "platform/render/Drawables.h"
#include "platform/scene/Scene.h"
#include "platform/system/Device.h"
#include "platform/ui/UiRect.h"

#include <glm/matrix.hpp>

namespace tv {

TV_COMPONENT(Camera, Component);

/// Keeps a point in the camera's own plane from dividing by zero.
constexpr float c_leastDepth = 1e-4f;

// In order of assembly. Handles of destroyed cameras stay until the next camera is assembled, so
// readers must check for null.
static std::vector<Handle<Camera>> s_cameras;

void Camera::describe(Description<Camera>& d)
{
    d.field("fieldOfView", &Camera::fieldOfView);
    d.field("viewport", &Camera::viewport);
    d.field("background", &Camera::background);
    d.field("drawsWorld", &Camera::drawsWorld);
    d.field("main", &Camera::m_main);
    d.field("order", &Camera::m_order);
    d.field("near", &Camera::m_near);
    d.field("far", &Camera::m_far);
}

void Camera::onAssembled()
{
    std::erase(s_cameras, nullptr);
    s_cameras.emplace_back(this);
    watchPlacement();
}

void Camera::onPlacementChanged()
{
    for (const Handle<Canvas>& canvas : m_canvases) {
        if (canvas)
            canvas->fitToView();
    }
}

// If several live cameras are marked, the one assembled first wins; if none is, the result is
// null.
Handle<Camera> Camera::main()
{
    const auto found = std::ranges::find_if(s_cameras, [](const auto& c) { return c && c->m_main && c->isLive(); });
    return found == s_cameras.end() ? nullptr : *found;
}

std::vector<Handle<Camera>> Camera::all()
{
    std::vector<Handle<Camera>> live;
    std::ranges::copy_if(s_cameras, std::back_inserter(live), [](const auto& c) { return c && c->isLive(); });
    // Stable, so cameras of equal order keep their order of assembly.
    std::ranges::stable_sort(live, {}, [](const auto& camera) { return camera->m_order; });
    return live;
}

bool Camera::anySees(const Object& object)
{
    const std::vector<Handle<Drawable>> drawables = object.getAllBelow<Drawable>();
    for (const Handle<Camera>& camera : all()) {
        for (const Handle<Drawable>& drawable : drawables) {
            const Drawable::Bounds bounds = drawable->bounds();
            if (drawable->isLive() && camera->drawsWorld && camera->frustum().touches(bounds.center, bounds.radius))
                return true;
        }
    }
    return false;
}

Frustum Camera::frustum() const
{
    // A side plane leans, so a sphere reaches hypot(half, 1) times its radius across it: at a half
    // size of 0.75 that is 1.25, and a radius of 2 reaches 2.5.
    const Vec2 half = halfViewSize();
    return {position(), inverseOf(object().rotation()), half, {std::hypot(half.x, 1), std::hypot(half.y, 1)}, m_near,
        m_far};
}

Rect Camera::pixelRect() const
{
    const Vec2 size = screen().size();
    return {viewport.x * size.x, viewport.y * size.y, viewport.width * size.x, viewport.height * size.y};
}

Vec2 Camera::halfViewSize() const
{
    const Rect pixels = pixelRect();
    // At 90 degrees the tangent is 1, so a 1600 by 800 view gives (2, 1). The pixel height must
    // not be 0.
    return std::tan(toRadians(fieldOfView) / 2) * Vec2(pixels.width / pixels.height, 1);
}

Vec3 Camera::worldToViewport(Vec3 point) const
{
    const Vec3 seen = inverseOf(object().rotation()) * (point - position());
    // Only the divisor is held off zero; the returned z is the true depth, negative behind the
    // camera. With a half size of 1, a point 1 to the right at depth 2 lands at 1 / 2 * 0.5 + 0.5
    // = 0.75.
    const float depth = std::abs(seen.z) < c_leastDepth ? c_leastDepth : seen.z;
    return {Vec2(seen) / (halfViewSize() * depth) * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::viewportToWorld(Vec3 point) const
{
    return position() + object().rotation() * (Vec3((Vec2(point) * 2.0f - 1.0f) * halfViewSize(), 1) * point.z);
}

Vec3 Camera::screenToViewport(Vec3 point) const
{
    return {(Vec2(point) - pixelRect().min()) / pixelRect().size(), point.z};
}

Vec3 Camera::viewportToScreen(Vec3 point) const
{
    return {pixelRect().min() + Vec2(point) * pixelRect().size(), point.z};
}

Ray Camera::viewportRay(Vec2 point) const { return {position(), normalized(viewportToWorld({point, 1}) - position())}; }

Mat4 Camera::viewProjection() const
{
    // Indices are column first. Depth goes into w, and after division by it the near plane lands
    // at -1 and the far plane at 1. The object's scale is left out.
    const Vec2 half = halfViewSize();
    Mat4 projection(0);
    projection[0][0] = 1 / half.x;
    projection[1][1] = 1 / half.y;
    projection[2][2] = (m_far + m_near) / (m_far - m_near);
    projection[2][3] = 1;
    projection[3][2] = -2 * m_far * m_near / (m_far - m_near);
    return projection * glm::inverse(composeMatrix(position(), object().rotation(), c_one));
}

}
