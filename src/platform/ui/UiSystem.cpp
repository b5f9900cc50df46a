/*
 * Turns pointer input into presses, drags and clicks on the object tree of each live canvas. A
 * press hit-tests the canvases from the front one back, then climbs from the hit object to the
 * nearest ones that take clicks and drags. What it finds stays in the member handles, which later
 * frames read until a release or cancelPress ends the hold. Movement past a small threshold turns
 * the press into a drag, and from then on it can no longer become a click.
 */
#include "platform/ui/UiSystem.h"

#include "platform/input/Input.h"
#include "platform/system/Device.h"
#include "platform/ui/Widgets.h"

namespace tv {

namespace {
    constexpr float c_dragThresholdInches = 0.08f;

    // Returns the first live component of that listener type in component order, or an empty
    // handle, which callers also use as a plain yes or no.
    template<class Listener> Handle<Component> liveListenerOn(const Object& object)
    {
        for (const auto& component : object.components()) {
            if (component->isLive() && dynamic_cast<Listener*>(component.get()))
                return *component;
        }
        return {};
    }

    // A live button counts even while it is not interactable. The press then stops at that button
    // and click() drops it, instead of passing it to a clickable object further up.
    bool takesClicks(const Object& object)
    {
        return liveListenerOn<UiButton>(object) || liveListenerOn<ClickListener>(object);
    }

    // The search begins with the object itself. An empty handle, or a climb past the root, gives
    // an empty handle.
    Handle<Object> nearestAbove(Handle<Object> object, bool (*matches)(const Object&))
    {
        while (object && !matches(*object))
            object = object->parent();
        return object;
    }

    bool takesDrags(const Object& object) { return static_cast<bool>(liveListenerOn<DragListener>(object)); }

    Object* topmostAt(Object& object, const Canvas& canvas, Vec2 point, bool inButton)
    {
        // A nested canvas is left out with all below it, because hitTest visits every live canvas
        // on its own and in its own order.
        if (!object.isActive() || (&object != &canvas.object() && object.get<Canvas>()))
            return nullptr;
        inButton = inButton || takesClicks(object);
        // Children come before their parent and the last child before the first, so the first hit
        // found is the topmost one.
        for (size_t i = object.childCount(); i-- > 0;) {
            if (Object* hit = topmostAt(object.child(i), canvas, point, inButton))
                return hit;
        }
        const Handle<UiGraphic> graphic = object.get<UiGraphic>();
        // Below a button or click listener a graphic catches the point even if it does not block
        // input, since inButton is passed down. A drag listener has this effect just for the
        // graphic on its own object.
        const bool blocks = graphic && graphic->isLive() && (inButton || graphic->blocksInput() || takesDrags(object));
        return blocks && graphic->rect().screenRect().contains(point) ? &object : nullptr;
    }

    // The handle must come from liveListenerOn<DragListener>, as the reference cast throws for any
    // other component. An empty handle is fine: the drag goes on with nobody to tell.
    void tell(const Handle<Component>& listener, const std::function<void(DragListener&)>& news)
    {
        if (listener)
            listener->guarded([&] { news(dynamic_cast<DragListener&>(*listener)); });
    }

    void click(Object& object)
    {
        // A button that is not live or not interactable silences the click listeners beside it
        // too. An object without a button goes straight to its listeners.
        const Handle<UiButton> button = object.get<UiButton>();
        if (button && !(button->isLive() && button->interactable))
            return;
        // NOLINTNEXTLINE(modernize-loop-convert): a listener may add components
        for (size_t i = 0; i < object.components().size(); ++i) {
            Component& component = *object.components()[i];
            if (auto* listener = dynamic_cast<ClickListener*>(&component); listener && component.isLive())
                component.guarded([&] { listener->onClick(); });
        }
        if (button)
            button->click();
    }
}

std::vector<Handle<Canvas>> UiSystem::canvases() const
{
    std::vector<Handle<Canvas>> live;
    std::ranges::copy_if(
        m_canvases, std::back_inserter(live), [](const auto& canvas) { return canvas && canvas->isLive(); });
    // Pairs compare their first part first, so a world canvas of order 5 (false, 5) comes before
    // another canvas of order 0 (true, 0). Equal pairs keep their order in m_canvases.
    std::ranges::stable_sort(live, {},
        [](const auto& canvas) { return std::pair(canvas->space() != Canvas::Space::World, canvas->order()); });
    return live;
}

Handle<Object> UiSystem::hitTest(Vec2 point) const
{
    // Hidden panels wait beyond the screen's edge, where a press in a letterboxed window's margin would find them.
    if (!Rect {0, 0, screen().size().x, screen().size().y}.contains(point))
        return {};
    const std::vector<Handle<Canvas>> live = canvases();
    for (auto canvas = live.rbegin(); canvas != live.rend(); ++canvas) {
        if (Object* hit = topmostAt((*canvas)->object(), **canvas, point, false))
            return hit;
    }
    return {};
}

void UiSystem::handleInput()
{
    const Vec2 point = input().pointerPosition();
    // The release is tested apart from the press, so both within one frame still make a click.
    // Movement in the frame of the release is handled first and can still turn the press into a
    // drag.
    if (input().pointerPressed())
        press(point);
    else if (m_holding && input().pointerDelta() != Vec2(0))
        drag(point);
    if (m_holding && input().pointerReleased())
        release(point);
}

void UiSystem::press(Vec2 point)
{
    const Handle<Object> hit = hitTest(point);
    const Handle<Object> dragged = nearestAbove(hit, takesDrags);
    m_pressed = nearestAbove(hit, takesClicks);
    // Without a clickable object above it the hit object itself is selected, and a press beside
    // the UI clears the selection.
    m_selected = m_pressed ? m_pressed : hit;
    m_dragged = dragged ? liveListenerOn<DragListener>(*dragged) : nullptr;
    m_hasSelection = m_holding = static_cast<bool>(hit);
    m_pressPoint = point;
}

void UiSystem::drag(Vec2 point)
{
    if (!m_dragging) {
        // The threshold is in pixels here: at a density of 160 it is 0.08 * 160 = 12.8, so 12
        // pixels are still a press and 13 start a drag.
        if (distance(point, m_pressPoint) <= c_dragThresholdInches * screen().density.x)
            return;
        m_dragging = true;
        // With no pressed object left, release() will not click.
        m_pressed = nullptr;
        tell(m_dragged, &DragListener::onDragBegin);
    }
    // This also runs in the frame that began the drag. It reports that frame's movement alone, not
    // the distance covered below the threshold.
    tell(m_dragged, [](DragListener& listener) { listener.onDrag(input().pointerDelta()); });
}

void UiSystem::release(Vec2 point)
{
    // The copy is needed because cancelPress clears m_pressed. The hold is thus over before any
    // click listener runs.
    const Handle<Object> pressed = m_pressed;
    cancelPress();
    if (pressed && nearestAbove(hitTest(point), takesClicks) == pressed)
        click(*pressed);
}

void UiSystem::cancelPress()
{
    m_holding = false;
    m_pressed = nullptr;
    // The flag is cleared before the listener hears of it, so a listener that calls cancelPress
    // itself gets no second onDragEnd.
    if (std::exchange(m_dragging, false))
        tell(m_dragged, &DragListener::onDragEnd);
}

}
