/*
 * Holds the map's levels locked while a narration runs and opens them again afterwards. The pause
 * command starts the narration and halts the avatar's move to the next level; the continue command
 * resumes that move or, failing that, ends the narration itself. Each startNarration needs a later
 * endNarration, or the levels stay locked.
 */
#include "scripting/narration/NarrationManager.h"

#include "core/save/SaveGame.h"
#include "meta/bar/MetaUIManager.h"
#include "meta/levels/LevelListManager.h"
#include "meta/map/AvatarToNextLevelMover.h"
#include "platform/scene/Scene.h"

namespace tv {

TV_COMPONENT(NarrationManager, Component);
TV_COMPONENT(CommandPauseAvatarToNextLevelMover, CommandOnceAtStart);
TV_COMPONENT(CommandContinueAvatarToNextLevelMover, CommandOnce);

void NarrationManager::describe(Description<NarrationManager>& d)
{
    d.required("m_levelListManager", &NarrationManager::m_levelListManager);
    d.state("m_bNarrationMode", &NarrationManager::m_bNarrationMode);
    d.operation("startNarration", &NarrationManager::startNarration);
    d.operation("endNarration", &NarrationManager::endNarration);
}

void NarrationManager::onCreate() { m_instance = this; }

void NarrationManager::startNarration()
{
    m_bNarrationMode = true;
    m_levelListManager->lockAllLevels();
}

void NarrationManager::endNarration(bool _bUnlockOnlyLastLevel)
{
    m_bNarrationMode = false;
    m_levelListManager->unlockLevelsToProgress(_bUnlockOnlyLastLevel);
    // Saves the latest unlocked level as the last scene seen, as part of every ending.
    SaveGame::Instance()->setLastSceneSeen(BaseManager::Instance()->iLatestUnlockedLevelID());
}

void CommandPauseAvatarToNextLevelMover::onExecuteOnce()
{
    NarrationManager::Instance()->startNarration();
    // The levels are locked even if there is no mover to halt.
    if (const Handle<AvatarToNextLevelMover> mover = AvatarToNextLevelMover::Instance())
        mover->bBreak(true);
}

void CommandContinueAvatarToNextLevelMover::continueOnMap()
{
    MetaUIManager::Instance()->showMainBar();
    // When resume() returns true, the narration is not ended here. Otherwise it ends now, and the
    // false asks for more than just the last level to be unlocked.
    if (!AvatarToNextLevelMover::resume())
        NarrationManager::Instance()->endNarration(false);
}

}
