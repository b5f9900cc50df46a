/*
 * Shows the next zone's reward as a food or a coin icon and plays the change when it is earned.
 * init() flies the current icon to its counter and starts updateVisibleReward(), which after a
 * delay advances the visible reward, puts both icons back home and pops in the right one.
 * showVisibleReward() runs only that second part. Both record the home positions before anything
 * moves.
 */
#include "meta/rewards/AddRewardScript.h"

#include "core/tweens/TransformTweens.h"
#include "core/tweens/UiTweens.h"
#include "meta/food/FoodUI.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiRect.h"

namespace tv {

TV_COMPONENT(AddRewardScript, Component);

constexpr float c_popInDelay = 0.5f;

void AddRewardScript::describe(Description<AddRewardScript>& d)
{
    d.required("m_goFood", &AddRewardScript::m_goFood);
    d.required("m_goCoin", &AddRewardScript::m_goCoin);
    d.required("m_twPosFood", &AddRewardScript::m_twPosFood);
    d.required("m_twPosCoin", &AddRewardScript::m_twPosCoin);
    d.required("m_twScaleFood", &AddRewardScript::m_twScaleFood);
    d.required("m_twScaleCoin", &AddRewardScript::m_twScaleCoin);
    d.required("m_goNextText", &AddRewardScript::m_goNextText);
    d.required("m_rtCoin", &AddRewardScript::m_rtCoin);
    d.state("m_v3FoodStartPos", &AddRewardScript::m_v3FoodStartPos);
    d.state("m_v3CoinStartPos", &AddRewardScript::m_v3CoinStartPos);
    d.operation("showVisibleReward", &AddRewardScript::showVisibleReward);
    d.operation("init", &AddRewardScript::init);
    d.operation("setVisibleRewardSetup", &AddRewardScript::setVisibleRewardSetup);
}

static bool coinIsNext() { return MetaAPManager::Instance()->eVisibleZoneReward() == MetaAPManager::ZoneReward::Coin; }

// The target comes in world space but the tween runs in local space, so it is converted through
// the parent of the flown object. A flight still running is stopped before its end points change.
static void fly(TweenRectPosition& flight, Vec3 home, Vec3 worldTarget)
{
    flight.stop();
    flight.m_bLocal = true;
    flight.m_v3Start = home;
    flight.m_v3End = flight.m_transTarget->parent()->toLocal(worldTarget);
    flight.play();
}

void AddRewardScript::recordHomes()
{
    // Testing one position is enough, as both are written together. Recording again after a flight
    // could take the counter for the icon's home.
    if (m_v3FoodStartPos != c_notRecorded)
        return;
    m_v3FoodStartPos = m_twPosFood->m_transTarget->localPosition();
    m_v3CoinStartPos = m_twPosCoin->m_transTarget->localPosition();
}

void AddRewardScript::showVisibleReward()
{
    recordHomes();
    start(updateVisibleReward(c_popInDelay));
}

MetaAPManager::ZoneReward AddRewardScript::init()
{
    m_goNextText->setActive(false);
    recordHomes();
    if (coinIsNext())
        fly(*m_twPosCoin, m_v3CoinStartPos, m_rtCoin->position());
    else
        fly(*m_twPosFood, m_v3FoodStartPos, FoodUI::Instance()->v3AddLegTargetPos());
    // The food tween's duration times the coin's flight too, so the two should agree. A duration
    // of 0.6 brings the next icon after 1.1 seconds.
    start(updateVisibleReward(m_twPosFood->m_fDuration + c_popInDelay));
    // The routine is still waiting, so this is the reward in flight and not the next one.
    return MetaAPManager::Instance()->eVisibleZoneReward();
}

Routine AddRewardScript::updateVisibleReward(float _fDelay)
{
    co_await seconds(_fDelay);
    // From here on coinIsNext() speaks of the following reward, so the choice of icon and scale
    // tween has to come after this call.
    MetaAPManager::Instance()->updateVisibleReward();
    m_twPosFood->m_transTarget->setLocalPosition(m_v3FoodStartPos);
    m_twPosCoin->m_transTarget->setLocalPosition(m_v3CoinStartPos);
    setVisibleRewardSetup();
    m_goNextText->setActive(true);
    (coinIsNext() ? m_twScaleCoin : m_twScaleFood)->play();
}

void AddRewardScript::setVisibleRewardSetup()
{
    // Exactly one icon is active; any reward other than Coin shows as food.
    m_goFood->setActive(!coinIsNext());
    m_goCoin->setActive(coinIsNext());
}

}
