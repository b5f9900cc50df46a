#pragma once

#include "platform/data/Assets.h"
#include "platform/math/Math.h"

namespace tv {

/// Premultiplied RGBA, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

/// An SVG picture, rasterised for the screen's size. Its root's `width` and `height` are its size in UI units.
/// `data-border="12"` on the root keeps a frame of that width unstretched (nine-slice). The rasteriser knows paths,
/// basic shapes, strokes, gradients, opacity and transforms, but no text, filters, masks, clip paths or <use>.
class Sprite : public Asset {
public:
    static constexpr const char* c_folder = "sprites";

    Vec2 size() const { return m_size; }
    float border() const { return m_border; }
    Bitmap rasterise(float pixelsPerUnit) const;

private:
    void load(const Data& source, Assets& assets) override;

    std::string m_path;
    Vec2 m_size {1};
    float m_border = 0;
};

}
