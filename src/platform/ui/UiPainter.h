#pragma once

#include "platform/render/FlatBatch.h"
#include "platform/ui/Graphics.h"

namespace tv {

class UiButton;

/// Paints one canvas for one frame. Graphics call back into it with rectangles in their own object's space.
class UiPainter {
public:
    UiPainter(FlatBatch& batch, const Canvas& canvas, Vec2 targetSize);

    void paintAll();
    /// Starts on the large pictures without painting anything.
    void prefetchAll();

    /// The part of the picture inside `window`; nine-sliced if the sprite has a border.
    void image(const Sprite* sprite, const Rect& rect, const Rect& window, Color color);
    /// That share of the picture, clockwise from the top.
    void pie(const Sprite* sprite, const Rect& rect, float share, Color color);
    void text(const TextLayout& layout, Vec2 origin, Color color);

private:
    /// What a graphic inherits from the buttons and groups above it.
    struct Look {
        Color tint;
        float sink = 0;
    };

    struct Entry {
        const UiGraphic* graphic = nullptr;
        Look look;
    };

    void gather(const Object& object, Look look, std::vector<Entry>& entries) const;
    void select(const Entry& entry);
    bool isOffScreen(const Rect& rect) const;
    Vec4 toClip(Vec2 point) const { return m_toClip * Vec4(point, 0, 1); }
    Vec2 toPixels(Vec4 clip) const { return (Vec2(clip) / clip.w + 1.0f) / 2.0f * m_targetSize; }
    FlatBatch::Vertex vertex(Vec2 point, Vec2 uv, Color color) const;
    float rasterScale(const Sprite* sprite, Vec2 size) const;
    void prefetchIfLarge(const UiGraphic& graphic);
    void slices(const Sprite* sprite, const Rect& rect, const Rect& window, Color color);
    void quad(FlatBatch::Texture texture, const Rect& rect, const Rect& uv, Color color);
    void letters(const TextLayout& layout, Vec2 origin, Color color, float outline);

    FlatBatch& m_batch;
    const Canvas& m_canvas;
    Vec2 m_targetSize;
    Mat4 m_worldToClip {1};
    float m_canvasPixelsPerUnit = 1;

    // The graphic that is being painted.
    const Entry* m_entry = nullptr;
    Mat4 m_toClip {1};
    Handle<UiOutline> m_outline;
    float m_pixelsPerUnit = 1;
    /// Neither turned nor scaled, so its corners can sit on whole pixels.
    bool m_snaps = false;
};

}
