/*
 * Works out from the scene's name which level is being played, and keeps that beside the latest
 * unlocked level numbers from `SaveGame`. `onCreate` registers the instance and runs `load`, which
 * can be repeated to take both in again. The unlocked numbers are copies, and the level setters of
 * `SaveGame` push new values into them without a `load`.
 */
#include "core/save/BaseManager.h"

#include "core/Helpers.h"
#include "core/audio/SoundManager.h"
#include "core/save/SaveGame.h"
#include "platform/scene/Scene.h"

namespace tv {

TV_COMPONENT(BaseManager, Component);

// `sceneNameOf` writes this prefix and `load` looks for it, so the names of the bonus scenes must
// start with it.
constexpr char c_bonusPrefix = 'Z';

void BaseManager::describe(Description<BaseManager>& d)
{
    d.state("m_iLevelID", &BaseManager::m_iLevelID);
    d.state("m_eLevelMode", &BaseManager::m_eLevelMode);
    d.state("m_iLatestUnlockedLevelID", &BaseManager::m_iLatestUnlockedLevelID);
    d.state("m_iLatestUnlockedBonusLevelID", &BaseManager::m_iLatestUnlockedBonusLevelID);
    d.state("m_arTileBreakSounds", &BaseManager::m_arTileBreakSounds);
    d.check(&BaseManager::findFault);
}

std::string BaseManager::findFault(Assets& from) const
{
    // A run starts in the first scene, and the way back from a level leads to scene 0: both must be the map. The fault
    // is in the list, so it is named there.
    if (from.sceneList().front() != c_worldMapScene)
        from.settings()["scenes"].fail(fmt::format("the first scene must be the world map, {}", c_worldMapScene));
    return "";
}

std::string BaseManager::sceneNameOf(LevelMode _eMode, int _iLevelID)
{
    return _eMode == LevelMode::Bonus ? fmt::format("{}{:02}", c_bonusPrefix, _iLevelID) : std::to_string(_iLevelID);
}

void BaseManager::onCreate()
{
    m_instance = this;
    load();
}

void BaseManager::load()
{
    const std::string_view name = world().sceneName();
    const bool isBonus = name.starts_with(c_bonusPrefix);
    m_eLevelMode = isBonus ? LevelMode::Bonus : LevelMode::Standard;
    // The prefix has to go before parsing: "Z07" becomes "07" and gives 7. A name that does not
    // parse as a whole number gives -1.
    m_iLevelID = parseWholeNumber(isBonus ? name.substr(1) : name).value_or(-1);
    m_iLatestUnlockedLevelID = SaveGame::Instance()->GetLevel();
    m_iLatestUnlockedBonusLevelID = SaveGame::Instance()->GetBonusLevel();
}

void BaseManager::initTileBreakSounds()
{
    m_arTileBreakSounds = {sounds().m_sfxTileBase1, sounds().m_sfxTileBase2, sounds().m_sfxTileBase3};
}

void BaseManager::playRandomTileBreakSound(Vec3 _v3Pos)
{
    // The list is filled on the first call, so the index below always has entries to pick from.
    if (m_arTileBreakSounds.empty())
        initTileBreakSounds();
    m_arTileBreakSounds[showDice().index(m_arTileBreakSounds.size())].createAudioSourceAndPlaySFX3D(_v3Pos);
}

}
