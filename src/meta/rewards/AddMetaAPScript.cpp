/*
 * Books the rewards of a win and then shows them point by point. init() does the booking and
 * starts one MoveAP() for each point, which sends a battery to the win panel and calls
 * CoinRewards::revealReward(). For an image not yet black this ends in updateMetaAP(), which
 * raises the visible MetaAP by one and, when the next zone is reached, has the reward noted and
 * the text updated. The visible values thus trail the booked ones.
 */
#include "meta/rewards/AddMetaAPScript.h"

#include "board/state/ActionPointsManager.h"
#include "core/Helpers.h"
#include "core/audio/SoundManager.h"
#include "core/save/BaseManager.h"
#include "core/save/SaveGame.h"
#include "meta/bar/Readouts.h"
#include "meta/map/AvatarToNextLevelMover.h"
#include "meta/rewards/CoinRewards.h"
#include "platform/data/Template.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Graphics.h"
#include "view/camera/CameraManager.h"
#include "view/energy/DisplayPointChange.h"

namespace tv {

TV_COMPONENT(AddMetaAPScript, BaseScript);

using ZoneReward = MetaAPManager::ZoneReward;

/// Leaves time for the win panel to slide in.
constexpr float c_transferLeadIn = 0.7f;
constexpr float c_batteryFlightTime = 0.2f;
constexpr float c_batteryHeight = 3;
constexpr float c_semitone = 1.05946f;
constexpr float c_rewardTextDelay = 0.5f;

void AddMetaAPScript::describe(Description<AddMetaAPScript>& d)
{
    d.field("m_fWaitInterval", &AddMetaAPScript::m_fWaitInterval);
    d.required("m_metaAPNeededScript", &AddMetaAPScript::m_metaAPNeededScript);
    d.required("m_coinRewards", &AddMetaAPScript::m_coinRewards);
    d.required("m_unlockedText", &AddMetaAPScript::m_unlockedText);
    d.required("m_goMapMoveCachePrefab", &AddMetaAPScript::m_goMapMoveCachePrefab);
    d.state("m_iAPsToAdd", &AddMetaAPScript::m_iAPsToAdd);
    d.state("m_eReward1", &AddMetaAPScript::m_eReward1);
    d.state("m_eReward2", &AddMetaAPScript::m_eReward2);
    d.state("m_goMoveMapCache", &AddMetaAPScript::m_goMoveMapCache);
    d.operation("init", &AddMetaAPScript::init);
    d.operation("updateMetaAP", &AddMetaAPScript::updateMetaAP);
    d.operation("visibleUnlockNextTier", &AddMetaAPScript::visibleUnlockNextTier);
}

void AddMetaAPScript::init()
{
    m_metaAPNeededScript->UpdateNewZoneNeededAPs();
    m_metaAPNeededScript->updateMetaAPAddProgress();
    // A mover that already waits is taken over, which keeps unlockNextLevel() from spawning a
    // second one.
    if (const Handle<AvatarToNextLevelMover> waiting = AvatarToNextLevelMover::Instance())
        m_goMoveMapCache = waiting->object();

    // The increase that DisplayPointChange still expects is counted in. MoveAP() later measures
    // its index against this total, so it must stay as it is while transfers run.
    m_iAPsToAdd = ActionPointsManager::Instance()->actionPoints + DisplayPointChange::Instance()->iExpectedIncrease();
    // Only the surplus over the level's best is booked: 7 points after a best of 5 add 2, yet all
    // 7 batteries fly.
    MetaAPManager::Instance()->addMetaAP(m_coinRewards->reward(m_iAPsToAdd));
    // The growing delay puts the transfers in a row: with an interval of 0.2 the first starts
    // after 0.9 seconds and the second after 1.1.
    for (int i = 1; i <= m_iAPsToAdd; ++i)
        start(MoveAP(m_fWaitInterval * static_cast<float>(i) + c_transferLeadIn));

    unlockNextLevel();
}

void AddMetaAPScript::unlockNextLevel()
{
    const BaseManager& level = *BaseManager::Instance();
    const bool isBonus = level.eLevelMode() == BaseManager::LevelMode::Bonus;
    // Only a win in the newest level of its mode unlocks another. Any other win returns here and
    // leaves m_goMoveMapCache as init() found it.
    if (level.iLevelID() != (isBonus ? level.iLatestUnlockedBonusLevelID() : level.iLatestUnlockedLevelID()))
        return;
    if (isBonus)
        SaveGame::Instance()->UnlockNextBonusLevel();
    else
        SaveGame::Instance()->UnlockNextLevel();
    if (!m_goMoveMapCache)
        m_goMoveMapCache = world().spawn(m_goMapMoveCachePrefab);
}

// Plays one transfer. Its index comes from the points that are left: of 5 points with 3 left it is
// 2, the third image.
Routine AddMetaAPScript::MoveAP(float _fWaitDuration)
{
    co_await seconds(_fWaitDuration);
    // Every earlier transfer has taken its point already.
    const int index = m_iAPsToAdd - ActionPointsManager::Instance()->actionPoints;
    // The image is placed for the UI camera, so its position goes to the screen first and from
    // there into the world, at the height of the battery.
    const Vec3 pixel = CameraManager::Instance()->m_uiCam->worldToScreen(m_coinRewards->imagePosition(index));
    DisplayPointChange::Instance()->ShowDecrease(
        1, CoordConvertHelper::ScreenToWorldGroundPos(pixel, c_batteryHeight), true);
    // The pitch factor climbs with the index: 1 for the first battery, about 1.12 for the third.
    sounds().m_sfxRewardCoin.createAudioSourceAndPlaySFX2D(std::pow(c_semitone, static_cast<float>(index)), false);

    co_await seconds(c_batteryFlightTime);
    m_coinRewards->revealReward(index, *this);
}

void AddMetaAPScript::updateMetaAP()
{
    MetaAPManager& bar = *MetaAPManager::Instance();
    bar.addVisibleMetaAP(1);
    if (bar.iVisibleMetaAP() >= bar.iVisibleAPToNextZone())
        visibleUnlockNextTier();
    // Comes last, because a new tier changes the amount that the progress is measured against.
    m_metaAPNeededScript->updateMetaAPAddProgress();
}

void AddMetaAPScript::visibleUnlockNextTier()
{
    // COUNT marks an empty slot. The first reward of the win goes to m_eReward1, a later one to
    // m_eReward2.
    ZoneReward& slot = m_eReward1 == ZoneReward::COUNT ? m_eReward1 : m_eReward2;
    slot = MetaAPManager::Instance()->visibleReward();
    m_metaAPNeededScript->UpdateNewZoneNeededAPs();
    sounds().m_sfxGetReward.createAudioSourceAndPlaySFX2D(false);
    start(updateRewardText());
}

// Coin and then Food gives "1 coin and 1 food", Coin twice gives "2 coins". An empty first slot
// gives no text, whatever the second holds.
static std::string phraseFor(ZoneReward first, ZoneReward second)
{
    const auto one = [](ZoneReward reward) -> std::string { return reward == ZoneReward::Coin ? "1 coin" : "1 food"; };
    if (first == ZoneReward::COUNT)
        return "";
    if (second == ZoneReward::COUNT)
        return one(first);
    if (first == second)
        return first == ZoneReward::Coin ? "2 coins" : "2 food";
    return one(first) + " and " + one(second);
}

Routine AddMetaAPScript::updateRewardText()
{
    co_await seconds(c_rewardTextDelay);
    // The slots are read after the delay, so a second reward that arrives within it is already
    // named here.
    m_unlockedText->setText("You earned " + phraseFor(m_eReward1, m_eReward2) + "!");
}

}
