/*
 * Gives each remembered value a key in the platform's preferences and reads or writes it there
 * directly, without a copy of its own. The setters only change the preferences; `forceSave`
 * flushes them, and leaving or suspending the app does so too. Setting a level also updates the
 * scene's `BaseManager`, which holds copies of the unlocked numbers. The time at which food is
 * full comes from the `FoodManager` and is stored as text.
 */
#include "core/save/SaveGame.h"

#include "core/save/BaseManager.h"
#include "meta/food/FoodManager.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Preferences.h"
#include "platform/system/Clock.h"

namespace tv {

TV_COMPONENT(SaveGame, Component);

namespace {

    /// A number in the store. The keys are in players' save files: never rename one.
    struct StoredInt {
        const char* key;
        // What `read` gives while the key has no value in the store.
        int fallback;

        int read() const { return preferences().getInt(key, fallback); }
        void write(int value) const { preferences().setInt(key, value); }
    };

    // With an empty store the player has level 1 and bonus level 2, and sound, music and sign-in
    // read as 1, which `bIntToBool` takes as true. Changing a fallback also changes what existing
    // players see if they have never stored that key.
    constexpr StoredInt c_level {"Level", 1};
    constexpr StoredInt c_bonusLevel {"BonusLevel", 2};
    constexpr StoredInt c_bonusWorldBought {"Bonus_Post_W3", 0};
    constexpr StoredInt c_coins {"Coins", 0};
    constexpr StoredInt c_metaAP {"MetaAP", 0};
    constexpr StoredInt c_tier {"Tier", 0};
    constexpr StoredInt c_rewardIndex {"Reward", 0};
    constexpr StoredInt c_sceneSeen {"SceneSeenLevel", 0};
    constexpr StoredInt c_rateLater {"RateLater", 0};
    constexpr StoredInt c_sound {"Sound", 1};
    constexpr StoredInt c_music {"Music", 1};
    constexpr StoredInt c_autoSignIn {"AutoSignIn", 1};
    constexpr StoredInt c_restarts {"Restarts", 0};
    constexpr const char* c_fullRechargeKey = "FullRecharge";

    // Scene "7" gets the key "Reward7". The bare key "Reward" already holds the reward index, so
    // the scene name must not be empty.
    std::string levelRewardKey(const std::string& sceneName) { return "Reward" + sceneName; }

}

Handle<SaveGame> SaveGame::Instance()
{
    if (!instance) {
        instance = world().create("SaveGame").add<SaveGame>();
        // The handle is static and outlives a scene, so its object has to as well.
        instance->object().keepAcrossScenes();
    }
    return instance;
}

// Raises a stored 0 or negative number to 1, so callers always get a level that counts from 1. The
// bonus level has the same floor, though its fallback for an empty store is 2.
int SaveGame::GetLevel() const { return std::max(c_level.read(), 1); }
int SaveGame::GetBonusLevel() const { return std::max(c_bonusLevel.read(), 1); }

void SaveGame::setLevel(int _iLevel)
{
    // Keeps the copy in `BaseManager` in step at once, without a `load`. The scene must have a
    // `BaseManager`.
    BaseManager::Instance()->setLatestUnlockedLevelID(_iLevel);
    c_level.write(_iLevel);
}

void SaveGame::setBonusLevel(int _iBonusLevel)
{
    BaseManager::Instance()->setLatestUnlockedBonusLevelID(_iBonusLevel);
    c_bonusLevel.write(_iBonusLevel);
}

void SaveGame::UnlockNextLevel()
{
    // Counts on from the latest unlocked level, not from the one being played: with 7 unlocked it
    // stores 8, whichever level is running. Each call unlocks one more, so the caller must decide
    // whether a win earns it.
    setLevel(BaseManager::Instance()->iLatestUnlockedLevelID() + 1);
    forceSave();
    BaseManager::Instance()->load();
}

void SaveGame::UnlockNextBonusLevel()
{
    // Counts like `UnlockNextLevel`, but in the separate series of bonus levels: from the fallback
    // of 2, the first call stores 3.
    setBonusLevel(BaseManager::Instance()->iLatestUnlockedBonusLevelID() + 1);
    forceSave();
    BaseManager::Instance()->load();
}

int SaveGame::GetBoughtBonusWorld3() const { return c_bonusWorldBought.read(); }
void SaveGame::setBoughtBonusWorld3(int _iVal) { c_bonusWorldBought.write(_iVal); }

int SaveGame::GetCoins() const { return c_coins.read(); }
void SaveGame::SetCoins(int _iCoins) { c_coins.write(_iCoins); }

int SaveGame::GetMetaAP() const { return c_metaAP.read(); }
void SaveGame::SetMetaAP(int _iMetaAP) { c_metaAP.write(_iMetaAP); }

int SaveGame::getLastSceneSeen() const { return c_sceneSeen.read(); }
void SaveGame::setLastSceneSeen(int _iLevel) { c_sceneSeen.write(_iLevel); }

int SaveGame::GetRateLater() const { return c_rateLater.read(); }
void SaveGame::setRateLater(int _iVal) { c_rateLater.write(_iVal); }

int SaveGame::getSound() const { return c_sound.read(); }
void SaveGame::setSound(int _iVal) { c_sound.write(_iVal); }

int SaveGame::getMusic() const { return c_music.read(); }
void SaveGame::setMusic(int _iVal) { c_music.write(_iVal); }

int SaveGame::getAutoSignIn() const { return c_autoSignIn.read(); }
void SaveGame::setAutoSignIn(int _iVal) { c_autoSignIn.write(_iVal); }

int SaveGame::getRestarts() const { return c_restarts.read(); }
void SaveGame::setRestarts(int _iRestarts) { c_restarts.write(_iRestarts); }

void SaveGame::ResetMetaAP()
{
    SetMetaAP(0);
    forceSave();
}

int SaveGame::GetTier() const { return c_tier.read(); }
int SaveGame::GetRewardIndex() const { return c_rewardIndex.read(); }

void SaveGame::SaveTierAndReward(int _iTier, int _iRewardIndex)
{
    // The two numbers are written together so that the index is not left beside a tier it does not
    // belong to. The caller flushes.
    c_tier.write(_iTier);
    c_rewardIndex.write(_iRewardIndex);
}

int SaveGame::getMaxLevelReward(const std::string& _strLevel) const
{
    return preferences().getInt(levelRewardKey(_strLevel), 0);
}

void SaveGame::setMaxLevelReward(const std::string& _strLevel, int _iValue)
{
    preferences().setInt(levelRewardKey(_strLevel), _iValue);
}

std::string SaveGame::GetFullRechargeTime() const
{
    // The fallback is taken from the clock at each call and is not stored, so without a stored
    // time food counts as full from this moment.
    return preferences().getText(c_fullRechargeKey, formatRfc1123(utcNow()));
}

void SaveGame::SetFullRechargeTime()
{
    setFullRechargeTimeViaString(formatRfc1123(FoodManager::Instance()->dtFullyRecharged()));
}

void SaveGame::setFullRechargeTimeViaString(const std::string& _strVal)
{
    preferences().setText(c_fullRechargeKey, _strVal);
}

void SaveGame::forceSave() { preferences().flush(); }

void SaveGame::saveBeforeLeaving()
{
    // The time must be written before the flush, or the saved file would keep the previous one.
    // The same flush also saves whatever earlier setters left unflushed.
    SetFullRechargeTime();
    forceSave();
}

}
