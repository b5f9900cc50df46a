#pragma once

#include "platform/render/Sprite.h"

namespace tv {

enum class FontWeight { Regular, Bold, Black };
enum class TextAlign { Center, Left, Right, Top, TopLeft, Bottom };

/// One face of the game's typeface. Measures are in shares of the font size and the same on every screen.
class Font {
public:
    static constexpr float c_lineHeight = 1.2f;
    static constexpr float c_ascent = 0.96f;

    struct Glyph {
        Bitmap bitmap;
        /// From the pen on the baseline to the bitmap's top left corner, y up.
        int left = 0;
        int top = 0;
    };

    static Font& get(FontWeight weight, bool italic);

    virtual ~Font() = default;
    virtual float advance(char32_t letter, char32_t next) = 0;
    virtual Glyph render(char32_t letter, int pixelSize, int outlinePixels) = 0;
};

struct TextStyle {
    float fontSize = 0;
    FontWeight weight = FontWeight::Bold;
    TextAlign align = TextAlign::Center;
    Vec2 box {0};

    bool operator==(const TextStyle&) const = default;
};

/// A text broken into lines and placed in a box whose bottom left corner is the origin.
struct TextLayout {
    struct Letter {
        char32_t code = 0;
        Font* font = nullptr;
        /// On the baseline.
        Vec2 pen {0};
    };

    TextLayout() = default;
    /// A box of height 0 is as tall as it needs to be.
    TextLayout(std::string source, const TextStyle& wanted);

    std::string text;
    TextStyle style;
    /// The size that fits.
    float fontSize = 0;
    Vec2 extent {0};
    std::vector<Letter> letters;
};

}
