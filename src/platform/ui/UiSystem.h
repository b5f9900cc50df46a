#pragma once

#include "platform/scene/Object.h"

namespace tv {

class Canvas;

/// Turns the pointer into selection, clicks and drags.
class UiSystem {
public:
    /// Whether the last press landed on the UI. It stays so until the next press, even if that element goes away.
    bool hasSelection() const { return m_hasSelection; }
    Handle<Object> selected() const { return m_selected; }
    /// The object with the button or listener that is being held down.
    Handle<Object> pressed() const { return m_pressed; }

    /// The topmost object that takes a press at that pixel.
    Handle<Object> hitTest(Vec2 point) const;
    /// The live canvases in drawing order.
    std::vector<Handle<Canvas>> canvases() const;

    void handleInput();
    /// Ends a press without a click.
    void cancelPress();

private:
    friend class Canvas;

    void press(Vec2 point);
    void drag(Vec2 point);
    void release(Vec2 point);

    std::vector<Handle<Canvas>> m_canvases;
    Handle<Object> m_selected;
    Handle<Object> m_pressed;
    Handle<Component> m_dragged;
    Vec2 m_pressPoint {0};
    bool m_hasSelection = false;
    bool m_holding = false;
    bool m_dragging = false;
};

UiSystem& ui();

}
