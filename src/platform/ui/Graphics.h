#pragma once

#include "platform/render/Drawables.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UiRect.h"

namespace tv {

class UiPainter;

/// Something drawn in its object's `UiRect`, after its parents and earlier siblings. Without a rectangle in the data
/// it gets one that fills its parent.
class UiGraphic : public Visual {
public:
    static void describe(Description<UiGraphic>& d);

    UiRect& rect() const { return *m_rect; }
    /// Fades a second colour that multiplies `color`, in real time. The alpha stays.
    void fadeTint(Color target, float duration);
    Color shownColor() const;
    /// Whether a press stops here. A graphic on an object with a button or a pointer listener always takes it.
    bool blocksInput() const { return m_blocksInput; }

    virtual void paint(UiPainter& painter) const = 0;

    Color color;

protected:
    void onAssembled() override;

private:
    Color fadedTint() const;

    Handle<UiRect> m_rect;
    bool m_blocksInput = false;
    Color m_tintFrom;
    Color m_tintTo;
    double m_tintStart = 0;
    float m_tintDuration = 0;
};

/// A sprite, or a plain rectangle without one.
class UiImage : public UiGraphic {
public:
    /// From the left, from the bottom, or clockwise from the top.
    enum class Fill { Horizontal, Vertical, Radial };

    static void describe(Description<UiImage>& d);

    float fillAmount() const { return m_fillAmount; }
    void setFillAmount(float amount) { m_fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0; }

    void paint(UiPainter& painter) const override;

    const Sprite* sprite = nullptr;

private:
    Fill m_fill = Fill::Horizontal;
    float m_fillAmount = 1;
    bool m_keepAspect = false;
};

/// UTF-8 text, wrapped at its rectangle's width, with <i> and </i> for italics. It shrinks rather than overflows.
class UiText : public UiGraphic {
public:
    static void describe(Description<UiText>& d);

    const std::string& text() const { return m_text; }
    void setText(std::string text) { m_text = std::move(text); }
    /// What the text needs at its full size and the rectangle's width.
    float preferredHeight() const { return preferredHeight(m_text); }
    /// What another text would need in its place.
    float preferredHeight(const std::string& text) const;

    void paint(UiPainter& painter) const override;

private:
    const TextLayout& layout() const;

    std::string m_text;
    float m_fontSize = 20;
    FontWeight m_weight = FontWeight::Bold;
    TextAlign m_align = TextAlign::Center;
    mutable TextLayout m_layout;
};

/// Rims the texts and images of its object while it is enabled.
class UiOutline : public Component {
public:
    static void describe(Description<UiOutline>& d);

    Color color = c_black;
    float width = 2;
};

/// Applies its `opacity` to every graphic on its object and below.
class UiGroup : public Visual { };

/// Keeps its rectangle as tall as a text needs, plus padding. An empty text needs no padding either, so that a panel
/// closes up while it has nothing to say.
class UiFitToText : public Component {
public:
    static void describe(Description<UiFitToText>& d);

    /// How tall it would make its rectangle for that text.
    float heightFor(const std::string& text) const;

private:
    void onAnimate() override;

    Handle<UiText> m_text;
    float m_padding = 0;
    float m_minHeight = 0;
};

}
