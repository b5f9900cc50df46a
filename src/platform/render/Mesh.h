#pragma once

#include "platform/data/Assets.h"
#include "platform/math/Math.h"

namespace tv {

/// A model: a list of generated shapes merged into coloured triangles. docs/data.md describes the recipes.
class Mesh : public Asset {
public:
    static constexpr const char* c_folder = "models";

    struct Vertex {
        Vec3 position {0};
        Vec3 normal {0};
        Color color;
        /// 0 takes the light, 1 shows its own colour.
        float glow = 0;
    };

    const std::vector<Vertex>& vertices() const { return m_vertices; }
    /// The solid triangles come first, then those that are see-through.
    const std::vector<uint16_t>& indices() const { return m_indices; }
    size_t solidIndexCount() const { return m_solidIndexCount; }
    Vec3 center() const { return m_center; }
    float radius() const { return m_radius; }

private:
    void load(const Data& source, Assets& assets) override;

    std::vector<Vertex> m_vertices;
    std::vector<uint16_t> m_indices;
    size_t m_solidIndexCount = 0;
    Vec3 m_center {0};
    float m_radius = 0;
};

}
