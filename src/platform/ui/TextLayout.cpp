/*
 * Places the letters of a string, with its `<i>` tags taken out, in a box. Each letter's advance
 * is taken once as a share of the font size, so the constructor can try smaller and smaller sizes
 * with plain arithmetic, breaking the lines anew for each. Centred text is then evened out, and a
 * last walk over the lines gives every visible letter its pen. Measuring and rendering share one
 * open font per face, and each sets the size and outline it needs before it touches the font.
 */
#include "platform/ui/TextLayout.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include <unordered_map>
#include <utility>

namespace tv {

namespace {
    /// Measures are taken once, at this size, so that lines break in the same places on every screen.
    constexpr int c_measuringSize = 256;
    constexpr float c_shrinkStep = 0.94f;
    constexpr float c_smallestShare = 0.4f;
    /// A box need only hold the letters, not the leading above and below them.
    constexpr float c_spareLeading = 0.2f;

    class Face final : public Font {
    public:
        explicit Face(const std::string& path)
        {
            // SDL_ttf is started by the first face only. If that fails, the font stays null and
            // the check below reports it like a file that would not open.
            if (TTF_WasInit() || TTF_Init() == 0)
                m_font = TTF_OpenFont(path.c_str(), c_measuringSize);
            if (!m_font)
                throw DataError(fmt::format("{}: {}", path, TTF_GetError()));
            TTF_SetFontHinting(m_font, TTF_HINTING_LIGHT);
        }
        ~Face() override { TTF_CloseFont(m_font); }

        float advance(char32_t letter, char32_t next) override
        {
            // Kerning depends on the pair, so both letters form the key: 'A' before 'V' is 0x41 in
            // the upper half and 0x56 in the lower. An existing entry is left as it is.
            const auto [entry, isNew] = m_advances.emplace(uint64_t {letter} << 32 | next, 0);
            if (isNew) {
                // render() may have left another size or an outline on the shared font.
                use(c_measuringSize, 0);
                int width = 0;
                TTF_GlyphMetrics32(m_font, letter, nullptr, nullptr, nullptr, nullptr, &width);
                // A width of 140 with a kerning of -12 gives 128 / 256 = 0.5, which is 16 units at
                // font size 32.
                entry->second = static_cast<float>(width + TTF_GetFontKerningSizeGlyphs32(m_font, letter, next))
                    / c_measuringSize;
            }
            return entry->second;
        }

        Glyph render(char32_t letter, int pixelSize, int outlinePixels) override
        {
            use(pixelSize, outlinePixels);
            SDL_Surface* surface = TTF_RenderGlyph32_Blended(m_font, letter, {255, 255, 255, 255});
            if (!surface)
                return {};
            int leftBearing = 0;
            TTF_GlyphMetrics32(m_font, letter, &leftBearing, nullptr, nullptr, nullptr, nullptr);
            Glyph glyph = crop(*surface);
            // A letter that reaches left of the pen has a negative bearing, and its surface starts
            // there rather than at the pen. With ink from column 0, a bearing of -3 and an outline
            // of 2, left is -5.
            glyph.left += std::min(leftBearing, 0) - outlinePixels;
            glyph.top += TTF_FontAscent(m_font) - outlinePixels;
            SDL_FreeSurface(surface);
            return glyph;
        }

    private:
        void use(int pixelSize, int outlinePixels)
        {
            if (std::exchange(m_pixelSize, pixelSize) != pixelSize)
                TTF_SetFontSize(m_font, pixelSize);
            if (std::exchange(m_outlinePixels, outlinePixels) != outlinePixels)
                TTF_SetFontOutline(m_font, outlinePixels);
        }

        /// The inked part, placed relative to the surface's top left corner.
        static Glyph crop(const SDL_Surface& surface)
        {
            // Blended surfaces are white throughout and hold the shape in their alpha, the fourth
            // byte of a pixel on little-endian machines.
            const auto coverage = [&](ptrdiff_t x, ptrdiff_t y) {
                return static_cast<const uint8_t*>(surface.pixels)[y * surface.pitch + x * 4 + 3];
            };
            SDL_Rect ink {};
            for (int y = 0; y < surface.h; ++y) {
                for (int x = 0; x < surface.w; ++x) {
                    const SDL_Rect pixel {x, y, 1, 1};
                    // The union with an empty rectangle is the other one, so the first inked pixel
                    // replaces the zero start. A blank letter leaves it empty and gets a bitmap
                    // without pixels.
                    if (coverage(x, y) != 0)
                        SDL_UnionRect(&ink, &pixel, &ink);
                }
            }
            Glyph glyph {{ink.w, ink.h, {}}, ink.x, -ink.y};
            for (int y = ink.y; y < ink.y + ink.h; ++y) {
                // The coverage fills all four channels, which makes white already multiplied by
                // its alpha.
                for (int x = ink.x; x < ink.x + ink.w; ++x)
                    glyph.bitmap.pixels.insert(glyph.bitmap.pixels.end(), 4, coverage(x, y));
            }
            return glyph;
        }

        TTF_Font* m_font = nullptr;
        // Must match the size the constructor opens the font with, as use() passes on changes
        // only.
        int m_pixelSize = c_measuringSize;
        int m_outlinePixels = 0;
        std::unordered_map<uint64_t, float> m_advances;
    };

    struct Measured {
        char32_t code = 0;
        Font* font = nullptr;
        float advance = 0;
    };

    struct Line {
        size_t begin = 0;
        size_t end = 0;
        float width = 0;
    };

    // Decodes one UTF-8 sequence and removes it from the text, which must not be empty. For 0xC3
    // 0xA9 the lead gives size 2 and the bits 3, and 3 << 6 | 0x29 is 0xE9. A sequence cut off by
    // the end of the text takes only the bytes that are left.
    char32_t takeCodePoint(std::string_view& text)
    {
        const auto lead = static_cast<unsigned char>(text.front());
        const size_t size = std::min<size_t>(lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 1, text.size());
        char32_t code = size == 1 ? lead : lead & (0x7fu >> size);
        for (size_t i = 1; i < size; ++i)
            code = code << 6 | (static_cast<unsigned char>(text[i]) & 0x3fu);
        text.remove_prefix(size);
        return code;
    }

    std::vector<Measured> measure(std::string_view text, FontWeight weight)
    {
        std::vector<Measured> letters;
        bool italic = false;
        while (!text.empty()) {
            if (text.starts_with("<i>") || text.starts_with("</i>")) {
                italic = text[1] == 'i';
                text.remove_prefix(text.find('>') + 1);
            } else {
                letters.push_back({takeCodePoint(text), &Font::get(weight, italic)});
            }
        }
        // A second pass, because an advance needs the letter that follows. The last one is paired
        // with a space.
        for (size_t i = 0; i < letters.size(); ++i)
            letters[i].advance
                = letters[i].font->advance(letters[i].code, i + 1 < letters.size() ? letters[i + 1].code : ' ');
        return letters;
    }

    /// Widths are in shares of the font size. A word is never split: the caller shrinks the text instead.
    std::vector<Line> breakLines(const std::vector<Measured>& letters, float maxWidth)
    {
        // There is at least one line even for an empty text, so the callers can take the maximum
        // width.
        std::vector<Line> lines(1);
        float pen = 0;
        for (size_t i = 0; i < letters.size();) {
            if (letters[i].code == '\n') {
                ++i;
                lines.push_back({i, i, pen = 0});
                continue;
            }
            const size_t wordBegin = i;
            float wordWidth = 0;
            for (; i < letters.size() && letters[i].code != ' ' && letters[i].code != '\n'; ++i)
                wordWidth += letters[i].advance;
            // The first word of a line stays however wide it is; moving it down would only leave
            // an empty line behind.
            if (pen > 0 && pen + wordWidth > maxWidth)
                lines.push_back({wordBegin, wordBegin, pen = 0});
            lines.back().end = i;
            lines.back().width = pen += wordWidth;
            // Spaces move the pen after the width is stored, so they count only once another word
            // follows. With words of 2 and 3, a space of 0.25 and a limit of 5, the second word
            // wraps and the first line is 2 wide.
            for (; i < letters.size() && letters[i].code == ' '; ++i)
                pen += letters[i].advance;
        }
        return lines;
    }

    /// The narrowest lines that break the text into no more lines than `lines` holds, so that a centred text does
    /// not end on a lone word. The number of lines only grows as the width shrinks, so halving finds it.
    std::vector<Line> balanceLines(const std::vector<Measured>& letters, std::vector<Line> lines)
    {
        constexpr int c_halvings = 12;
        float fits = std::ranges::max(lines, {}, &Line::width).width;
        float tooNarrow = 0;
        for (int i = 0; i < c_halvings; ++i) {
            const float width = (fits + tooNarrow) / 2;
            std::vector<Line> tried = breakLines(letters, width);
            // Only a try that needs no extra line replaces the result, so it holds even if the
            // last halving was too narrow.
            if (tried.size() <= lines.size()) {
                fits = width;
                lines = std::move(tried);
            } else {
                tooNarrow = width;
            }
        }
        return lines;
    }

    /// How much of the free room lies to the left of the text, and how much above it.
    Vec2 slackShares(TextAlign align)
    {
        // In the order of TextAlign, whose values are the indices.
        constexpr Vec2 shares[] = {{0.5f, 0.5f}, {0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 0}, {0.5f, 1}};
        return shares[static_cast<int>(align)];
    }
}

Font& Font::get(FontWeight weight, bool italic)
{
    constexpr const char* names[3][2] = {{"Regular", "Italic"}, {"Bold", "BoldItalic"}, {"Black", "BlackItalic"}};
    // Faces are kept once loaded, so the plain pointers in the laid out letters stay valid. If
    // loading throws, the entry stays empty and the next call tries again.
    static std::unique_ptr<Face> faces[3][2];
    auto& face = faces[static_cast<int>(weight)][italic];
    if (!face)
        face = std::make_unique<Face>(
            fmt::format("{}/fonts/Lato-{}.ttf", assets().folders().generated, names[static_cast<int>(weight)][italic]));
    return *face;
}

TextLayout::TextLayout(std::string source, const TextStyle& wanted)
    : text(std::move(source))
    , style(wanted)
    , fontSize(std::max(wanted.fontSize, 1.0f))
{
    const std::vector<Measured> measured = measure(text, style.weight);
    std::vector<Line> lines;
    for (const float smallest = fontSize * c_smallestShare;; fontSize *= c_shrinkStep) {
        lines = breakLines(measured, style.box.x / fontSize);
        extent = fontSize
            * Vec2(
                std::ranges::max(lines, {}, &Line::width).width, static_cast<float>(lines.size()) * Font::c_lineHeight);
        // At size 30 two lines are 72 tall, and a box of 66 still holds them. The width fails only
        // when a single word is too wide.
        const bool fits
            = extent.x <= style.box.x && (style.box.y == 0 || extent.y - c_spareLeading * fontSize <= style.box.y);
        // Tested after the lines are laid out, so the smallest size is used even if the text
        // overflows. Fifteen steps of 0.94 end just below the limit, at 0.395 of the start.
        if (fits || fontSize <= smallest)
            break;
    }

    const Vec2 slack = slackShares(style.align);
    // Left or right aligned text keeps its ragged edge: evened out, it would only leave room unused.
    if (slack.x == 0.5f && lines.size() > 1) {
        lines = balanceLines(measured, std::move(lines));
        extent.x = fontSize * std::ranges::max(lines, {}, &Line::width).width;
    }
    // In a box 100 high, centred text 72 tall at size 30 has its first baseline at 100 - 14 - 28.8
    // = 57.2. With a height of 0 the free room is negative, and centred text straddles y = 0.
    float baseline = style.box.y - (style.box.y - extent.y) * slack.y - Font::c_ascent * fontSize;
    for (const Line& line : lines) {
        float pen = (style.box.x - line.width * fontSize) * slack.x;
        for (size_t i = line.begin; i < line.end; pen += measured[i++].advance * fontSize) {
            if (measured[i].code != ' ')
                letters.push_back({measured[i].code, measured[i].font, {pen, baseline}});
        }
        baseline -= Font::c_lineHeight * fontSize;
    }
}

}
