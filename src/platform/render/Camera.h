#pragma once

#include "platform/scene/Object.h"

namespace tv {

class Canvas;

/// What a camera can see at one moment.
struct Frustum {
    Vec3 eye;
    Quat toView;
    Vec2 halfSize;
    /// How much further a sphere reaches across each slanted side than its radius.
    Vec2 slant;
    float near;
    float far;

    bool touches(Vec3 center, float radius) const
    {
        const Vec3 seen = toView * (center - eye);
        return seen.z + radius >= near && seen.z - radius <= far
            && std::abs(seen.x) <= seen.z * halfSize.x + radius * slant.x
            && std::abs(seen.y) <= seen.z * halfSize.y + radius * slant.y;
    }
};

/// A perspective view along its object's forward axis. Screen and viewport points carry the depth in z.
class Camera : public Component {
public:
    static void describe(Description<Camera>& d);

    /// The live camera marked `main`.
    static Handle<Camera> main();
    /// The live cameras in drawing order.
    static std::vector<Handle<Camera>> all();
    /// Whether anything that the object or its children draw is inside a live camera's frustum.
    static bool anySees(const Object& object);

    Vec3 worldToViewport(Vec3 point) const;
    Vec3 viewportToWorld(Vec3 point) const;
    Vec3 worldToScreen(Vec3 point) const { return viewportToScreen(worldToViewport(point)); }
    Vec3 screenToWorld(Vec3 point) const { return viewportToWorld(screenToViewport(point)); }
    Vec3 screenToViewport(Vec3 point) const;
    Vec3 viewportToScreen(Vec3 point) const;
    Ray viewportRay(Vec2 point) const;
    Ray screenRay(Vec2 point) const { return viewportRay(screenToViewport({point, 0})); }

    Frustum frustum() const;
    Rect pixelRect() const;
    /// Half the view's width and height at a depth of 1.
    Vec2 halfViewSize() const;
    Mat4 viewProjection() const;

    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// In shares of the screen.
    Rect viewport {0, 0, 1, 1};
    Color background = c_black;
    /// A camera that only carries canvases draws nothing itself.
    bool drawsWorld = true;

private:
    friend class Canvas;

    void onAssembled() override;
    void onPlacementChanged() override;

    bool m_main = false;
    int m_order = 0;
    float m_near = 0.5f;
    float m_far = 200;
    std::vector<Handle<Canvas>> m_canvases;
};

}
