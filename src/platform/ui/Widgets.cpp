/*
 * Keeps the state of buttons, sliders and input fields and passes changes on to their graphics and
 * to the calls set in the data. UiSystem drives them from outside: it clicks the buttons and names
 * the selected object, whose input field then takes the typed text.
 */
#include "platform/ui/Widgets.h"

#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiSystem.h"

namespace tv {

TV_COMPONENT(UiButton, Component);
TV_COMPONENT(UiSlider, Component);
TV_COMPONENT(UiInputField, Component);

void UiButton::describe(Description<UiButton>& d)
{
    d.field("onClick", &UiButton::m_onClick);
    d.field("interactable", &UiButton::interactable);
    d.field("disabledTint", &UiButton::disabledTint);
}

void UiButton::click()
{
    for (const Call& call : m_onClick)
        guarded(call);
}

void UiSlider::describe(Description<UiSlider>& d)
{
    d.required("fill", &UiSlider::m_fill);
    d.field("minimum", &UiSlider::m_minimum);
    d.field("maximum", &UiSlider::m_maximum);
    d.field("value", &UiSlider::m_value);
}

void UiSlider::setValue(float value)
{
    // With a minimum above the maximum this yields the minimum, where std::clamp would be
    // undefined.
    m_value = std::max(m_minimum, std::min(value, m_maximum));
    m_fill->setAnchorMax({unblend(m_minimum, m_maximum, m_value), m_fill->anchorMax().y});
}

void UiSlider::setRange(float minimum, float maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
    // Fits the old value into the new range and redraws the bar: 8 becomes 5 when the maximum
    // drops from 10 to 5.
    setValue(m_value);
}

void UiInputField::describe(Description<UiInputField>& d)
{
    d.field("text", &UiInputField::m_text);
    d.required("label", &UiInputField::m_label);
    d.field("onChange", &UiInputField::m_onChange);
}

void UiInputField::setText(std::string text)
{
    // Text and label are both new before the first call runs, so a call may read either.
    m_text = std::move(text);
    m_label->setText(m_text);
    for (const Call& call : m_onChange)
        guarded(call);
}

static void eraseLastLetter(std::string& text)
{
    // In UTF-8 each byte of a letter after its first has the form 10xxxxxx. For the two bytes C3
    // A9 the loop drops A9 and the last step drops C3.
    const auto isContinuation = [](char byte) { return (static_cast<unsigned char>(byte) & 0xc0) == 0x80; };
    while (!text.empty() && isContinuation(text.back()))
        text.pop_back();
    if (!text.empty())
        text.pop_back();
}

void UiInputField::onFrame()
{
    if (ui().selected() != Handle(object()) || input().typedText().empty())
        return;
    // Editing a copy lets a frame with several typed bytes run the onChange calls once. They also
    // run when a backspace meets an empty text.
    std::string edited = m_text;
    for (const char byte : input().typedText())
        byte == '\b' ? eraseLastLetter(edited) : edited.push_back(byte);
    setText(std::move(edited));
}

}
