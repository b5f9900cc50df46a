/*
 * Opens a list's level buttons as far as BaseManager's progress goes and plays the growing shape
 * that leads into a level. On the first frame the newest unlocked level is read, standard or bonus
 * by the list's mode, and each button is opened or closed by its index. A launch enters through
 * transitionEffect, which sets the map's objects up at once and starts a routine that grows the
 * shape over several frames and then loads the scene. LevelSelectionScript stands apart from this
 * and goes by SaveGame's level.
 */
#include "meta/levels/LevelListManager.h"

#include "core/save/SaveGame.h"
#include "meta/bar/MetaUIManager.h"
#include "meta/levels/LevelButtonScript.h"
#include "meta/map/AvatarScript.h"
#include "meta/map/Robot.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Widgets.h"

namespace tv {

TV_COMPONENT(LevelListManager, Component);
TV_COMPONENT(LevelSelectionScript, Component);

/// Above everything that stands on the map.
constexpr float c_transitionHeight = 10;
constexpr float c_transitionDuration = 0.5f;
constexpr float c_transitionGrowth = 10;
/// Far beyond the map's end.
constexpr float c_avatarOffstageZ = 150;

void LevelListManager::describe(Description<LevelListManager>& d)
{
    d.field("m_lButtons", &LevelListManager::m_lButtons);
    d.state("m_iUnlockedLevel", &LevelListManager::m_iUnlockedLevel);
    d.required("m_imageLoadCircle", &LevelListManager::m_imageLoadCircle);
    d.required("m_rtButtonTransition", &LevelListManager::m_rtButtonTransition);
    d.field("m_eLevelListMode", &LevelListManager::m_eLevelListMode);
    d.operation("updateMenuButtonsToSavegame", &LevelListManager::updateMenuButtonsToSavegame);
    d.operation("loadSaveGame", &LevelListManager::loadSaveGame);
    d.operation("unlockLevelsToProgress", &LevelListManager::unlockLevelsToProgress);
    d.operation("lockAllLevels", &LevelListManager::lockAllLevels);
    d.operation("updateLevelList", &LevelListManager::updateLevelList);
}

void LevelListManager::onFirstFrame() { updateMenuButtonsToSavegame(); }

void LevelListManager::updateMenuButtonsToSavegame()
{
    loadSaveGame();
    unlockLevelsToProgress(false);
}

void LevelListManager::loadSaveGame()
{
    const BaseManager& progress = *BaseManager::Instance();
    // Only the number changes here. The buttons follow when unlockLevelsToProgress runs
    // afterwards.
    m_iUnlockedLevel = m_eLevelListMode == BaseManager::LevelMode::Standard ? progress.iLatestUnlockedLevelID()
                                                                            : progress.iLatestUnlockedBonusLevelID();
}

bool LevelListManager::hasNewestLevel() const
{
    // Levels count from 1 and the vector from 0, so level 3 is m_lButtons[2]. The range tests come
    // first to guard that index: level 0, or level 21 in a list of 20, answers false without
    // reading the vector.
    return m_iUnlockedLevel >= 1 && m_iUnlockedLevel <= std::ssize(m_lButtons)
        && m_lButtons[m_iUnlockedLevel - 1]->isEnabled();
}

void LevelListManager::unlockLevelsToProgress(bool _bUnlockOnlyLastLevel)
{
    // When the newest level has no enabled button here, the flag has no effect and the full pass
    // below runs.
    if (_bUnlockOnlyLastLevel && hasNewestLevel()) {
        m_lButtons[m_iUnlockedLevel - 1]->interactable = true;
        return;
    }
    for (int i = 0; i < std::ssize(m_lButtons); ++i) {
        // With three levels unlocked, indexes 0 to 2 open. The rest are closed again, so this pass
        // also undoes an earlier opening.
        const bool unlocked = i < m_iUnlockedLevel;
        m_lButtons[i]->interactable = unlocked;
        // The marker at the path's end launches nothing and has no label.
        if (const Handle<LevelButtonScript> script = m_lButtons[i]->object().get<LevelButtonScript>())
            script->buttonText->object().setActive(unlocked);
    }
}

void LevelListManager::lockAllLevels()
{
    // The labels keep their state, since only unlockLevelsToProgress switches them.
    for (const Handle<UiButton>& button : m_lButtons)
        button->interactable = false;
}

void LevelListManager::updateLevelList()
{
    // Emptied first, so that running it twice does not list a button twice. The order of the
    // children becomes the order of the levels.
    m_lButtons.clear();
    for (const Handle<Object>& child : object().children()) {
        if (const Handle<UiButton> button = child->get<UiButton>())
            m_lButtons.push_back(button);
    }
}

void LevelListManager::transitionEffect(UiRect& _rt, const std::string& _strID)
{
    RobotBase::Instance()->turnOffLight();
    m_imageLoadCircle->setEnabled(true);

    Object& transition = m_rtButtonTransition->object();
    // The shape takes the pressed button's place and scale before the routine starts, because
    // growThenLoad reads its starting scale from the shape.
    transition.setPosition(flat(_rt.position()) + c_up * c_transitionHeight);
    transition.setLocalScale(_rt.object().localScale());

    Object& avatar = AvatarScript::Instance()->trans();
    avatar.setPosition({avatar.position().x, avatar.position().y, c_avatarOffstageZ});

    start(growThenLoad(_strID));
}

// The name is taken by value because the routine runs on over later frames, when the string passed
// to transitionEffect may be gone.
Routine LevelListManager::growThenLoad(std::string scene)
{
    const Vec3 startScale = m_rtButtonTransition->object().localScale();
    MetaUIManager::Instance()->hideMetaUI();
    // Time is added before the blend, so the first step already grows the shape. The wait after
    // the last step lets a frame pass at the final size before the scene is loaded.
    for (float elapsed = 0; elapsed < c_transitionDuration;) {
        elapsed += frameTime();
        m_rtButtonTransition->object().setLocalScale(
            blend(startScale, startScale * c_transitionGrowth, elapsed / c_transitionDuration));
        co_await nextFrame();
    }
    world().loadScene(scene);
}

void LevelSelectionScript::describe(Description<LevelSelectionScript>& d)
{
    d.field("levels", &LevelSelectionScript::levels);
    d.operation("RestrictToUnlockedLevels", &LevelSelectionScript::RestrictToUnlockedLevels);
}

void LevelSelectionScript::RestrictToUnlockedLevels(int /*level*/)
{
    const int unlocked = SaveGame::Instance()->GetLevel();
    // Both bounds are needed, as progress can exceed the list: with five levels unlocked and three
    // objects, three are shown.
    for (int i = 0; i < unlocked && i < std::ssize(levels); ++i)
        levels[i]->setActive(true);
}

}
