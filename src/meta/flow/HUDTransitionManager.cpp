#include "meta/flow/HUDTransitionManager.h"

#include "board/state/GameManager.h"
#include "core/audio/SoundManager.h"
#include "core/save/SaveGame.h"
#include "core/tweens/TransformTweens.h"
#include "core/tweens/UiTweens.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Widgets.h"
#include "scripting/tutorial/TutorialManager.h"
#include "view/camera/CameraManager.h"
#include "view/pointers/ArrowsManager.h"

namespace tv {

namespace {
    // How long the lose buttons stay on, so that they can slide out first.
    constexpr float c_loseButtonsTimeAfterWin = 0.3f;
    constexpr float c_loseButtonsTimeAfterRevival = 0.6f;

    void playForward(std::initializer_list<Handle<TweenBase>> tweens)
    {
        for (const Handle<TweenBase>& tween : tweens) {
            tween->setForward();
            tween->play();
        }
    }

    void playBackward(std::initializer_list<Handle<TweenBase>> tweens)
    {
        for (const Handle<TweenBase>& tween : tweens) {
            tween->setReverse();
            tween->play();
        }
    }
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
}

void HUDTransitionManager::showWinScreen()
{
    playBackward({m_twMoveHideWinScreen, m_twMoveHideWinButtonsScreen});
    sounds().m_sfxPopUpSlide.createAudioSourceAndPlaySFX2DCorrect();
    start(removeLoseButtons(c_loseButtonsTimeAfterWin));
}

void HUDTransitionManager::showLoseScreen()
{
    CameraManager::Instance()->activateLoseButtons();
    activateRefillButton();
    playForward({m_twHideRestartButton, m_twScaleRestartButton, m_twScaleZoomButton});

    GameManager& game = *GameManager::Instance();
    m_bRefillOffered = game.bShowRefillButton();
    if (m_bRefillOffered) {
        playForward({m_twHideRefillButton, m_twScaleRefillButton});
    } else {
        game.iRestarts(game.iRestarts() + 1);
        SaveGame::Instance()->setRestarts(game.iRestarts());
    }

    sounds().m_sfxLoseAppear.createAudioSourceAndPlaySFX2DCorrect();
    m_loseButtonsLeaving.stop();
    if (const auto tutorial = TutorialManager::Instance())
        tutorial->Hide();
}

void HUDTransitionManager::hideLoseScreen()
{
    playBackward({m_twHideRestartButton, m_twScaleRestartButton, m_twScaleZoomButton});
    // A refill button that never came in would jump onto the screen in order to leave it.
    if (m_bRefillOffered)
        playBackward({m_twHideRefillButton, m_twScaleRefillButton});
    sounds().m_sfxLoseDisappear.createAudioSourceAndPlaySFX2DCorrect();
    start(m_loseButtonsLeaving, removeLoseButtons(c_loseButtonsTimeAfterRevival));
}

Routine HUDTransitionManager::removeLoseButtons(float delay)
{
    co_await seconds(delay);
    CameraManager::Instance()->deactivateLoseButtons();
}

void HUDTransitionManager::moveUpperPartDown(bool _bShowOutOfEnergy)
{
    UpperPartSingleton::Instance()->toMetaPos();
    if (_bShowOutOfEnergy)
        m_goOutOfEnergy->setActive(true);
    playForward({m_twMoveUpperPartDown});
    if (m_twMovePauseDown->rtTarget().object().isActiveInScene())
        playForward({m_twMovePauseDown});
}

void HUDTransitionManager::moveUpperPartUp()
{
    UpperPartSingleton::Instance()->toDefaultPos();
    m_goOutOfEnergy->setActive(false);
    playBackward({m_twMoveUpperPartDown, m_twMovePauseDown});
}

void HUDTransitionManager::activateRefillButton() { m_refillButton->interactable = true; }

void HUDTransitionManager::deactivateRefillButton() { m_refillButton->interactable = false; }

void HUDTransitionManager::moveZoomButtonUp()
{
    m_ZoomBtnOutline->setEnabled(true);
    playForward({m_twMoveZoomBtnUp});
}

void HUDTransitionManager::moveZoomButtonDown()
{
    m_ZoomBtnOutline->setEnabled(false);
    playBackward({m_twMoveZoomBtnUp});
}

void UpperPartSingleton::describe(Description<UpperPartSingleton>& d)
{
    d.required("m_fYMinMetaUI", &UpperPartSingleton::m_fYMinMetaUI);
    d.state("m_fYMinDefault", &UpperPartSingleton::m_fYMinDefault);
}

void UpperPartSingleton::onCreate()
{
    m_instance = this;
    // Not at the first frame, which a HUD that stays hidden never has.
    m_fYMinDefault = object().get<UiRect>()->anchorMin().y;
}

void UpperPartSingleton::toMetaPos() { ArrowsManager::Instance()->m_fMaxHeight = m_fYMinMetaUI; }

void UpperPartSingleton::toDefaultPos() { ArrowsManager::Instance()->m_fMaxHeight = m_fYMinDefault; }

}
