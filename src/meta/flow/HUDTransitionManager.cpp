/*
 * Moves the parts of the HUD by playing stored tweens forward or in reverse, so that each way in
 * is also the way out. A loss brings in the lose buttons and a revival sends them back;
 * `m_bRefillOffered` carries the choice made by the first over to the second. Buttons are switched
 * off by a delayed routine, after they have had time to slide. The upper part has one tween for
 * all its moves, and `UpperPartSingleton` passes the matching height limit to the arrows.
 */
#include "meta/flow/HUDTransitionManager.h"

#include "board/state/ActionPointsManager.h"
#include "board/state/GameManager.h"
#include "core/audio/SoundManager.h"
#include "core/save/SaveGame.h"
#include "core/tweens/TransformTweens.h"
#include "core/tweens/UiTweens.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Widgets.h"
#include "scripting/tutorial/TutorialManager.h"
#include "view/camera/CameraManager.h"
#include "view/energy/DisplayPointChange.h"
#include "view/energy/FlyingEffects.h"
#include "view/pointers/ArrowsManager.h"

namespace tv {

namespace {
    // How long the lose buttons stay on, so that they can slide out first.
    constexpr float c_loseButtonsTimeAfterWin = 0.3f;
    constexpr float c_loseButtonsTimeAfterRevival = 0.6f;
    // The bar stays in sight until the last battery has reached its socket in the win panel, and a moment longer.
    constexpr float c_lingerAfterLanding = 0.2f;
    // Counted from the moment no energy is left to send, so it covers the flight of the last
    // battery.
    constexpr float c_lastBatteryLanding = BatteryToAction::fDuration() + c_lingerAfterLanding;
}

TV_COMPONENT(HUDTransitionManager, Component);
TV_COMPONENT(UpperPartSingleton, Component);

void HUDTransitionManager::describe(Description<HUDTransitionManager>& d)
{
    d.required("m_twMoveZoomBtnUp", &HUDTransitionManager::m_twMoveZoomBtnUp);
    d.required("m_twScaleZoomButton", &HUDTransitionManager::m_twScaleZoomButton);
    d.required("m_ZoomBtnOutline", &HUDTransitionManager::m_ZoomBtnOutline);
    d.required("m_twMoveUpperPartDown", &HUDTransitionManager::m_twMoveUpperPartDown);
    d.required("m_twMovePauseDown", &HUDTransitionManager::m_twMovePauseDown);
    d.required("m_goOutOfEnergy", &HUDTransitionManager::m_goOutOfEnergy);
    d.required("m_twHideRestartButton", &HUDTransitionManager::m_twHideRestartButton);
    d.required("m_twScaleRestartButton", &HUDTransitionManager::m_twScaleRestartButton);
    d.required("m_twHideRefillButton", &HUDTransitionManager::m_twHideRefillButton);
    d.required("m_twScaleRefillButton", &HUDTransitionManager::m_twScaleRefillButton);
    d.required("m_twMoveHideWinScreen", &HUDTransitionManager::m_twMoveHideWinScreen);
    d.required("m_twMoveHideWinButtonsScreen", &HUDTransitionManager::m_twMoveHideWinButtonsScreen);
    d.required("m_refillButton", &HUDTransitionManager::m_refillButton);
    d.state("m_bRefillOffered", &HUDTransitionManager::m_bRefillOffered);
    d.operation("moveZoomButtonUp", &HUDTransitionManager::moveZoomButtonUp);
    d.operation("moveZoomButtonDown", &HUDTransitionManager::moveZoomButtonDown);
    d.operation("activateRefillButton", &HUDTransitionManager::activateRefillButton);
    d.operation("deactivateRefillButton", &HUDTransitionManager::deactivateRefillButton);
    d.operation("showWinScreen", &HUDTransitionManager::showWinScreen);
    d.operation("showLoseScreen", &HUDTransitionManager::showLoseScreen);
    d.operation("hideLoseScreen", &HUDTransitionManager::hideLoseScreen);
    d.operation("moveUpperPartDown", &HUDTransitionManager::moveUpperPartDown);
    d.operation("moveUpperPartUp", &HUDTransitionManager::moveUpperPartUp);
}

void HUDTransitionManager::showWinScreen()
{
    // These two tweens describe the way out of sight, so playing them in reverse brings the win
    // panel in.
    m_twMoveHideWinScreen->playReverse();
    m_twMoveHideWinButtonsScreen->playReverse();
    sounds().m_sfxPopUpSlide.createAudioSourceAndPlaySFX2DCorrect();
    // Runs outside `m_loseButtonsLeaving`, so the stop in `showLoseScreen` does not reach this
    // removal.
    start(removeLoseButtons(c_loseButtonsTimeAfterWin));
    start(tuckAwaySpentEnergy());
}

Routine HUDTransitionManager::tuckAwaySpentEnergy()
{
    // The win books its rewards in the same frame, and only then do the batteries start to leave.
    co_await nextFrame();
    // Both amounts must be used up. With 0 points held but an increase of 2 still expected, the
    // bar has more to show and has to stay. The wait inside the loop gives each frame its turn;
    // without it the loop would never let the amounts change.
    while (ActionPointsManager::Instance()->actionPoints > 0 || DisplayPointChange::Instance()->iExpectedIncrease() > 0)
        co_await nextFrame();
    co_await seconds(c_lastBatteryLanding);
    // Back at its place of play, the upper part lies under the meta bar.
    m_twMoveUpperPartDown->playReverse();
}

void HUDTransitionManager::showLoseScreen()
{
    // An earlier removal may have switched the buttons off, so they are switched on before their
    // tweens start.
    CameraManager::Instance()->activateLoseButtons();
    // Buying energy disables this button, so each new loss has to enable it again.
    activateRefillButton();
    m_twHideRestartButton->playForward();
    m_twScaleRestartButton->playForward();
    m_twScaleZoomButton->playForward();

    GameManager& game = *GameManager::Instance();
    // Asked before the count below can change, and kept, because `hideLoseScreen` must reverse
    // exactly the tweens that were played here.
    m_bRefillOffered = game.bShowRefillButton();
    if (m_bRefillOffered) {
        m_twHideRefillButton->playForward();
        m_twScaleRefillButton->playForward();
    } else {
        // Only a loss without the offer is counted. If the first loss brings no offer, the count
        // goes from 0 to 1 and is saved; a later loss with the offer leaves it at 1.
        game.iRestarts(game.iRestarts() + 1);
        SaveGame::Instance()->setRestarts(game.iRestarts());
    }

    sounds().m_sfxLoseAppear.createAudioSourceAndPlaySFX2DCorrect();
    // A loss soon after a revival can find the removal from `hideLoseScreen` still waiting. Left
    // running, it would switch off the buttons that have just come in.
    m_loseButtonsLeaving.stop();
    // A level may have no tutorial, so the instance is checked first.
    if (const auto tutorial = TutorialManager::Instance())
        tutorial->Hide();
}

void HUDTransitionManager::hideLoseScreen()
{
    m_twHideRestartButton->playReverse();
    m_twScaleRestartButton->playReverse();
    m_twScaleZoomButton->playReverse();
    // A refill button that never came in would jump onto the screen in order to leave it.
    if (m_bRefillOffered) {
        m_twHideRefillButton->playReverse();
        m_twScaleRefillButton->playReverse();
    }
    sounds().m_sfxLoseDisappear.createAudioSourceAndPlaySFX2DCorrect();
    // Started in the slot so that the next loss can stop it. The delay lets the buttons slide out
    // before they vanish.
    start(m_loseButtonsLeaving, removeLoseButtons(c_loseButtonsTimeAfterRevival));
}

Routine HUDTransitionManager::removeLoseButtons(float delay)
{
    co_await seconds(delay);
    CameraManager::Instance()->deactivateLoseButtons();
}

void HUDTransitionManager::moveUpperPartDown(bool _bShowOutOfEnergy)
{
    // The limit changes at once, while the upper part is still on its way.
    UpperPartSingleton::Instance()->toMetaPos();
    // False leaves the sign as it is; `moveUpperPartUp` is what hides it.
    if (_bShowOutOfEnergy)
        m_goOutOfEnergy->setActive(true);
    m_twMoveUpperPartDown->playForward();
    // Tests the object that the tween moves: while that is hidden, its tween is not started.
    if (m_twMovePauseDown->rtTarget().object().isActiveInScene())
        m_twMovePauseDown->playForward();
}

void HUDTransitionManager::moveUpperPartUp()
{
    UpperPartSingleton::Instance()->toDefaultPos();
    m_goOutOfEnergy->setActive(false);
    m_twMoveUpperPartDown->playReverse();
    m_twMovePauseDown->playReverse();
}

void HUDTransitionManager::activateRefillButton() { m_refillButton->interactable = true; }

// `LoseScreen` calls this after a purchase, so that one loss cannot be refilled twice.
void HUDTransitionManager::deactivateRefillButton() { m_refillButton->interactable = false; }

void HUDTransitionManager::moveZoomButtonUp()
{
    // The outline is on for as long as the button is up; `moveZoomButtonDown` takes both back.
    m_ZoomBtnOutline->setEnabled(true);
    m_twMoveZoomBtnUp->playForward();
}

void HUDTransitionManager::moveZoomButtonDown()
{
    m_ZoomBtnOutline->setEnabled(false);
    m_twMoveZoomBtnUp->playReverse();
}

void UpperPartSingleton::describe(Description<UpperPartSingleton>& d)
{
    // Has to be supplied from outside, whereas the default below is measured in `onCreate`.
    d.required("m_fYMinMetaUI", &UpperPartSingleton::m_fYMinMetaUI);
    d.state("m_fYMinDefault", &UpperPartSingleton::m_fYMinDefault);
    d.operation("toMetaPos", &UpperPartSingleton::toMetaPos);
    d.operation("toDefaultPos", &UpperPartSingleton::toDefaultPos);
}

void UpperPartSingleton::onCreate()
{
    m_instance = this;
    // Not at the first frame, which a HUD that stays hidden never has.
    m_fYMinDefault = object().get<UiRect>()->anchorMin().y;
}

// Both limits are shares of the screen's height. With 0.8 here and a measured default of 0.9, the
// arrows get 0.8 under the meta bar and 0.9 again in play.
void UpperPartSingleton::toMetaPos() { ArrowsManager::Instance()->m_fMaxHeight = m_fYMinMetaUI; }

// Relies on `onCreate` having run: before that the default is 1, the full height.
void UpperPartSingleton::toDefaultPos() { ArrowsManager::Instance()->m_fMaxHeight = m_fYMinDefault; }

}
