#pragma once

#include "platform/scene/Component.h"

namespace tv {

class UiButton;
class UiText;

/// The no-food panel's refill: buys a full stock, then goes on with what the player was trying to do.
class RegenerateFood : public Component {
public:
    static void describe(Description<RegenerateFood>& d);

    void setButtonToInvoke(Handle<UiButton> _button) { m_buttonToInvoke = _button; }
    void regenerate();
    void invokeButton();

private:
    int m_iRegeneratePrice = 1;
    Handle<UiButton> m_buttonToInvoke;
};

/// Closes the no-food panel as soon as there is food again.
class NoFoodPanelCheckNeeded : public Component {
    void onFrame() override;
};

/// The countdown to the next food.
class MoreInUI : public Component {
public:
    static void describe(Description<MoreInUI>& d);

    void show() { setShown(true); }
    void hide() { setShown(false); }
    void toggleShowHide();

private:
    void onFirstFrame() override;
    void onFrame() override;
    void setShown(bool shown);

    Handle<UiText> m_text;
    Handle<Object> m_goMoreInUI;
    bool m_bShowMoreInAtStart = false;
    bool m_bLinebreak = false;
};

}
