#pragma once

#include "platform/render/DrawList.h"

namespace tv {

/// Draws a list's models, lit per vertex, with one call for all copies of a model.
class MeshPass {
public:
    MeshPass();

    void setView(const Mat4& viewProjection, const std::vector<const Light*>& lights) const;
    /// Nearest first, so that what is hidden is not shaded.
    void drawSolid(const std::vector<DrawList::MeshInstance>& meshes);
    void drawSeeThrough(const std::vector<DrawList::MeshInstance>& meshes);

private:
    /// Some of a model's triangles in one place.
    struct Piece {
        const DrawList::MeshInstance* instance = nullptr;
        size_t firstIndex = 0;
        size_t indexCount = 0;
        /// Pieces are drawn by this, then model by model.
        std::pair<int, float> rank {};
    };

    struct InstanceData {
        std::array<Vec4, 3> rows;
        Color color;
        Vec2 glowAndCover;
    };

    void drawPieces();
    unsigned vertexArrayOf(const Mesh& mesh);

    unsigned m_program;
    unsigned m_instanceBuffer;
    std::map<const Mesh*, unsigned> m_vertexArrays;
    std::vector<Piece> m_pieces;
    std::vector<InstanceData> m_instances;
};

}
