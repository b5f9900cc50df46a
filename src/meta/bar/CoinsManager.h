#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace tv {

/// The player's coins. Made on first use, it lasts for the run. The visible balance trails the real one while a reward
/// flies to the counter, and catches up with every scene load.
class CoinsManager : public Component {
public:
    static void describe(Description<CoinsManager>& d);
    static Handle<CoinsManager> Instance();

    int iVisibleCurrentCoins() const { return m_iVisibleCurrentCoins; }

    void load();
    void save();
    /// False, and nothing changes, when there are too few.
    bool buy(int _iPrice);
    void addCoins(int _iAmount);
    void addVisibleCoins(int _iAmount);

    /// The most energy that the player ever had left in that level.
    int getMaxLevelReward(const std::string& _strLevel) const;
    void setMaxLevelReward(const std::string& _strLevel, int _iValue);

private:
    void onSceneLoaded() override { load(); }
    void onAppSuspend() override { save(); }
    void onAppQuit() override { save(); }

    int m_iCurrentCoins = 0;
    int m_iVisibleCurrentCoins = 0;
};

}
