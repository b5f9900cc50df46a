#pragma once

#include "platform/data/Call.h"
#include "platform/ui/Graphics.h"

namespace tv {

/// Mix into a component to hear of clicks on its object's graphics and those below it. On a button it hears first,
/// and only while the button is interactable.
class ClickListener {
public:
    virtual void onClick() = 0;

protected:
    ~ClickListener() = default;
};

/// Mix into a component to hear of drags that start on its object's graphics and those below it, buttons included.
class DragListener {
public:
    /// In every frame in which the pointer moved, in pixels.
    virtual void onDrag(Vec2 delta) = 0;
    virtual void onDragBegin() = 0;
    virtual void onDragEnd() = 0;

protected:
    ~DragListener() = default;
};

/// Makes the graphics of its object and those below it pressable. They sink and darken while held.
class UiButton : public Component {
public:
    static void describe(Description<UiButton>& d);

    /// Runs the `onClick` calls, whether or not it is interactable.
    void click();
    const std::vector<Call>& calls() const { return m_onClick; }

    bool interactable = true;
    /// For all its graphics, while it is not interactable.
    Color disabledTint {0.62f, 0.62f, 0.66f};

private:
    std::vector<Call> m_onClick;
};

/// A bar that shows a value by stretching the `fill` rectangle, which is anchored to fill its parent.
class UiSlider : public Component {
public:
    static void describe(Description<UiSlider>& d);

    float value() const { return m_value; }
    void setValue(float value);
    void setRange(float minimum, float maximum);

private:
    void onCreate() override { setValue(m_value); }

    Handle<UiRect> m_fill;
    float m_minimum = 0;
    float m_maximum = 1;
    float m_value = 0;
};

/// Takes typed text while it is selected, and shows it in `label`.
class UiInputField : public Component, public ClickListener {
public:
    static void describe(Description<UiInputField>& d);

    const std::string& text() const { return m_text; }
    /// Runs the `onChange` calls.
    void setText(std::string text);

private:
    void onCreate() override { m_label->setText(m_text); }
    void onClick() override { }
    void onFrame() override;

    std::string m_text;
    Handle<UiText> m_label;
    std::vector<Call> m_onChange;
};

}
