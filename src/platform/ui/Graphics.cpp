/*
 * Works out the colour, area and text layout of UI graphics and hands them to a `UiPainter`. The
 * `describe` functions tie fields to their names in the data. Text layouts are cached between
 * paints, and `UiFitToText` measures its text anew to set a rectangle's height.
 */
#include "platform/ui/Graphics.h"

#include "platform/scene/Scene.h"
#include "platform/ui/UiPainter.h"

namespace tv {

TV_COMPONENT(UiGraphic, Visual);
TV_COMPONENT(UiImage, UiGraphic);
TV_COMPONENT(UiText, UiGraphic);
TV_COMPONENT(UiOutline, Component);
TV_COMPONENT(UiGroup, Visual);
TV_COMPONENT(UiFitToText, Component);

void UiGraphic::describe(Description<UiGraphic>& d)
{
    d.field("color", &UiGraphic::color);
    d.field("blocksInput", &UiGraphic::m_blocksInput);
    d.state("tint", &UiGraphic::m_tintTo);
}

void UiGraphic::onAssembled() { m_rect = UiRect::ensureOn(object()); }

Color UiGraphic::fadedTint() const
{
    // Real time lets a fade go on while the game's time scale is zero. A duration of zero returns
    // the target before the division.
    const auto elapsed = static_cast<float>(timing().realTime - m_tintStart);
    return elapsed >= m_tintDuration ? m_tintTo : blend(m_tintFrom, m_tintTo, elapsed / m_tintDuration);
}

void UiGraphic::fadeTint(Color target, float duration)
{
    // This must come first, as it reads the fields set below. Starting from the present tint keeps
    // an interrupted fade from jumping.
    m_tintFrom = fadedTint();
    m_tintTo = target;
    m_tintStart = timing().realTime;
    m_tintDuration = duration;
}

Color UiGraphic::shownColor() const { return color * material.color * fadedTint().withAlpha(opacity); }

void UiImage::describe(Description<UiImage>& d)
{
    d.field("sprite", &UiImage::sprite);
    d.field("fill", &UiImage::m_fill);
    d.field("fillAmount", &UiImage::m_fillAmount);
    d.field("keepAspect", &UiImage::m_keepAspect);
}

void UiImage::paint(UiPainter& painter) const
{
    Rect area = rect().localRect();
    if (m_keepAspect && sprite) {
        // A 50 x 50 sprite in an area of 200 x 100 has ratios 4 and 2, so it is drawn at 100 x 100
        // in the middle.
        const Vec2 room = area.size() / sprite->size();
        const Vec2 size = sprite->size() * std::min(room.x, room.y);
        area = {area.center().x - size.x / 2, area.center().y - size.y / 2, size.x, size.y};
    }
    if (m_fill == Fill::Radial && m_fillAmount < 1)
        return painter.pie(sprite, area, m_fillAmount, shownColor());
    // `area` stays whole and only `window` shrinks: an amount of 0.25 on a width of 200 leaves the
    // left 50.
    Rect window = area;
    (m_fill == Fill::Vertical ? window.height : window.width) *= m_fillAmount;
    painter.image(sprite, area, window, shownColor());
}

void UiText::describe(Description<UiText>& d)
{
    d.field("text", &UiText::m_text);
    d.field("fontSize", &UiText::m_fontSize);
    d.field("weight", &UiText::m_weight);
    d.field("align", &UiText::m_align);
}

const TextLayout& UiText::layout() const
{
    // The rectangle's size is part of the style, so a resize renews the cached layout just as a
    // new text does.
    const TextStyle style {m_fontSize, m_weight, m_align, rect().size()};
    if (m_layout.text != m_text || m_layout.style != style)
        m_layout = {m_text, style};
    return m_layout;
}

float UiText::preferredHeight(const std::string& text) const
{
    // The present height is left out, since `UiFitToText` uses the result to choose it.
    return TextLayout(text, {m_fontSize, m_weight, m_align, {rect().size().x, 0}}).extent.y;
}

void UiText::paint(UiPainter& painter) const { painter.text(layout(), rect().localRect().min(), shownColor()); }

void UiOutline::describe(Description<UiOutline>& d)
{
    d.field("color", &UiOutline::color);
    d.field("width", &UiOutline::width);
}

void UiFitToText::describe(Description<UiFitToText>& d)
{
    d.required("text", &UiFitToText::m_text);
    d.field("padding", &UiFitToText::m_padding);
    d.field("minHeight", &UiFitToText::m_minHeight);
}

float UiFitToText::heightFor(const std::string& text) const
{
    // With a text 40 tall, a padding of 10 and a minimum of 30 this gives 50; an empty text gives
    // 30.
    return std::max(m_minHeight, text.empty() ? 0 : m_text->preferredHeight(text) + m_padding);
}

void UiFitToText::onAnimate()
{
    UiRect& rect = UiRect::ensureOn(object());
    rect.setSizeDelta({rect.sizeDelta().x, heightFor(m_text->text())});
}

}
