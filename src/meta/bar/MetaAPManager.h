#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace tv {

/// The bar that leftover energy fills, zone by zone, each paying a reward. The real side is booked at once; the visible
/// side repeats it point by point during the win screen. Each scene makes its own on first use.
class MetaAPManager : public Component {
public:
    /// `COUNT` stands for no reward.
    enum class ZoneReward { Food, Coin, COUNT };

    static void describe(Description<MetaAPManager>& d);
    /// The scene needs a `MetaUIManager`.
    static Handle<MetaAPManager> Instance();

    void load();

    int iAPToNextZone() const { return m_iAPToNextZone; }
    void addMetaAP(int _iAddedMetaAP);
    void getReward();
    void useUpMetaAP();
    void updateReward();

    int iVisibleMetaAP() const { return m_iVisibleMetaAP; }
    int iVisibleAPToNextZone() const { return m_iVisibleAPToNextZone; }
    ZoneReward eVisibleZoneReward() const { return m_eVisibleZoneReward; }
    void eVisibleZoneReward(ZoneReward reward) { m_eVisibleZoneReward = reward; }
    void addVisibleMetaAP(int _iAddedVisibleMetaAP);
    /// Steps past one zone, sends its reward flying and tells which it was.
    ZoneReward visibleReward();
    void useUpVisibleMetaAP();
    void updateVisibleReward();

private:
    int lastTier() const { return static_cast<int>(m_arZoneValues.size()) - 1; }
    int cycleLength() const { return static_cast<int>(m_arZoneRewards.size()); }
    void advanceZone(int& tier, int& zoneSize, int& rewardIndex) const;

    std::vector<int> m_arZoneValues {8, 8, 9, 9, 10, 10, 11};
    std::vector<ZoneReward> m_arZoneRewards {ZoneReward::Coin, ZoneReward::Food, ZoneReward::Food, ZoneReward::Food,
        ZoneReward::Food, ZoneReward::Food, ZoneReward::Food, ZoneReward::Food, ZoneReward::Food};

    int m_iMetaAP = 0;
    int m_iTierIndex = 0;
    int m_iAPToNextZone = 0;
    int m_iRewardIndex = 0;
    ZoneReward m_eZoneReward = ZoneReward::Coin;

    int m_iVisibleMetaAP = 0;
    int m_iVisibleTierIndex = 0;
    int m_iVisibleAPToNextZone = 0;
    int m_iVisibleRewardIndex = 0;
    ZoneReward m_eVisibleZoneReward = ZoneReward::Coin;
};

}
