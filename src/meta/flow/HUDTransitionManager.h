#pragma once

#include "platform/scene/Component.h"

namespace tv {

class TweenRectAnchorPosition;
class TweenScale;
class UiButton;
class UiOutline;

/// Slides the HUD aside and the win or lose panel in when a level ends, and back when a lost one is revived.
class HUDTransitionManager : public Component, public SceneSingleton<HUDTransitionManager> {
public:
    static void describe(Description<HUDTransitionManager>& d);

    /// Also tucks the energy bar away under the meta bar once the win has moved all its energy into the panel: an empty
    /// bar there would read like a loss.
    void showWinScreen();
    /// Counts the loss; the refill is offered from the game's second loss on.
    void showLoseScreen();
    void hideLoseScreen();
    /// Makes room for the meta bar.
    void moveUpperPartDown(bool _bShowOutOfEnergy);
    void moveUpperPartUp();

    void activateRefillButton();
    void deactivateRefillButton();
    void moveZoomButtonUp();
    void moveZoomButtonDown();

private:
    void onCreate() override { m_instance = this; }
    Routine removeLoseButtons(float delay);
    Routine tuckAwaySpentEnergy();

    Handle<TweenRectAnchorPosition> m_twMoveZoomBtnUp;
    Handle<TweenScale> m_twScaleZoomButton;
    Handle<UiOutline> m_ZoomBtnOutline;
    Handle<TweenRectAnchorPosition> m_twMoveUpperPartDown;
    Handle<TweenRectAnchorPosition> m_twMovePauseDown;
    Handle<Object> m_goOutOfEnergy;
    Handle<TweenRectAnchorPosition> m_twHideRestartButton;
    Handle<TweenScale> m_twScaleRestartButton;
    Handle<TweenRectAnchorPosition> m_twHideRefillButton;
    Handle<TweenScale> m_twScaleRefillButton;
    Handle<TweenRectAnchorPosition> m_twMoveHideWinScreen;
    Handle<TweenRectAnchorPosition> m_twMoveHideWinButtonsScreen;
    Handle<UiButton> m_refillButton;

    bool m_bRefillOffered = false;
    RoutineSlot m_loseButtonsLeaving;
};

/// On the HUD's upper part: tells the pointers and the cameras how far down the screen it reaches.
class UpperPartSingleton : public Component, public SceneSingleton<UpperPartSingleton> {
public:
    static void describe(Description<UpperPartSingleton>& d);

    void toMetaPos();
    void toDefaultPos();

private:
    void onCreate() override;

    /// Its lower edge as a share of the screen's height, under the meta bar and in play.
    float m_fYMinMetaUI = 0;
    float m_fYMinDefault = 1;
};

}
