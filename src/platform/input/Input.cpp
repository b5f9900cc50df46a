/*
 * Gathers posted events in a queue and plays them, once a frame, into state that holds until the
 * next `beginFrame`. That call first clears what lasted one frame, then applies events in order
 * until one has to wait. The list of touches stays sorted by finger, which the lookups rely on.
 */
#include "platform/input/Input.h"

#include "platform/scene/Timing.h"
#include "platform/system/Device.h"

#include <utility>

namespace tv {

// Looks only at the first touch, which works because the list is sorted and as long as no finger
// is below 0.
Vec2 Input::pointerDelta() const
{
    return !m_touches.empty() && m_touches.front().finger == 0 ? m_touches.front().delta : Vec2(0);
}

void Input::post(InputEvent event) { m_queue.push_back({std::move(event), timing().frame}); }

void Input::cancelTouches()
{
    // A press still waiting in the queue would otherwise start a touch in the next frame.
    m_queue.clear();
    m_touches.clear();
}

void Input::beginFrame(float realFrameTime)
{
    m_pointerPressed = m_pointerReleased = m_escapePressed = false;
    m_wheel = 0;
    m_typedText.clear();
    std::erase_if(m_touches, [](const Touch& touch) { return touch.released; });
    for (Touch& touch : m_touches) {
        touch.delta = Vec2(0);
        // `applyTouch` takes a time of 0 to mean a press in this frame, so a frame time of 0 would
        // hold back the touch's events.
        touch.deltaTime = realFrameTime;
    }
    // An event that is refused stays at the front and holds back all behind it, which keeps their
    // order.
    while (!m_queue.empty() && apply(m_queue.front()))
        m_queue.pop_front();
}

bool Input::apply(const Posted& posted)
{
    const InputEvent& event = posted.event;
    switch (event.kind) {
    case InputEvent::Kind::Wheel:
        m_wheel += event.wheel;
        return true;
    case InputEvent::Kind::Escape:
        // A second Escape in the same frame waits, so that each one is seen.
        return !std::exchange(m_escapePressed, true);
    case InputEvent::Kind::Text:
        m_typedText += event.text;
        return true;
    case InputEvent::Kind::Backspace:
        m_typedText += '\b';
        return true;
    default:
        return applyTouch(posted);
    }
}

bool Input::applyTouch(const Posted& posted)
{
    const InputEvent& event = posted.event;
    // Finds the finger's touch, or else the place where inserting it keeps the list sorted.
    const auto touch = std::ranges::lower_bound(m_touches, event.finger, {}, &Touch::finger);
    const bool isPointer = event.finger == 0;

    if (touch == m_touches.end() || touch->finger != event.finger) {
        // A press on a bar beside the game's screen would reach what the screen does not show.
        const Rect shown {0, 0, screen().size().x, screen().size().y};
        // Moves and releases of a finger that is not listed are dropped, including the rest of a
        // touch that began on a bar.
        if (event.kind != InputEvent::Kind::Press || !shown.contains(event.position))
            return true;
        m_touches.insert(touch, {event.finger, event.position});
        if (isPointer) {
            m_pointerPressed = true;
            m_pointerPressMadeAfter = posted.madeAfter;
        }
    } else if (touch->released || touch->deltaTime == 0) {
        // For a press, move and release posted together, the press is taken now and the other two
        // in the next frame. A new press of that finger then waits one frame more.
        return false;
    } else {
        touch->delta += event.position - touch->position;
        touch->position = event.position;
        touch->released = event.kind == InputEvent::Kind::Release;
        m_pointerReleased |= isPointer && touch->released;
    }
    if (isPointer)
        m_pointerPosition = event.position;
    return true;
}

}
