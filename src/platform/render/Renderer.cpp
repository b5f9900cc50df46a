/*
 * Draws a frame into a target rectangle: the world of each camera that shows it, then the screen
 * canvases, then what belongs in front of the UI. For each world or front pass, collect refills
 * the shared m_list with drawables in view and drawList turns it into GL calls. GL state carries
 * over from step to step, so the order of calls matters. Blending expects colours premultiplied by
 * alpha.
 */
#include "platform/render/Renderer.h"

#include "platform/render/Gl.h"
#include "platform/scene/World.h"
#include "platform/system/Device.h"
#include "platform/ui/UiPainter.h"
#include "platform/ui/UiSystem.h"

#include <glm/common.hpp>

#include <tuple>

namespace tv {

constexpr Color c_skyFloorShade {0.72f, 0.72f, 0.78f};

static void clearDepth()
{
    // glClear obeys the depth mask, which drawList leaves off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void Renderer::draw(const Rect& target, bool withAids)
{
    // Only a change of size drops the textures; a target that merely moves keeps them.
    if (std::exchange(m_target, target).size() != target.size()) {
        m_flat.dropTextures();
        // They are rasterised while the driver gets its shaders ready.
        for (const Handle<Canvas>& canvas : ui().canvases())
            UiPainter(m_flat, *canvas, target.size()).prefetchAll();
    }

    glFrontFace(GL_CW);
    // Equality must pass, or the background at the far plane would fail against the cleared depth
    // of 1.
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_TRUE);
    const Handle<Camera> main = Camera::main();
    const Color background = main ? main->background : c_black;
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    for (const Handle<Camera>& camera : Camera::all()) {
        if (camera->drawsWorld)
            drawCamera(*camera);
    }
    useViewport({0, 0, screen().size().x, screen().size().y});
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    drawCanvases(false);
    if (main)
        drawInFrontOfUi(*main, withAids);
}

// Maps screen pixels to target pixels. With a 1920x1080 screen and a 960x540 target at (100, 50),
// a rectangle at (960, 0) of 960x1080 lands at (580, 50) with size 480x540.
void Renderer::useViewport(const Rect& screenPixels) const
{
    const Vec2 scale = m_target.size() / screen().size();
    const glm::ivec2 low(glm::round(m_target.min() + screenPixels.min() * scale));
    const glm::ivec2 size(glm::round(screenPixels.size() * scale));
    glViewport(low.x, low.y, size.x, size.y);
}

void Renderer::drawCamera(const Camera& camera)
{
    useViewport(camera.pixelRect());
    // Another camera's world must not be hidden by depth left from the one before.
    if (&camera != Camera::main().get())
        clearDepth();
    collect(camera, Pass::Scene);
    drawList(camera, Pass::Scene);
}

void Renderer::drawBackground(const Camera& camera)
{
    Color top = camera.background.withAlpha(1);
    Color bottom = top;
    if (const Handle<Sky> sky = camera.object().get<Sky>(); sky && sky->isLive()) {
        const auto tint = sky->material.namedColors.find("_Tint");
        top = (tint == sky->material.namedColors.end() ? sky->material.color : tint->second).withAlpha(1);
        bottom = top * c_skyFloorShade;
    } else if (&camera == Camera::main().get()) {
        // Its colour came with the clear of the whole frame.
        return;
    }
    // These are clip-space corners: z equal to w puts the quad on the far plane, filling the
    // viewport.
    m_flat.addQuad(m_flat.textureOf(nullptr, 1),
        {{{{-1, -1, 1, 1}, {}, bottom}, {{-1, 1, 1, 1}, {}, top}, {{1, 1, 1, 1}, {}, top},
            {{1, -1, 1, 1}, {}, bottom}}});
    m_flat.flush();
}

void Renderer::collect(const Camera& camera, Pass pass)
{
    m_list.begin(camera);
    const Frustum frustum = camera.frustum();
    for (const Handle<Drawable>& handle : Drawable::all()) {
        const Drawable& drawable = *handle;
        // The two comparisons must agree: the front pass takes only the c_inFrontOfUi layer, the
        // scene pass everything else.
        if (!drawable.isLive() || (drawable.sortingLayer == Drawable::c_inFrontOfUi) != (pass == Pass::InFrontOfUi))
            continue;
        if (const Drawable::Bounds bounds = drawable.bounds(); frustum.touches(bounds.center, bounds.radius))
            drawable.draw(m_list);
    }
}

void Renderer::drawList(const Camera& camera, Pass pass)
{
    const Mat4 viewProjection = camera.viewProjection();
    m_meshes.setView(viewProjection, m_list.lights);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    m_meshes.drawSolid(m_list.meshes);

    // What follows is still tested against the solids but writes no depth, so see-through things
    // do not cut each other out.
    glDepthMask(GL_FALSE);
    // At the far plane and after the solids, so that only the part that shows is shaded.
    if (pass == Pass::Scene)
        drawBackground(camera);
    glEnable(GL_BLEND);
    // World canvases go with the main camera alone, over solids and sky but under see-through
    // models and quads.
    if (pass == Pass::Scene && &camera == Camera::main().get())
        drawCanvases(true);
    if (pass == Pass::Scene)
        m_edges.apply();
    m_meshes.drawSeeThrough(m_list.meshes);

    const float pixelsPerUnit = screen().uiScale() * m_target.width / screen().size().x;
    // Quads over the world come last; within a queue the greatest depth goes first, so nearer
    // quads blend over farther ones.
    std::ranges::stable_sort(m_list.quads, {},
        [](const DrawList::Quad& quad) { return std::tuple(quad.overWorld, quad.queue, -quad.depth); });
    bool depthTested = true;
    for (const DrawList::Quad& quad : m_list.quads) {
        // The sort puts these quads at the end, so the test is switched off once and stays off.
        // Those already batched must be flushed while it is still on.
        if (quad.overWorld && std::exchange(depthTested, false)) {
            m_flat.flush();
            glDisable(GL_DEPTH_TEST);
        }
        std::array<FlatBatch::Vertex, 4> corners;
        std::ranges::transform(quad.corners, corners.begin(), [&](const DrawList::Corner& corner) {
            return FlatBatch::Vertex {viewProjection * Vec4(corner.position, 1), corner.uv,
                FlatBatch::premultiply(corner.color, quad.additive)};
        });
        m_flat.addQuad(m_flat.textureOf(quad.sprite, pixelsPerUnit), corners);
    }
    m_flat.flush();
}

void Renderer::drawCanvases(bool inWorld)
{
    for (const Handle<Canvas>& canvas : ui().canvases()) {
        if ((canvas->space() == Canvas::Space::World) == inWorld)
            UiPainter(m_flat, *canvas, m_target.size()).paintAll();
    }
    m_flat.flush();
}

void Renderer::drawInFrontOfUi(const Camera& camera, bool withAids)
{
    collect(camera, Pass::InFrontOfUi);
    // Aids are added after collect, because collect begins the list anew.
    if (withAids)
        world().drawAids(m_list);
    if (m_list.meshes.empty() && m_list.quads.empty())
        return;
    useViewport(camera.pixelRect());
    // Without this, the world's depth could hide what should stand in front of the UI.
    clearDepth();
    drawList(camera, Pass::InFrontOfUi);
}

}
