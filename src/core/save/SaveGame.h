#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace tv {

/// Every read and write of what the game remembers between runs. It keeps no copy, and setters do not flush.
class SaveGame : public Component {
public:
    /// Creates it on first use; it then lasts for the whole run.
    static Handle<SaveGame> Instance();

    /// The latest unlocked levels. Setting one also tells the scene's `BaseManager`.
    int GetLevel() const;
    void setLevel(int _iLevel);
    int GetBonusLevel() const;
    void setBonusLevel(int _iBonusLevel);
    /// Both flush.
    void UnlockNextLevel();
    void UnlockNextBonusLevel();
    /// 1 once it has been bought.
    int GetBoughtBonusWorld3() const;
    void setBoughtBonusWorld3(int _iVal);

    int GetCoins() const;
    void SetCoins(int _iCoins);
    int GetMetaAP() const;
    void SetMetaAP(int _iMetaAP);
    /// Flushes.
    void ResetMetaAP();
    int GetTier() const;
    int GetRewardIndex() const;
    void SaveTierAndReward(int _iTier, int _iRewardIndex);
    /// The best leftover energy in the level with that scene name.
    int getMaxLevelReward(const std::string& _strLevel) const;
    void setMaxLevelReward(const std::string& _strLevel, int _iValue);

    /// When food is full again, as RFC 1123 text; now, if nothing is stored.
    std::string GetFullRechargeTime() const;
    /// Takes the instant from the `FoodManager`.
    void SetFullRechargeTime();
    void setFullRechargeTimeViaString(const std::string& _strVal);

    /// The level that was the latest when the map last told its story.
    int getLastSceneSeen() const;
    void setLastSceneSeen(int _iLevel);
    int GetRateLater() const;
    void setRateLater(int _iVal);
    int getSound() const;
    void setSound(int _iVal);
    int getMusic() const;
    void setMusic(int _iVal);
    int getAutoSignIn() const;
    void setAutoSignIn(int _iVal);
    /// How often the lose panel has opened.
    int getRestarts() const;
    void setRestarts(int _iRestarts);

    void forceSave();

    static int iBoolToInt(bool _bVal) { return _bVal ? 1 : 0; }
    static bool bIntToBool(int _iVal) { return _iVal == 1; }

private:
    void onAppSuspend() override { saveBeforeLeaving(); }
    void onAppQuit() override { saveBeforeLeaving(); }
    void saveBeforeLeaving();

    static inline Handle<SaveGame> instance;
};

}
