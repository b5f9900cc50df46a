#pragma once

#include "platform/math/Curve.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

#include <deque>

namespace tv {

class DrawList;

/// Anything with a look, in the world or in the UI.
class Visual : public Component {
public:
    static void describe(Description<Visual>& d);

    Material material;
    /// Multiplies the alpha; an animator's `opacity` track drives it.
    float opacity = 1;
};

/// Something that cameras draw in the world.
class Drawable : public Visual {
public:
    static constexpr const char* c_inFrontOfUi = "InFrontOfUI";

    struct Bounds {
        Vec3 center {0};
        float radius = 0;
    };

    static void describe(Description<Drawable>& d);
    /// Every drawable of the run, live or not, oldest first.
    static const std::vector<Handle<Drawable>>& all();

    virtual Bounds bounds() const = 0;
    virtual void draw(DrawList& list) const = 0;

    /// Empty, or `c_inFrontOfUi` to be drawn over all canvases.
    std::string sortingLayer;

protected:
    void onAssembled() override;
    Color tint() const { return material.color.withAlpha(material.color.a * opacity); }
};

class MeshRenderer : public Drawable {
public:
    static void describe(Description<MeshRenderer>& d);

    Bounds bounds() const override;
    void draw(DrawList& list) const override;

    const Mesh* mesh = nullptr;
};

/// An unlit picture that lies flat in its object's x/z plane with its top toward +z, or faces the camera.
class SpriteRenderer : public Drawable {
public:
    static void describe(Description<SpriteRenderer>& d);

    Bounds bounds() const override;
    void draw(DrawList& list) const override;

    const Sprite* sprite = nullptr;
    Color color;

private:
    Vec2 m_size {1};
    bool m_facesCamera = false;
};

/// A ribbon between two world points, turned toward the camera.
class LineRenderer : public Drawable {
public:
    static void describe(Description<LineRenderer>& d);

    Bounds bounds() const override;
    void draw(DrawList& list) const override;

    Vec3 startPoint = c_zero;
    Vec3 endPoint = c_zero;
    float startWidth = 0.1f;
    float endWidth = 0.1f;

private:
    Color m_startColor;
    Color m_endColor;
};

/// A ribbon along the way that its object has just come, narrowing and fading with age.
class TrailRenderer : public Drawable {
public:
    static void describe(Description<TrailRenderer>& d);

    Bounds bounds() const override;
    void draw(DrawList& list) const override;

private:
    struct Point {
        Vec3 position {0};
        double time = 0;
    };

    void onAssembled() override;
    void onLateFrame() override;

    float m_lifetime = 0.25f;
    float m_width = 0.2f;
    std::deque<Point> m_points;
};

/// A sun shines along its object's forward axis and brings the ambient light; a point light reaches `range` around it.
class Light : public Drawable {
public:
    enum class Kind { Sun, Point };

    static void describe(Description<Light>& d);

    Bounds bounds() const override;
    void draw(DrawList& list) const override;

    Kind kind = Kind::Point;
    Color color;
    float intensity = 1;
    float range = 3;
    Color skyAmbient {0.5f, 0.52f, 0.6f};
    Color groundAmbient {0.32f, 0.28f, 0.3f};
    /// A glow drawn at the light.
    const Sprite* flare = nullptr;

private:
    float m_flareSize = 1;
};

/// On a camera's object: fills the background with a gradient in its material's "_Tint", darker toward the bottom.
class Sky : public Visual { };

}
