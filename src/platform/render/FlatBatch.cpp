/*
 * Collects triangles in clip space and draws them in runs that share a texture. A change of
 * texture sends off what has gathered, and the caller must end with flush() to see the last run.
 * Sprites get one texture for each pair of sprite and scale, made on first use or begun early by
 * prefetch(). Letters share one atlas, filled in rows and emptied when it is full. Blending and
 * depth state are left to the caller.
 */
#include "platform/render/FlatBatch.h"

#include "platform/render/Gl.h"
#include "platform/system/Log.h"

#include <utility>

namespace tv {

namespace {
    // Odd for the same reason as the sides from withOddSides().
    constexpr int c_atlasSide = 1023;

    constexpr const char* c_vertexShader = R"(
        layout(location = 0) in vec4 clip;
        layout(location = 1) in vec2 uv;
        layout(location = 2) in vec4 color;
        out vec2 vUv;
        out vec4 vColor;
        void main() { gl_Position = clip; vUv = uv; vColor = color; })";

    constexpr const char* c_fragmentShader = R"(
        uniform sampler2D picture;
        in vec2 vUv;
        in vec4 vColor;
        out vec4 result;
        void main() { result = texture(picture, vUv) * vColor; })";

    /// The software renderer compiles its shaders anew for sides that are powers of two, which stalls the first frame
    /// that has one. So every texture has odd sides, with its last row and column repeated.
    Bitmap withOddSides(const Bitmap& bitmap)
    {
        // A width of 64 becomes 65, 65 stays, and 1 becomes 3, because 1 is itself a power of two.
        // The bitmap must hold at least one pixel, as its last row and column are what gets
        // repeated.
        Bitmap padded {std::max(bitmap.width | 1, 3), std::max(bitmap.height | 1, 3), {}};
        padded.pixels.reserve(size_t {4} * padded.width * padded.height);
        const ptrdiff_t pitch = ptrdiff_t {4} * bitmap.width;
        for (int y = 0; y < padded.height; ++y) {
            const auto row = bitmap.pixels.begin() + std::min(y, bitmap.height - 1) * pitch;
            padded.pixels.insert(padded.pixels.end(), row, row + pitch);
            for (int x = bitmap.width; x < padded.width; ++x)
                padded.pixels.insert(padded.pixels.end(), row + pitch - 4, row + pitch);
        }
        return padded;
    }

    Bitmap rasteriseOrWhite(const Sprite* sprite, float pixelsPerUnit, std::future<Bitmap>& onItsWay)
    {
        try {
            // get() waits for a prefetch that is still running and rethrows its DataError here, so
            // both ways of rasterising fail alike. The white pixel then takes the picture's place
            // in the cache, and the error is not logged again every frame.
            if (sprite)
                return onItsWay.valid() ? onItsWay.get() : sprite->rasterise(pixelsPerUnit);
        } catch (const DataError& error) {
            logError("{}", error.what());
        }
        return {1, 1, {255, 255, 255, 255}};
    }
}

FlatBatch::FlatBatch()
    : m_program(gl::makeProgram(c_vertexShader, c_fragmentShader))
    , m_vertexArray(gl::makeVertexArray())
    , m_buffer(gl::makeBuffer())
    , m_glyphAtlas(gl::makeTexture())
{
    glBindVertexArray(m_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    gl::floatAttribute(0, 4, sizeof(Vertex), offsetof(Vertex, clip));
    gl::floatAttribute(1, 2, sizeof(Vertex), offsetof(Vertex, uv));
    gl::floatAttribute(2, 4, sizeof(Vertex), offsetof(Vertex, premultiplied));
    clearGlyphs();
}

Color FlatBatch::premultiply(Color color, bool additive)
{
    return {color.r * color.a, color.g * color.a, color.b * color.a, additive ? 0 : color.a};
}

FlatBatch::Texture FlatBatch::textureOf(const Sprite* sprite, float pixelsPerUnit)
{
    // Without a sprite the scale is always 1 in the key, so a single white texture serves every
    // scale.
    Picture& picture = m_pictures[{sprite, sprite ? pixelsPerUnit : 1}];
    if (picture.texture == 0) {
        const Bitmap exact = rasteriseOrWhite(sprite, pixelsPerUnit, picture.onItsWay);
        const Bitmap bitmap = withOddSides(exact);
        picture.texture = gl::makeTexture();
        // Callers give uv from 0 to 1 over the picture alone, and flush() scales it by this share:
        // a 64x32 picture in a 65x33 texture has (64/65, 32/33).
        m_usedShares[picture.texture] = Vec2(exact.width, exact.height) / Vec2(bitmap.width, bitmap.height);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
            bitmap.pixels.data());
    }
    return picture.texture;
}

void FlatBatch::prefetch(const Sprite& sprite, float pixelsPerUnit)
{
    // Only the rasterising runs on the other thread; the upload waits for textureOf() on the
    // thread that has the GL context. The sprite must outlive the task, which holds a plain
    // pointer to it.
    Picture& picture = m_pictures[{&sprite, pixelsPerUnit}];
    if (picture.texture == 0 && !picture.onItsWay.valid())
        picture.onItsWay = std::async(std::launch::async, &Sprite::rasterise, &sprite, pixelsPerUnit);
}

// Call flush() first if triangles are waiting, as they name textures that are deleted here.
// Clearing the map also waits for any prefetch still running, because a future from std::async
// blocks when it is destroyed. The glyph atlas stays.
void FlatBatch::dropTextures()
{
    for (const auto& [key, picture] : m_pictures)
        glDeleteTextures(1, &picture.texture);
    m_pictures.clear();
    m_usedShares.clear();
}

void FlatBatch::clearGlyphs()
{
    // Waiting triangles may still point at letters in the old atlas, so they must be drawn before
    // it is wiped.
    flush();
    m_glyphs.clear();
    m_shelfX = m_shelfY = m_shelfHeight = 0;
    const std::vector<uint8_t> blank(size_t {c_atlasSide} * c_atlasSide * 4);
    glBindTexture(GL_TEXTURE_2D, m_glyphAtlas);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, c_atlasSide, c_atlasSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, blank.data());
}

// The result holds until the atlas is next cleared, which any later call for a new letter may do.
// So add a letter's quad before asking for the next one.
FlatBatch::GlyphImage FlatBatch::glyph(Font& font, char32_t letter, int pixelSize, int outlinePixels)
{
    const std::tuple key {&font, letter, pixelSize, outlinePixels};
    if (const auto known = m_glyphs.find(key); known != m_glyphs.end())
        return known->second;

    const auto [bitmap, left, top] = font.render(letter, pixelSize, outlinePixels);
    // Letters without pixels, and those too large for the atlas, are remembered as an empty image,
    // so they are not rendered again.
    if (bitmap.pixels.empty() || std::max(bitmap.width, bitmap.height) >= c_atlasSide)
        return m_glyphs[key] = {};
    // At x 1000, a letter 30 wide would reach 1030, so it starts a new shelf, one pixel below the
    // tallest letter of the last. The gaps keep linear filtering from picking up a neighbour's
    // edge.
    if (m_shelfX + bitmap.width >= c_atlasSide) {
        m_shelfX = 0;
        m_shelfY += std::exchange(m_shelfHeight, 0) + 1;
    }
    if (m_shelfY + bitmap.height >= c_atlasSide)
        clearGlyphs();

    glBindTexture(GL_TEXTURE_2D, m_glyphAtlas);
    glTexSubImage2D(GL_TEXTURE_2D, 0, m_shelfX, m_shelfY, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
        bitmap.pixels.data());
    const Vec2 size {bitmap.width, bitmap.height};
    const Vec4 uv = Vec4(m_shelfX, m_shelfY, size) / float {c_atlasSide};
    m_shelfX += bitmap.width + 1;
    m_shelfHeight = std::max(m_shelfHeight, bitmap.height);
    // The box starts at the letter's lower edge: a top of 20 and a height of 24 put it 4 pixels
    // below the pen.
    return m_glyphs[key]
        = {{static_cast<float>(left), static_cast<float>(top) - size.y, size.x, size.y}, {uv.x, uv.y, uv.z, uv.w}};
}

void FlatBatch::addTriangle(Texture texture, const Vertex& a, const Vertex& b, const Vertex& c)
{
    // Must come before m_texture changes, as flush() draws the waiting triangles with the old one.
    if (texture != m_texture)
        flush();
    m_texture = texture;
    m_vertices.insert(m_vertices.end(), {a, b, c});
}

void FlatBatch::addQuad(Texture texture, const std::array<Vertex, 4>& corners)
{
    addTriangle(texture, corners[0], corners[1], corners[2]);
    addTriangle(texture, corners[0], corners[2], corners[3]);
}

void FlatBatch::flush()
{
    if (m_vertices.empty())
        return;
    // The atlas has no entry here, so glyph uv passes through unscaled. Scaling in place happens
    // once per vertex, since the list is cleared below.
    if (const auto used = m_usedShares.find(m_texture); used != m_usedShares.end()) {
        for (Vertex& vertex : m_vertices)
            vertex.uv *= used->second;
    }
    glUseProgram(m_program);
    glBindVertexArray(m_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_vertices.size() * sizeof(Vertex)), m_vertices.data(),
        GL_STREAM_DRAW);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_vertices.size()));
    m_vertices.clear();
}

}
