#pragma once

#include "platform/render/EdgeSmoother.h"
#include "platform/render/FlatBatch.h"
#include "platform/render/MeshPass.h"

namespace tv {

/// Draws the present run into the current GL context, which must outlive it. The order: each camera's solid models,
/// world canvases and see-through things; the screen canvases; whatever asked to be in front of the UI.
class Renderer {
public:
    /// `target` is the part of the framebuffer that shows the game's screen; it may be larger or smaller than that.
    void draw(const Rect& target, bool withAids = false);

private:
    enum class Pass { Scene, InFrontOfUi };

    void drawCamera(const Camera& camera);
    void drawInFrontOfUi(const Camera& camera, bool withAids);
    void collect(const Camera& camera, Pass pass);
    void drawBackground(const Camera& camera);
    void drawList(const Camera& camera, Pass pass);
    void drawCanvases(bool inWorld);
    void useViewport(const Rect& screenPixels) const;

    FlatBatch m_flat;
    MeshPass m_meshes;
    EdgeSmoother m_edges;
    DrawList m_list;
    Rect m_target;
};

}
