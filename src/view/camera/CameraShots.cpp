/*
 * Runs the level intro and the brief shots of exits, keys and doors by lending the following
 * camera another target or smooth time. The intro holds the game paused until endIntro, which also
 * brings in the HUD and tutorial. A shot gives the camera back only if its subject is still the
 * target, and the list of open door shots lets either the timer or an outside call to endKey
 * finish one.
 */
#include "view/camera/CameraManager.h"

#include "actors/doors/KeyScript.h"
#include "board/state/GameManager.h"
#include "meta/levels/LevelIDUI.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "scripting/tutorial/TutorialManager.h"
#include "view/energy/ActionPointsDisplay.h"

namespace tv {

namespace {
    constexpr float c_introDuration = 3;
    constexpr float c_bannerDuration = 2;
    constexpr float c_introStartSmoothTime = 5;
    constexpr float c_skipSpeed = 3;
    constexpr float c_shotDuration = 1.5f;
    /// The first level's script brings in the HUD when it explains it.
    constexpr const char* c_sceneWithoutHud = "1";

    // One intro can get here more than once, at the two second mark and again from endIntro, so
    // ending the banner has to tolerate repeats.
    void endBanner()
    {
        if (const auto banner = LevelIDUI::Instance())
            banner->end();
    }
}

Routine CameraManager::playIntro()
{
    GameManager::Instance()->pause();
    ActionPointsDisplay::Instance()->hideHUD();
    for (float time = 0; time < c_introDuration;) {
        const bool bannerTime = time < c_bannerDuration;
        time += frameTime() * (m_bSkip ? c_skipSpeed : 1);
        // Following starts sluggish and tightens: halfway, at 1.5 s, the smooth time is 2.6.
        m_fFollowingCamSmoothTime
            = m_bSkip ? c_playSmoothTime : blend(c_introStartSmoothTime, c_playSmoothTime, time / c_introDuration);
        if (bannerTime && time >= c_bannerDuration)
            endBanner();
        if (input().pointerPressed())
            skipIntro();
        co_await nextFrame();
    }
    endIntro();
}

// Shortens the intro instead of cutting it: a tap at 1.5 s leaves 1.5 s, which pass in 0.5 s at
// triple speed.
void CameraManager::skipIntro()
{
    if (!m_bIntro)
        return;
    m_bSkip = true;
    endBanner();
}

void CameraManager::endIntro()
{
    m_bIntro = false;
    m_bSkip = false;
    // Without an intro the board's build gets here before anything has sent the banner away.
    endBanner();
    m_fFollowingCamSmoothTime = c_playSmoothTime;
    GameManager::Instance()->unpause();
    // Shown before the HUD, because showHUD asks the tutorial whether it is active when deciding
    // on the pause button.
    if (const auto tutorial = TutorialManager::Instance())
        tutorial->Show();
    if (world().sceneName() != c_sceneWithoutHud) {
        ActionPointsDisplay::Instance()->showHUD();
        activateLoseButtons();
    }
}

void CameraManager::focusOnExit(Handle<Object> _transExit)
{
    SetTarget(_transExit);
    // Comes after SetTarget, which switches the zoom button to zoomed out; this call sets it back.
    ZoomIn(false);
    after(c_shotDuration, [this, _transExit] { returnFrom(_transExit); });
}

void CameraManager::focusOnKey(Handle<Object> _transKeyModel)
{
    SetTarget(_transKeyModel);
    ZoomIn(false);
}

void CameraManager::focusOnOpenedDoor(KeyScript& _keyScript)
{
    // Listed before the routine starts, since its loop runs only while the model is in the list.
    m_doorShots.push_back(_keyScript.m_transModel);
    start(lingerOnDoor(_keyScript.m_transModel));
}

Routine CameraManager::lingerOnDoor(Handle<Object> keyModel)
{
    const double end = timing().time + c_shotDuration;
    while (std::ranges::count(m_doorShots, keyModel) > 0) {
        if (input().pointerPressed() || timing().time >= end)
            endKey(keyModel);
        co_await nextFrame();
    }
}

void CameraManager::endKey(Handle<Object> _transKey)
{
    std::erase(m_doorShots, _transKey);
    returnFrom(_transKey);
    if (GameManager::Instance()->eGameState() != GameManager::GameState::Won)
        GameManager::Instance()->unpause();
    if (_transKey && _transKey->parent())
        _transKey->parent()->destroy();
}

void CameraManager::returnFrom(Handle<Object> subject)
{
    // Someone else has taken the camera in the meantime.
    if (m_transTarget != subject)
        return;
    // A player who is panning keeps the view, and just the target changes back.
    if (m_eCamMode == CamMode::Free)
        SetTarget(m_transPlayer);
    else
        ZoomIn(true);
}

}
