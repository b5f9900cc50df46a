/*
 * Counts points towards the next zone and pays a reward for each zone filled. The real side does
 * this in one go within addMetaAP and stores the result. The visible side is moved by its callers,
 * who add points with addVisibleMetaAP and pass a full zone with visibleReward, which pays nothing
 * into any balance. Both step through the same tables with advanceZone, so from the state that
 * load gives them they meet the same zones and rewards in the same order.
 */
#include "meta/bar/MetaAPManager.h"

#include "core/save/SaveGame.h"
#include "meta/SceneService.h"
#include "meta/bar/CoinsManager.h"
#include "meta/bar/MetaUIManager.h"
#include "meta/food/FoodManager.h"
#include "meta/rewards/AddRewardScript.h"
#include "platform/scene/Scene.h"

namespace tv {

TV_COMPONENT(MetaAPManager, Component);

/// The game never stores a whole zone. This keeps a damaged value from paying out for minutes on end.
constexpr int c_largestStoredPool = 1000;

void MetaAPManager::describe(Description<MetaAPManager>& d)
{
    d.state("m_iMetaAP", &MetaAPManager::m_iMetaAP);
    d.state("m_iTierIndex", &MetaAPManager::m_iTierIndex);
    d.state("m_iAPToNextZone", &MetaAPManager::m_iAPToNextZone);
    d.state("m_iRewardIndex", &MetaAPManager::m_iRewardIndex);
    d.state("m_eZoneReward", &MetaAPManager::m_eZoneReward);
    d.state("m_iVisibleMetaAP", &MetaAPManager::m_iVisibleMetaAP);
    d.state("m_iVisibleTierIndex", &MetaAPManager::m_iVisibleTierIndex);
    d.state("m_iVisibleAPToNextZone", &MetaAPManager::m_iVisibleAPToNextZone);
    d.state("m_iVisibleRewardIndex", &MetaAPManager::m_iVisibleRewardIndex);
    d.state("m_eVisibleZoneReward", &MetaAPManager::m_eVisibleZoneReward);
    d.state("m_arZoneValues", &MetaAPManager::m_arZoneValues);
    d.state("m_arZoneRewards", &MetaAPManager::m_arZoneRewards);
    d.operation("load", &MetaAPManager::load);
    d.operation("addMetaAP", &MetaAPManager::addMetaAP);
    d.operation("getReward", &MetaAPManager::getReward);
    d.operation("useUpMetaAP", &MetaAPManager::useUpMetaAP);
    d.operation("updateReward", &MetaAPManager::updateReward);
    d.operation("addVisibleMetaAP", &MetaAPManager::addVisibleMetaAP);
    d.operation("visibleReward", &MetaAPManager::visibleReward);
    d.operation("useUpVisibleMetaAP", &MetaAPManager::useUpVisibleMetaAP);
    d.operation("updateVisibleReward", &MetaAPManager::updateVisibleReward);
}

Handle<MetaAPManager> MetaAPManager::Instance()
{
    static Handle<MetaAPManager> s_instance;
    // The handle is already set when load runs, so a call to Instance from within it would find
    // this object and not make another.
    if (createIfMissing(s_instance, "MetaAPManager"))
        s_instance->load();
    return s_instance;
}

void MetaAPManager::load()
{
    const SaveGame& store = *SaveGame::Instance();
    m_iVisibleMetaAP = m_iMetaAP = std::clamp(store.GetMetaAP(), 0, c_largestStoredPool);
    // The stored indexes are used as subscripts below, so they are forced into the tables first.
    // Both tables need at least one entry, or these ranges would be empty.
    m_iVisibleRewardIndex = m_iRewardIndex = std::clamp(store.GetRewardIndex(), 0, cycleLength() - 1);
    m_iVisibleTierIndex = m_iTierIndex = std::clamp(store.GetTier(), 0, lastTier());
    m_iVisibleAPToNextZone = m_iAPToNextZone = m_arZoneValues[m_iTierIndex];
    updateVisibleReward();
    updateReward();
    // Comes last because it shows the visible reward chosen just above.
    MetaUIManager::Instance()->m_addRewardScript->showVisibleReward();
}

void MetaAPManager::advanceZone(int& tier, int& zoneSize, int& rewardIndex) const
{
    // The tier stops at the last zone size while the rewards go round. With the tables as
    // declared, tier 6 and reward 8 lead to tier 6 again, size 11, and reward 0, the coin.
    tier = std::min(tier + 1, lastTier());
    zoneSize = m_arZoneValues[tier];
    rewardIndex = (rewardIndex + 1) % cycleLength();
}

void MetaAPManager::addMetaAP(int _iAddedMetaAP)
{
    m_iMetaAP += _iAddedMetaAP;
    // One call can fill several zones. From 5 points at tier 0, adding 14 makes 19: the first zone
    // takes 8, the second 8, and 3 stay towards the third, which needs 9. Zone sizes must be above
    // zero, or this would not end.
    while (m_iMetaAP >= m_iAPToNextZone) {
        // The reward and the cost both belong to the zone just filled, so they are settled before
        // advanceZone moves the indexes on.
        getReward();
        useUpMetaAP();
        advanceZone(m_iTierIndex, m_iAPToNextZone, m_iRewardIndex);
        updateReward();
        SaveGame::Instance()->SaveTierAndReward(m_iTierIndex, m_iRewardIndex);
    }
    SaveGame::Instance()->SetMetaAP(m_iMetaAP);
}

void MetaAPManager::getReward()
{
    // Whatever is not a coin pays food, COUNT included.
    if (m_eZoneReward == ZoneReward::Coin)
        CoinsManager::Instance()->addCoins(1);
    else
        FoodManager::Instance()->increaseFoodByOne(false);
}

// Points beyond the zone's size stay and count towards the next one.
void MetaAPManager::useUpMetaAP() { m_iMetaAP -= m_arZoneValues[m_iTierIndex]; }

void MetaAPManager::updateReward() { m_eZoneReward = m_arZoneRewards[m_iRewardIndex]; }

// Crosses no zone by itself: the caller compares the points with iVisibleAPToNextZone and calls
// visibleReward.
void MetaAPManager::addVisibleMetaAP(int _iAddedVisibleMetaAP) { m_iVisibleMetaAP += _iAddedVisibleMetaAP; }

MetaAPManager::ZoneReward MetaAPManager::visibleReward()
{
    // Does not check that the zone is full. The points go first, because their number depends on
    // the tier that the next step changes.
    useUpVisibleMetaAP();
    // The visible reward stays the one being paid until its icon has flown.
    advanceZone(m_iVisibleTierIndex, m_iVisibleAPToNextZone, m_iVisibleRewardIndex);
    return MetaUIManager::Instance()->m_addRewardScript->init();
}

void MetaAPManager::useUpVisibleMetaAP() { m_iVisibleMetaAP -= m_arZoneValues[m_iVisibleTierIndex]; }

// Needed after visibleReward, which moves the index but not the reward shown.
void MetaAPManager::updateVisibleReward() { m_eVisibleZoneReward = m_arZoneRewards[m_iVisibleRewardIndex]; }

}
