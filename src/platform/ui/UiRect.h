#pragma once

#include "platform/render/Camera.h"

#include <optional>

namespace tv {

/// Gives its object a rectangle in the x/y plane, tied to its parent's. The object's local position is the pivot's
/// place, so moving a UI element is moving its object. Sizes are in UI units; y points up.
///
/// In data, `anchor` is a preset that sets the anchors and the pivot: Center (the default), Top, Bottom, Left, Right,
/// TopLeft, TopRight, BottomLeft, BottomRight, Fill, FillTop, FillBottom, FillLeft, FillRight, FillAcross.
/// `anchorMin`, `anchorMax` and `pivot` override it. `size` is added to the distance between the anchors.
class UiRect : public Component {
public:
    enum class Anchor {
        Center,
        Top,
        Bottom,
        Left,
        Right,
        TopLeft,
        TopRight,
        BottomLeft,
        BottomRight,
        Fill,
        FillTop,
        FillBottom,
        FillLeft,
        FillRight,
        FillAcross,
    };

    static void describe(Description<UiRect>& d);
    /// The object's rectangle; without one it gets one that fills its parent.
    static UiRect& ensureOn(Object& object);

    Vec2 anchorMin() const { return *m_anchorMin; }
    Vec2 anchorMax() const { return *m_anchorMax; }
    void setAnchorMax(Vec2 anchor);
    /// The `size` of the data.
    Vec2 sizeDelta() const { return m_size; }
    void setSizeDelta(Vec2 size);
    /// The `offset` of the data: from the anchors to the pivot.
    Vec2 anchoredPosition() const { return m_offset; }
    void setAnchoredPosition(Vec2 offset);

    Vec2 size() const;
    /// Around the pivot.
    Rect localRect() const;
    /// The pixels that it covers; empty outside a canvas.
    Rect screenRect() const;

protected:
    void onAssembled() override;
    void onReparented(bool keptWorldPlacement) override;

private:
    friend class Canvas;

    void resolveAnchors();
    Rect parentRect() const;
    Vec2 anchorPoint() const;
    void reshape(const std::function<void()>& change);

    Anchor m_anchor = Anchor::Center;
    std::optional<Vec2> m_anchorMin;
    std::optional<Vec2> m_anchorMax;
    std::optional<Vec2> m_pivot;
    Vec2 m_offset {0};
    Vec2 m_size {0};
    bool m_isRoot = false;
};

/// The root rectangle of a piece of UI. Screen canvases are the screen's size divided by `Screen::uiScale`: 480 x 720
/// units on the smallest screen and 387 x 860 on the tallest, so layouts must fit a width of 387.
class Canvas : public UiRect {
public:
    enum class Space {
        /// World units are screen pixels.
        Overlay,
        /// Stands `distance` before its camera and fills the view; an overlay for as long as it has no camera.
        Camera,
        /// Placed like any object, with its own `size`, and drawn with the world by the main camera.
        World,
    };

    static void describe(Description<Canvas>& d);

    Space space() const { return m_space; }
    /// Screen canvases are drawn, and take presses, by this order, over all world canvases.
    int order() const { return m_order; }
    /// Empty for an overlay.
    Handle<Camera> camera() const;
    void setCamera(Handle<Camera> camera);

    Vec2 toScreen(Vec3 worldPoint) const;
    /// Places a screen canvas; its camera calls this whenever it moves.
    void fitToView();

private:
    void onAssembled() override;
    void onReparented(bool) override { fitToView(); }

    Space m_space = Space::Overlay;
    Handle<Camera> m_camera;
    float m_distance = 10;
    int m_order = 0;
};

}
