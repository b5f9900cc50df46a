/*
 * Leads out of a won level. Next level and retry both go through `launchForFood`, which takes a
 * food, marks the launch as pending and loads after a short wait. A waiting walk on the map takes
 * precedence over every button, and costs nothing. If the paid scene cannot load, the food is
 * given back and the pending launch ends.
 */
#include "meta/flow/WinButtonsScript.h"

#include "board/walking/AStarAI.h"
#include "core/save/BaseManager.h"
#include "core/save/SaveGame.h"
#include "meta/flow/PendingLaunch.h"
#include "meta/food/FoodManager.h"
#include "meta/map/AvatarToNextLevelMover.h"
#include "meta/rewards/AddMetaAPScript.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Widgets.h"
#include "scripting/tutorial/TutorialManager.h"
#include "view/camera/CameraManager.h"

namespace tv {

TV_COMPONENT(WinButtonsScript, Component);

void WinButtonsScript::describe(Description<WinButtonsScript>& d)
{
    d.required("m_nextLevelButton", &WinButtonsScript::m_nextLevelButton);
    d.required("m_retryButton", &WinButtonsScript::m_retryButton);
    d.required("m_addMetaAPScript", &WinButtonsScript::m_addMetaAPScript);
    d.required("m_canvas", &WinButtonsScript::m_canvas);
    d.operation("nextLevel", &WinButtonsScript::nextLevel);
    d.operation("retry", &WinButtonsScript::retry);
    d.operation("backToMenu", &WinButtonsScript::backToMenu);
    d.operation("levelWon", &WinButtonsScript::levelWon);
    d.operation("checkForMoveMapCache", &WinButtonsScript::checkForMoveMapCache);
}

void WinButtonsScript::onCreate()
{
    m_instance = this;
    m_canvas->object().setActive(true);
}

void WinButtonsScript::onFirstFrame() { m_canvas->setCamera(CameraManager::Instance()->m_uiCam); }

void WinButtonsScript::levelWon()
{
    m_addMetaAPScript->init();
    AStarAI::Instance()->stop();
    if (const auto tutorial = TutorialManager::Instance())
        tutorial->deactivateTutorial();
}

bool WinButtonsScript::checkForMoveMapCache()
{
    // An empty handle means that no walk is waiting, and the caller goes on with its own way out.
    const Handle<Object> mover = m_addMetaAPScript->goMoveMapCache();
    if (mover)
        mover->get<AvatarToNextLevelMover>()->loadMenuAndMove();
    return static_cast<bool>(mover);
}

/// The first bonus level can be played before its world is bought.
static bool isTrial(const BaseManager& level)
{
    // All three must hold: bonus mode, level 1, and a saved purchase flag that reads as false.
    // Level 2, or a bought world, is no trial.
    return level.eLevelMode() == BaseManager::LevelMode::Bonus && level.iLevelID() == 1
        && !SaveGame::bIntToBool(SaveGame::Instance()->GetBoughtBonusWorld3());
}

void WinButtonsScript::nextLevel()
{
    const BaseManager& level = *BaseManager::Instance();
    // From level 7 this names the scene of level 8 in the same mode. Whether that scene exists
    // decides between a launch and the map.
    const std::string next = BaseManager::sceneNameOf(level.eLevelMode(), level.iLevelID() + 1);
    if (world().hasScene(next) && !isTrial(level))
        launchForFood(next, *m_nextLevelButton);
    else
        backToMenu();
}

// Takes food in bonus levels too, unlike the restart after a loss.
void WinButtonsScript::retry() { launchForFood(world().sceneName(), *m_retryButton); }

void WinButtonsScript::backToMenu()
{
    // The order matters: `checkForMoveMapCache` itself starts the move to the map, so it must not
    // run while a launch is pending.
    if (!PendingLaunch::isPending() && !checkForMoveMapCache())
        world().loadScene(BaseManager::c_worldMapScene);
}

void WinButtonsScript::launchForFood(const std::string& scene, UiButton& pressed)
{
    if (PendingLaunch::isPending() || checkForMoveMapCache())
        return;
    float wait = 0;
    // A refusal comes before `begin`, so nothing is pending and the panel still takes presses.
    if (!FoodManager::Instance()->decreaseFoodByOne(wait, pressed))
        return;
    // The name is kept so that `onSceneLoadFailed` can tell this launch from another scene's
    // failure.
    PendingLaunch::begin(*this, scene);
    // The name is captured as a copy, since `next` in `nextLevel` is gone by the time the wait
    // ends.
    after(wait, [scene] { world().loadScene(scene); });
}

void WinButtonsScript::onSceneLoadFailed(const std::string& name)
{
    // The log says what is wrong with that level. The player gets the food back and the panel as it was, each of its
    // ways open again.
    if (PendingLaunch::failedFor(*this, name))
        FoodManager::Instance()->increaseFoodByOne(true);
}

}
