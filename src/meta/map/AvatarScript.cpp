#include "meta/map/AvatarScript.h"

#include "core/save/BaseManager.h"
#include "meta/bar/MetaUIManager.h"
#include "meta/levels/LevelListManager.h"
#include "meta/map/AvatarToNextLevelMover.h"
#include "meta/map/MenuCameraScript.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Widgets.h"
#include "scripting/PresentationCommands.h"
#include "scripting/narration/NarrationManager.h"
#include "view/avatar/PlayerVisualization.h"

namespace tv {

TV_COMPONENT(AvatarScript, BaseScript);

constexpr float c_waitBeforeWalk = 0.5f;

void AvatarScript::describe(Description<AvatarScript>& d)
{
    d.required("m_levelListManager", &AvatarScript::m_levelListManager);
    d.required("m_playerVisualization", &AvatarScript::m_playerVisualization);
    d.required("m_goInfoButton", &AvatarScript::m_goInfoButton);
    d.state("m_rt", &AvatarScript::m_rt);
    d.state("m_iLastUnlockedLevel", &AvatarScript::m_iLastUnlockedLevel);
    d.state("m_rtTarget", &AvatarScript::m_rtTarget);
    d.state("m_rtFormerTarget", &AvatarScript::m_rtFormerTarget);
    d.state("m_fPassedTime", &AvatarScript::m_fPassedTime);
    d.field("m_fMoveDuration", &AvatarScript::m_fMoveDuration);
    d.field("m_animCurve", &AvatarScript::m_animCurve);
    d.state("m_bDontMove", &AvatarScript::m_bDontMove);
    d.operation("setAvatarToLatestLevelButton", &AvatarScript::setAvatarToLatestLevelButton);
    d.operation("setAvatarToPreviousLevelButton", &AvatarScript::setAvatarToPreviousLevelButton);
    d.operation("hideInfoButton", &AvatarScript::hideInfoButton);
    d.operation("dontMove", &AvatarScript::dontMove);
    d.operation("moveToNextLevel", &AvatarScript::moveToNextLevel);
    d.operation("move", &AvatarScript::move);
}

void AvatarScript::onCreate()
{
    m_instance = this;
    BaseScript::onCreate();
}

void AvatarScript::onFirstFrame()
{
    m_rt = object().get<UiRect>();
    setAvatarToLatestLevelButton();
}

Handle<UiRect> AvatarScript::buttonOf(int level) const
{
    return m_levelListManager->m_lButtons.at(level - 1)->object().get<UiRect>();
}

Vec3 AvatarScript::GetPosAboveButton(const UiRect& _rt) const { return _rt.position() + c_forward; }

void AvatarScript::setAvatarToLatestLevelButton()
{
    const Handle<AvatarToNextLevelMover> mover = AvatarToNextLevelMover::Instance();
    if (mover && dynamic_cast<CommandWonBonusLevel*>(mover->commandBeforeMoveToNextLevel().get()))
        dontMove();

    const int latest = BaseManager::Instance()->iLatestUnlockedLevelID();
    m_iLastUnlockedLevel = std::clamp(latest, 1, static_cast<int>(m_levelListManager->m_lButtons.size()));
    m_rtTarget = buttonOf(m_iLastUnlockedLevel);
    logInfo("DONT MOVE: {}", m_bDontMove ? "True" : "False");
    m_rtFormerTarget = m_iLastUnlockedLevel < 2 || m_bDontMove ? m_rtTarget : buttonOf(m_iLastUnlockedLevel - 1);

    if (!NarrationManager::Instance()->bNarrationMode())
        MetaUIManager::Instance()->showMainBar();

    if (mover && !m_bDontMove) {
        setAvatarToPreviousLevelButton();
        MenuCameraScript::Instance()->camFocusOnLevel(m_iLastUnlockedLevel - 1, false);
    } else {
        trans().setPosition(GetPosAboveButton(*m_rtTarget));
        MenuCameraScript::Instance()->camFocusOnLevel(m_iLastUnlockedLevel, false);
        if (latest != 1)
            m_goInfoButton->setActive(true);
    }
}

void AvatarScript::setAvatarToPreviousLevelButton() { trans().setPosition(GetPosAboveButton(*m_rtFormerTarget)); }

void AvatarScript::hideInfoButton() { m_goInfoButton->setActive(false); }

void AvatarScript::dontMove()
{
    m_bDontMove = true;
    logInfo("Set dontMove to true");
}

void AvatarScript::move() { start(walk()); }

Routine AvatarScript::walk()
{
    co_await seconds(c_waitBeforeWalk);
    MenuCameraScript::Instance()->camFocusOnLevel(m_iLastUnlockedLevel, true);

    const Vec3 from = GetPosAboveButton(*m_rtFormerTarget);
    const Vec3 to = GetPosAboveButton(*m_rtTarget);
    m_playerVisualization->moveAnim(distance(from, to) / m_fMoveDuration);
    while (m_fPassedTime < m_fMoveDuration) {
        m_fPassedTime += frameTime();
        trans().setPosition(blend(from, to, m_animCurve.evaluate(m_fPassedTime / m_fMoveDuration)));
        co_await nextFrame();
    }
    m_playerVisualization->moveAnim(0);
    trans().setPosition(to);
    arrive();
}

void AvatarScript::arrive()
{
    const bool hasLevelToLaunch = m_levelListManager->hasNewestLevel();
    NarrationManager::Instance()->endNarration(hasLevelToLaunch);
    if (hasLevelToLaunch)
        m_rtTarget->object().get<UiButton>()->click();
}

}
