#pragma once

#include "platform/render/AidPainter.h"
#include "platform/render/Drawables.h"

#include <array>
#include <span>

namespace tv {

class Camera;

/// What one camera is to draw in one frame. It knows nothing of the graphics library.
class DrawList final : public AidPainter {
public:
    struct MeshInstance {
        const Mesh* mesh = nullptr;
        /// The top three rows of its matrix.
        std::array<Vec4, 3> rows {};
        Color color;
        float glow = 0;
        bool additive = false;
        int queue = 0;
        float depth = 0;
    };

    struct Corner {
        Vec3 position {0};
        Vec2 uv {0};
        Color color;
    };

    struct Quad {
        const Sprite* sprite = nullptr;
        std::array<Corner, 4> corners {};
        bool additive = false;
        bool overWorld = false;
        int queue = 0;
        float depth = 0;
    };

    struct RibbonPoint {
        Vec3 position {0};
        float width = 0;
        Color color;
    };

    /// Empties the list, keeping its memory.
    void begin(const Camera& camera);

    void addMesh(const Mesh& mesh, const Mat4& matrix, Color color, const Material& material);
    /// The quad spans `center` plus and minus each axis.
    void addQuad(const Sprite* sprite, Vec3 center, Vec3 across, Vec3 upward, Color color, const Material& material);
    void addBillboard(const Sprite* sprite, Vec3 center, Vec2 size, float angle, Color color, const Material& material);
    void addRibbon(std::span<const RibbonPoint> points, const Material& material);
    void addLight(const Light& light) { lights.push_back(&light); }

    void line(Vec3 from, Vec3 to, Color color) override;
    void box(Vec3 center, Vec3 size, Color color) override;
    void sphere(Vec3 center, float radius, Color color) override;

    std::vector<MeshInstance> meshes;
    std::vector<Quad> quads;
    std::vector<const Light*> lights;

private:
    float depthOf(Vec3 point) const { return dot(point - m_eye, m_forward); }

    Vec3 m_eye {0};
    Vec3 m_right = c_right;
    Vec3 m_up = c_up;
    Vec3 m_forward = c_forward;
};

}
