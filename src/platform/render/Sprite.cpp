/*
 * Reads an SVG's size and border from its opening tag, then turns the picture into premultiplied
 * pixels at the scale asked for. Loading keeps the path but not the text, so each rasterisation
 * reads the file again and can fail on its own. Both steps report a bad picture as a DataError
 * that names the file.
 */
#include "platform/render/Sprite.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <charconv>

namespace tv {

constexpr float c_largestSide = 4096;

// The name must follow a space or a newline, so width does not match inside stroke-width. A value
// of 24px gives 24, a missing attribute 0.
static float attributeOf(std::string_view tag, const std::string& name)
{
    float value = 0;
    for (const char* space : {" ", "\n"}) {
        const std::string opening = space + name + "=\"";
        if (const size_t at = tag.find(opening); at != tag.npos)
            std::from_chars(tag.data() + at + opening.size(), tag.data() + tag.size(), value);
    }
    return value;
}

void Sprite::load(const Data& source, Assets&)
{
    m_path = source.asText();
    const std::string text = readFile(m_path);
    // Without an <svg the clamp leaves the tag empty, hence a size of 0, which is rejected below.
    const size_t start = std::min(text.find("<svg"), text.size());
    const std::string tag = text.substr(start, text.find('>', start) - start);
    m_size = {attributeOf(tag, "width"), attributeOf(tag, "height")};
    m_border = attributeOf(tag, "data-border");
    if (!(m_size.x >= 1 && m_size.y >= 1))
        throw DataError(fmt::format("{}:1: expected an <svg> with a width and a height", m_path));
}

Bitmap Sprite::rasterise(float pixelsPerUnit) const
{
    // 512 by 256 units at 10 pixels each would be 5120 wide; the cap lowers the scale to 8, giving
    // 4096 by 2048.
    const Vec2 wanted = m_size * std::min(pixelsPerUnit, c_largestSide / std::max(m_size.x, m_size.y));
    const std::string text = readFile(m_path);
    SDL_RWops* stream = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    // Only the longer side is given, so that rounding the other cannot leave an empty strip.
    const bool wide = m_size.x >= m_size.y;
    const int side = std::max(1, static_cast<int>(std::lround(wide ? wanted.x : wanted.y)));
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, wide ? side : 0, wide ? 0 : side);
    SDL_RWclose(stream);
    if (!surface)
        throw DataError(fmt::format("{}:1: {}", m_path, IMG_GetError()));

    Bitmap bitmap {surface->w, surface->h, std::vector<uint8_t>(static_cast<size_t>(surface->w) * surface->h * 4)};
    uint8_t* out = bitmap.pixels.data();
    for (ptrdiff_t y = 0; y < surface->h; ++y) {
        const uint8_t* in = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x, in += 4, out += 4) {
            // Adding 127 rounds to the nearest: 201 at alpha 128 gives 101, where plain division
            // would give 100.
            for (int channel = 0; channel < 3; ++channel)
                out[channel] = static_cast<uint8_t>((in[channel] * in[3] + 127) / 255);
            out[3] = in[3];
        }
    }
    SDL_FreeSurface(surface);
    return bitmap;
}

}
