/*
 * Runs the win panel's row of images, whose black colour records which points have been counted.
 * reward() has to come first: it blackens what the level's earlier best has covered and returns
 * the surplus. revealReward() then plays the background of an image and, if that image is not
 * black yet, starts revealProcess(), which lifts an effect to the slider and reports one point to
 * AddMetaAPScript.
 */
#include "meta/rewards/CoinRewards.h"

#include "core/commands/ObjectCommands.h"
#include "meta/bar/CoinsManager.h"
#include "meta/rewards/AddMetaAPScript.h"
#include "platform/scene/Scene.h"
#include "platform/system/Device.h"
#include "platform/ui/Graphics.h"

namespace tv {

TV_COMPONENT(CoinRewards, Component);

constexpr int c_largestReward = 100;
constexpr float c_effectFlightTime = 0.3f;

void CoinRewards::describe(Description<CoinRewards>& d)
{
    d.required("m_imageCoinRewards", &CoinRewards::m_imageCoinRewards);
    d.required("m_imageCoinBGs", &CoinRewards::m_imageCoinBGs);
    d.required("m_imageCoinEffects", &CoinRewards::m_imageCoinEffects);
    d.required("_rtSlider", &CoinRewards::_rtSlider);
    d.field("m_animCurve", &CoinRewards::m_animCurve);
    d.state("m_iMaxReward", &CoinRewards::m_iMaxReward);
    d.operation("reward", &CoinRewards::reward);
    d.operation("colorizeBlack", &CoinRewards::colorizeBlack);
    d.check(&CoinRewards::findFault);
}

// The lists must match because slotOf() limits an index by m_imageCoinRewards alone, and its
// result is used in all three.
std::string CoinRewards::findFault(Assets&) const
{
    const size_t count = m_imageCoinRewards.size();
    const bool parallel = count > 0 && m_imageCoinBGs.size() == count && m_imageCoinEffects.size() == count;
    return parallel ? "" : "the three lists must be equally long, and not empty";
}

size_t CoinRewards::slotOf(int index) const
{
    // In a row of 10, index 12 gives slot 9 and index -1 gives slot 0. The row must not be empty,
    // since size() - 1 is unsigned and would wrap around.
    return std::min<size_t>(std::max(index, 0), m_imageCoinRewards.size() - 1);
}

Vec3 CoinRewards::imagePosition(int index) const { return m_imageCoinRewards[slotOf(index)]->position(); }

int CoinRewards::reward(int _iReward)
{
    CoinsManager& coins = *CoinsManager::Instance();
    // Read before setMaxLevelReward() replaces it, because the surplus is measured against the old
    // best.
    m_iMaxReward = coins.getMaxLevelReward(world().sceneName());
    for (int i = 0; i < m_iMaxReward && i < std::ssize(m_imageCoinRewards); ++i)
        colorizeBlack(i);
    if (m_iMaxReward < _iReward)
        coins.setMaxLevelReward(world().sceneName(), _iReward);
    // Against a best of 5, a reward of 7 returns 2 and a reward of 3 returns 0.
    return std::clamp(_iReward - m_iMaxReward, 0, c_largestReward);
}

void CoinRewards::colorizeBlack(int _iIndex) { m_imageCoinRewards[slotOf(_iIndex)]->color = c_black; }

void CoinRewards::revealReward(int _iIndex, AddMetaAPScript& _addMetaAP)
{
    const size_t slot = slotOf(_iIndex);
    m_imageCoinBGs[slot]->execute();
    if (m_imageCoinRewards[slot]->color != c_black) {
        // Blackened before the routine starts, so another call for the same slot plays only the
        // background and reports no second point.
        colorizeBlack(_iIndex);
        start(revealProcess(_iIndex, _addMetaAP));
    }
}

Routine CoinRewards::revealProcess(int _iIndex, Handle<AddMetaAPScript> _addMetaAP)
{
    const Handle<UiImage> image = m_imageCoinRewards[slotOf(_iIndex)];
    const Handle<UiImage> effect = m_imageCoinEffects[slotOf(_iIndex)];
    // The slider is on another canvas, so the way up is measured on the screen.
    const float rise
        = (_rtSlider->screenRect().center().y - image->rect().screenRect().center().y) / screen().uiScale();
    // The rise was divided by the UI scale because it is added to a local position: 300 pixels at
    // scale 2 are 150 units. The effect starts from its image's local position, so both need the
    // same local space.
    const Vec3 from = image->object().localPosition();

    effect->color = c_white;
    for (float elapsed = 0; elapsed <= c_effectFlightTime;) {
        // Time is added before it is used, so the last step reaches or passes the end of the
        // flight and the curve may be asked for a little more than 1.
        elapsed += frameTime();
        effect->object().setLocalPosition(
            blend(from, from + c_up * rise, m_animCurve.evaluate(elapsed / c_effectFlightTime)));
        co_await nextFrame();
    }
    effect->color = c_clear;
    _addMetaAP->updateMetaAP();
}

}
