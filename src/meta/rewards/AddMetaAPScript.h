#pragma once

#include "core/BaseScript.h"
#include "meta/bar/MetaAPManager.h"

namespace tv {

class CoinRewards;
class MetaAPNeededScript;
class Template;
class UiText;

/// Books all that a win brings, at once, and then plays it back: one battery after another flies from the energy bar
/// to the win panel.
class AddMetaAPScript : public BaseScript {
public:
    static void describe(Description<AddMetaAPScript>& d);

    /// Called once, at the win.
    void init();
    /// The mover that waits to walk the map avatar on; empty when this win leads nowhere new.
    Handle<Object> goMoveMapCache() const { return m_goMoveMapCache; }

    Routine MoveAP(float _fWaitDuration);
    /// One point arrives at the MetaAP bar.
    void updateMetaAP();
    void visibleUnlockNextTier();
    Routine updateRewardText();

private:
    void unlockNextLevel();

    float m_fWaitInterval = 0.2f;
    Handle<MetaAPNeededScript> m_metaAPNeededScript;
    Handle<CoinRewards> m_coinRewards;
    Handle<UiText> m_unlockedText;
    const Template* m_goMapMoveCachePrefab = nullptr;
    int m_iAPsToAdd = 0;
    MetaAPManager::ZoneReward m_eReward1 = MetaAPManager::ZoneReward::COUNT;
    MetaAPManager::ZoneReward m_eReward2 = MetaAPManager::ZoneReward::COUNT;
    Handle<Object> m_goMoveMapCache;
};

}
