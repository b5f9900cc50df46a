#pragma once

#include "platform/ui/TextLayout.h"

#include <array>
#include <future>

namespace tv {

/// Draws unlit, textured triangles, as few calls as their textures allow, and keeps those textures.
/// Everything is premultiplied, so adding light is a colour with alpha 0 and needs no other blend state.
class FlatBatch {
public:
    using Texture = unsigned;

    struct Vertex {
        Vec4 clip {0};
        Vec2 uv {0};
        Color premultiplied;
    };

    struct GlyphImage {
        /// In pixels from the pen.
        Rect box;
        /// From the top left of the texture.
        Rect uv;
    };

    FlatBatch();

    static Color premultiply(Color color, bool additive = false);

    /// Without a sprite, a texture that is white all over.
    Texture textureOf(const Sprite* sprite, float pixelsPerUnit);
    /// Starts rasterising on another thread, so that the picture is ready when it comes into view.
    void prefetch(const Sprite& sprite, float pixelsPerUnit);
    Texture glyphTexture() const { return m_glyphAtlas; }
    GlyphImage glyph(Font& font, char32_t letter, int pixelSize, int outlinePixels);

    void addTriangle(Texture texture, const Vertex& a, const Vertex& b, const Vertex& c);
    void addQuad(Texture texture, const std::array<Vertex, 4>& corners);
    void flush();
    void dropTextures();

private:
    struct Picture {
        Texture texture = 0;
        std::future<Bitmap> onItsWay;
    };

    void clearGlyphs();

    unsigned m_program;
    unsigned m_vertexArray;
    unsigned m_buffer;
    std::vector<Vertex> m_vertices;
    Texture m_texture = 0;

    std::map<std::pair<const Sprite*, float>, Picture> m_pictures;
    /// How much of each picture's texture is the picture, and not padding.
    std::map<Texture, Vec2> m_usedShares;
    Texture m_glyphAtlas = 0;
    std::map<std::tuple<Font*, char32_t, int, int>, GlyphImage> m_glyphs;
    int m_shelfX = 0;
    int m_shelfY = 0;
    int m_shelfHeight = 0;
};

}
