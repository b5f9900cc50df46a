#pragma once

#include "core/audio/SoundObject.h"

namespace tv {

class Assets;

/// Knows which level the scene is, from its name, and how far the player has come.
class BaseManager : public Component, public SceneSingleton<BaseManager> {
public:
    enum class LevelMode { Standard, Bonus };

    static constexpr const char* c_worldMapScene = "0_MainMenu";

    static void describe(Description<BaseManager>& d);
    /// "7" for a standard level, "Z07" for a bonus level.
    static std::string sceneNameOf(LevelMode _eMode, int _iLevelID);

    /// -1 outside levels.
    int iLevelID() const { return m_iLevelID; }
    LevelMode eLevelMode() const { return m_eLevelMode; }
    int iLatestUnlockedLevelID() const { return m_iLatestUnlockedLevelID; }
    int iLatestUnlockedBonusLevelID() const { return m_iLatestUnlockedBonusLevelID; }
    void setLatestUnlockedLevelID(int _iID) { m_iLatestUnlockedLevelID = _iID; }
    void setLatestUnlockedBonusLevelID(int _iID) { m_iLatestUnlockedBonusLevelID = _iID; }

    /// Reads the scene's name and the store again.
    void load();
    void playRandomTileBreakSound(Vec3 _v3Pos);

private:
    std::string findFault(Assets& from) const;
    void onCreate() override;
    void initTileBreakSounds();

    int m_iLevelID = -1;
    LevelMode m_eLevelMode = LevelMode::Standard;
    int m_iLatestUnlockedLevelID = 0;
    int m_iLatestUnlockedBonusLevelID = 0;
    std::vector<SoundObject> m_arTileBreakSounds;
};

}
