/*
 * Works out the rectangles of UI objects from anchors that are fractions of the parent's
 * rectangle. Sizes are computed on demand by climbing to the root, but positions are stored in the
 * objects, so whatever changes a size has to go through reshape() to move the rectangles below
 * along. A canvas ends the climb: it takes its size from the screen or its data and scales itself
 * to its view. The anchors and the pivot are empty until resolveAnchors() has run, and everything
 * else reads them unchecked.
 */
#include "platform/ui/UiRect.h"

#include "platform/scene/Scene.h"
#include "platform/system/Device.h"
#include "platform/ui/UiSystem.h"

#include <glm/common.hpp>

namespace tv {

TV_COMPONENT(UiRect, Component);
TV_COMPONENT(Canvas, UiRect);

/// The lower and the upper anchor of each preset. Its pivot lies midway between them.
constexpr Vec4 c_anchorPresets[] = {{0.5f, 0.5f, 0.5f, 0.5f}, {0.5f, 1, 0.5f, 1}, {0.5f, 0, 0.5f, 0},
    {0, 0.5f, 0, 0.5f}, {1, 0.5f, 1, 0.5f}, {0, 1, 0, 1}, {1, 1, 1, 1}, {0, 0, 0, 0}, {1, 0, 1, 0}, {0, 0, 1, 1},
    {0, 1, 1, 1}, {0, 0, 1, 0}, {0, 0, 0, 1}, {1, 0, 1, 1}, {0, 0.5f, 1, 0.5f}};

void UiRect::describe(Description<UiRect>& d)
{
    d.field("anchor", &UiRect::m_anchor);
    d.field("anchorMin", &UiRect::m_anchorMin);
    d.field("anchorMax", &UiRect::m_anchorMax);
    d.field("pivot", &UiRect::m_pivot);
    d.field("offset", &UiRect::m_offset);
    d.field("size", &UiRect::m_size);
}

UiRect& UiRect::ensureOn(Object& object)
{
    if (const Handle<UiRect> existing = object.get<UiRect>())
        return *existing;
    auto filling = std::make_unique<UiRect>();
    // Set before the component is added, since resolveAnchors() reads the preset and leaves values
    // that are already there alone.
    filling->m_anchor = Anchor::Fill;
    return static_cast<UiRect&>(object.add(std::move(filling)));
}

void UiRect::resolveAnchors()
{
    const Vec4 preset = c_anchorPresets[static_cast<int>(m_anchor)];
    const Vec2 low {preset.x, preset.y};
    const Vec2 high {preset.z, preset.w};
    m_anchorMin = m_anchorMin.value_or(low);
    m_anchorMax = m_anchorMax.value_or(high);
    // The middle of the preset, even where the data overrides the anchors themselves.
    m_pivot = m_pivot.value_or((low + high) / 2.0f);
}

void UiRect::onAssembled()
{
    resolveAnchors();
    // A local position that the object already has counts as a further offset from the anchors.
    setAnchoredPosition(m_offset + Vec2(object().localPosition()));
}

void UiRect::onReparented(bool keptWorldPlacement)
{
    if (!keptWorldPlacement)
        setAnchoredPosition(m_offset);
}

Rect UiRect::parentRect() const
{
    const Handle<Object> parent = object().parent();
    const Handle<UiRect> frame = parent ? parent->getAbove<UiRect>() : nullptr;
    return frame && !m_isRoot ? frame->localRect() : Rect();
}

Vec2 UiRect::anchorPoint() const
{
    const Rect parent = parentRect();
    // With anchors at 0 and 0.5 in a parent from -100 to 100, a pivot of 0 gives -100 and a pivot
    // of 0.5 gives -50.
    return parent.min() + parent.size() * glm::mix(anchorMin(), anchorMax(), *m_pivot);
}

void UiRect::setAnchoredPosition(Vec2 offset)
{
    m_offset = offset;
    object().setLocalPosition({anchorPoint() + offset, object().localPosition().z});
}

Vec2 UiRect::size() const
{
    // Between spread anchors the size is a difference: -20 across a parent of 300 gives 280.
    // Anchors that coincide need no climb.
    return anchorMin() == anchorMax() ? m_size : parentRect().size() * (anchorMax() - anchorMin()) + m_size;
}

Rect UiRect::localRect() const
{
    const Vec2 extent = size();
    return {-m_pivot->x * extent.x, -m_pivot->y * extent.y, extent.x, extent.y};
}

// Anchor points are noted before the change and compared after it. Only the difference is added,
// so an object that was moved away from its offset keeps that displacement. If a centred parent
// grows from 200 to 300, a child at its right edge moves by 50.
void UiRect::reshape(const std::function<void()>& change)
{
    std::vector<std::pair<Handle<UiRect>, Vec2>> offsets;
    for (const Handle<UiRect>& rect : object().getAllBelow<UiRect>())
        offsets.emplace_back(rect, rect->anchorPoint());
    change();
    for (const auto& [rect, oldAnchor] : offsets) {
        if (const Vec2 shift = rect->anchorPoint() - oldAnchor; shift != Vec2(0))
            rect->object().setLocalPosition(rect->object().localPosition() + Vec3(shift, 0));
    }
}

void UiRect::setAnchorMax(Vec2 anchor)
{
    reshape([&] { m_anchorMax = anchor; });
}

void UiRect::setSizeDelta(Vec2 size)
{
    if (size != m_size)
        reshape([&] { m_size = size; });
}

Rect UiRect::screenRect() const
{
    const Handle<Canvas> canvas = object().getAbove<Canvas>();
    if (!canvas)
        return {};
    const Rect local = localRect();
    Vec2 low(INFINITY);
    Vec2 high(-INFINITY);
    // All four corners, because a turned rectangle may have its extremes at any of them.
    for (const Vec2 corner : {local.min(), local.max(), Vec2(local.x, local.max().y), Vec2(local.max().x, local.y)}) {
        const Vec2 pixel = canvas->toScreen(transformPoint(object().matrix(), {corner, 0}));
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void Canvas::describe(Description<Canvas>& d)
{
    d.field("space", &Canvas::m_space);
    d.field("camera", &Canvas::m_camera);
    d.field("distance", &Canvas::m_distance);
    d.field("order", &Canvas::m_order);
}

void Canvas::onAssembled()
{
    // Comes first, as it makes parentRect() stop here even if the canvas lies below another
    // rectangle.
    m_isRoot = true;
    resolveAnchors();
    if (m_space != Space::World)
        m_size = screen().size() / screen().uiScale();
    // Handles of canvases that are gone compare equal to null and are dropped whenever a new one
    // joins.
    std::erase(ui().m_canvases, nullptr);
    ui().m_canvases.emplace_back(this);
    // Has to follow the size, by which fitToView() divides. Setting the same camera again leaves
    // it listed once.
    setCamera(m_camera);
}

Handle<Camera> Canvas::camera() const
{
    if (m_space == Space::World)
        return Camera::main();
    return m_space == Space::Camera ? m_camera : nullptr;
}

void Canvas::setCamera(Handle<Camera> newCamera)
{
    if (m_camera)
        std::erase(m_camera->m_canvases, Handle(this));
    m_camera = newCamera;
    // Below its camera it comes along by itself.
    if (m_camera && !object().isBelow(m_camera->object()))
        m_camera->m_canvases.emplace_back(this);
    fitToView();
}

void Canvas::fitToView()
{
    if (m_space == Space::World)
        return;
    const Handle<Camera> view = camera();
    // Before a camera, the height of the view at that distance is spread over the canvas: 10 world
    // units over 720 give about 0.014.
    const float scale = view ? 2 * m_distance * view->halfViewSize().y / size().y : screen().uiScale();
    const Handle<Object> parent = object().parent();
    // The scale is set locally, so the parent's is divided out, unless it is 0.
    const float parentScale = parent && parent->scale().x != 0 ? parent->scale().x : 1;
    object().setLocalScale(Vec3(scale / parentScale));
    object().setRotation(view ? view->object().rotation() : c_unrotated);
    object().setPosition(
        view ? view->position() + view->object().forward() * m_distance : Vec3(screen().size() / 2.0f, 0));
}

Vec2 Canvas::toScreen(Vec3 worldPoint) const
{
    const Handle<Camera> view = camera();
    return view ? view->worldToScreen(worldPoint) : worldPoint;
}

}
