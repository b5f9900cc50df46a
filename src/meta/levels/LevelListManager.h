#pragma once

#include "core/save/BaseManager.h"

namespace tv {

class UiButton;
class UiImage;
class UiRect;

/// One list of level buttons on the world map, open as far as the player has come. It plays the launch of a level.
class LevelListManager : public Component {
public:
    static void describe(Description<LevelListManager>& d);

    void updateMenuButtonsToSavegame();
    void loadSaveGame();
    /// With the flag, only the newest level's button is opened and the others stay as they are.
    void unlockLevelsToProgress(bool _bUnlockOnlyLastLevel);
    void lockAllLevels();
    /// An editing aid: takes the buttons from its object's children.
    void updateLevelList();
    /// Grows a shape out of the pressed button, then loads that scene.
    void transitionEffect(UiRect& _rt, const std::string& _strID);

    /// Whether the newest unlocked level has a button here, rather than lying at or beyond the path's end.
    bool hasNewestLevel() const;

    /// The first is the list's level 1.
    std::vector<Handle<UiButton>> m_lButtons;

private:
    void onFirstFrame() override;
    Routine growThenLoad(std::string scene);

    int m_iUnlockedLevel = 0;
    Handle<UiImage> m_imageLoadCircle;
    Handle<UiRect> m_rtButtonTransition;
    BaseManager::LevelMode m_eLevelListMode = BaseManager::LevelMode::Standard;
};

/// Shows one object for each unlocked level.
class LevelSelectionScript : public Component {
public:
    static void describe(Description<LevelSelectionScript>& d);

    /// Goes by the stored progress, not by `level`, and hides nothing.
    void RestrictToUnlockedLevels(int level);

private:
    std::vector<Handle<Object>> levels;
};

}
