#pragma once

#include "meta/bar/MetaAPManager.h"

namespace tv {

class TweenRectPosition;
class TweenScale;
class UiRect;

/// The icon of the next zone's reward. When the zone is complete it flies to its counter, and the next one pops in.
class AddRewardScript : public Component {
public:
    static void describe(Description<AddRewardScript>& d);

    void showVisibleReward();
    /// Starts the flight, and tells which reward it carries.
    MetaAPManager::ZoneReward init();
    Routine updateVisibleReward(float _fDelay);
    void setVisibleRewardSetup();

private:
    static constexpr Vec3 c_notRecorded = c_one;

    void recordHomes();

    Handle<Object> m_goFood;
    Handle<Object> m_goCoin;
    Handle<TweenRectPosition> m_twPosFood;
    Handle<TweenRectPosition> m_twPosCoin;
    Handle<TweenScale> m_twScaleFood;
    Handle<TweenScale> m_twScaleCoin;
    Handle<Object> m_goNextText;
    Handle<UiRect> m_rtCoin;
    /// Local positions, because the bar may still be sliding when they are recorded.
    Vec3 m_v3FoodStartPos = c_notRecorded;
    Vec3 m_v3CoinStartPos = c_notRecorded;
};

}
