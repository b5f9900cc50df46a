/*
 * Handles the two buttons of a lost level. A restart is paid for first, then marked as pending,
 * and loads the scene after the wait that the payment sets. A `RetryInformer` survives that load
 * to skip the intro. Buying energy stays in the level and is refused once a restart is pending.
 */
#include "meta/flow/LoseScreen.h"

#include "board/state/ActionPointsManager.h"
#include "core/save/BaseManager.h"
#include "meta/bar/CoinsManager.h"
#include "meta/flow/HUDTransitionManager.h"
#include "meta/flow/PendingLaunch.h"
#include "meta/food/FoodManager.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Widgets.h"
#include "view/camera/CameraManager.h"
#include "view/energy/DisplayPointChange.h"

namespace tv {

TV_COMPONENT(LoseScreen, Component);
TV_COMPONENT(RetryInformer, Component);

void LoseScreen::describe(Description<LoseScreen>& d)
{
    d.required("m_canvas", &LoseScreen::m_canvas);
    d.required("m_rtRefillBtn", &LoseScreen::m_rtRefillBtn);
    d.required("m_restartButton", &LoseScreen::m_restartButton);
    d.field("m_iRefillPrice", &LoseScreen::m_iRefillPrice);
    d.operation("restart", &LoseScreen::restart);
    d.operation("fillHalfEnergy", &LoseScreen::fillHalfEnergy);
}

// The canvas may be switched off in the scene, so it is switched on here.
void LoseScreen::onCreate() { m_canvas->object().setActive(true); }

void LoseScreen::onFirstFrame() { m_canvas->setCamera(CameraManager::Instance()->m_uiCam); }

void LoseScreen::restart()
{
    if (PendingLaunch::isPending())
        return;
    const bool isFree = BaseManager::Instance()->eLevelMode() == BaseManager::LevelMode::Bonus;
    float wait = 0;
    // In a bonus level the payment is never tried, so `wait` stays 0 and no food is taken.
    if (!isFree && !FoodManager::Instance()->decreaseFoodByOne(wait, m_restartButton))
        return;

    CameraManager::Instance()->sendLoseCall();
    // Comes after the payment, so that a refused press leaves the buttons usable.
    PendingLaunch::begin(*this, world().sceneName());
    after(wait, [] {
        Object& informer = world().create("RetryInformer");
        informer.add<RetryInformer>();
        // Without this the informer would go with the old scene, before it could see the new one.
        informer.keepAcrossScenes();
        world().loadScene(world().sceneName());
    });
}

void LoseScreen::fillHalfEnergy()
{
    // Energy bought for a level that is about to restart would be lost with it.
    if (PendingLaunch::isPending() || !CoinsManager::Instance()->buy(m_iRefillPrice))
        return;
    DisplayPointChange::Instance()->ShowIncrease(ActionPointsManager::c_maxActionPoints, m_rtRefillBtn->position());
    // Stops a second purchase for the same loss; `showLoseScreen` enables the button again.
    HUDTransitionManager::Instance()->deactivateRefillButton();
}

void RetryInformer::onSceneLoaded()
{
    if (const auto camera = CameraManager::Instance())
        camera->skipIntro();
    // It outlives scene changes, so it must remove itself or it would skip the intro of later
    // scenes too.
    object().destroy();
}

}
