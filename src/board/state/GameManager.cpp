/*
 * Moves the level between playing, lost and won, and switches the screens, camera and bars to
 * match. Each transition checks the state first, so a repeated call does not run it twice: lose
 * needs Playing and revive needs Lost. No method here leaves Won.
 */
#include "board/state/GameManager.h"

#include "core/save/SaveGame.h"
#include "meta/bar/MetaUIManager.h"
#include "meta/flow/HUDTransitionManager.h"
#include "meta/flow/WinButtonsScript.h"
#include "platform/scene/Scene.h"
#include "scripting/tutorial/TutorialManager.h"
#include "view/camera/CameraManager.h"
#include "view/energy/ActionPointsDisplay.h"
#include "view/pointers/ArrowsManager.h"

namespace tv {

TV_COMPONENT(GameManager, Component);

void GameManager::describe(Description<GameManager>& d)
{
    d.field("m_iRestartsMax", &GameManager::m_iRestartsMax);
    d.state("m_eGameState", &GameManager::m_eGameState);
    d.state("m_bIsPaused", &GameManager::m_bIsPaused);
    d.state("m_bIsEnabled", &GameManager::m_bIsEnabled);
    d.state("m_bDidSomethingInLevel", &GameManager::m_bDidSomethingInLevel);
    d.state("m_iRestarts", &GameManager::m_iRestarts);
    d.operation("pause", &GameManager::pause);
    d.operation("unpause", &GameManager::unpause);
    d.operation("win", &GameManager::win);
    d.operation("lose", &GameManager::lose);
    d.operation("revive", &GameManager::revive);
    d.operation("enableGame", &GameManager::enableGame);
    d.operation("disableGame", &GameManager::disableGame);
}

void GameManager::onFirstFrame() { m_iRestarts = SaveGame::Instance()->getRestarts(); }

void GameManager::win()
{
    ArrowsManager::Instance()->destroyAllArrows();
    // A win can arrive after a loss. Reviving first hides the lose screen and sets the state back
    // to Playing, without which the check below would return.
    if (m_eGameState == GameState::Lost) {
        revive();
        UpperPartSingleton::Instance()->toMetaPos();
    }
    if (m_eGameState != GameState::Playing)
        return;

    CameraManager::Instance()->ZoomIn(true);
    UpperPartSingleton::Instance()->toMetaPos();
    m_eGameState = GameState::Won;
    HUDTransitionManager::Instance()->showWinScreen();
    WinButtonsScript::Instance()->levelWon();
    ActionPointsDisplay::Instance()->hideHUDExceptForEnergyBars();
    HUDTransitionManager::Instance()->moveUpperPartDown(false);
    MetaUIManager::Instance()->showMainBar();
    disableGame();
}

void GameManager::lose()
{
    // DecreaseAP calls this whenever the total is zero, even if the level is already lost or won;
    // this check keeps the lose screen from being shown again.
    if (m_eGameState != GameState::Playing)
        return;
    m_eGameState = GameState::Lost;
    MetaUIManager::Instance()->showMainBar();
    HUDTransitionManager::Instance()->moveUpperPartDown(false);
    HUDTransitionManager::Instance()->showLoseScreen();
}

void GameManager::revive()
{
    if (m_eGameState != GameState::Lost)
        return;
    m_eGameState = GameState::Playing;
    // A level may have no tutorial, so the handle is tested before use.
    if (const Handle<TutorialManager> tutorial = TutorialManager::Instance())
        tutorial->Show();
    MetaUIManager::Instance()->hideMetaUI();
    HUDTransitionManager::Instance()->moveUpperPartUp();
    CameraManager::Instance()->ZoomIn(true);
    HUDTransitionManager::Instance()->hideLoseScreen();
}

}
