/*
 * Puts the avatar above a level button, walks it to the newest one and finds the info button a
 * free place. The first frame picks a target and a former target from the progress, and everything
 * later relies on these two. If a mover exists and nothing forbids the walk, the avatar is put at
 * the former target, and a call of move takes it across; arrive then ends the narration and may
 * press the target. Otherwise it stands at the target at once and the info button may appear.
 */
#include "meta/map/AvatarScript.h"

#include "core/save/BaseManager.h"
#include "meta/bar/MetaUIManager.h"
#include "meta/levels/LevelListManager.h"
#include "meta/map/AvatarToNextLevelMover.h"
#include "meta/map/MenuCameraScript.h"
#include "platform/scene/Scene.h"
#include "platform/system/Device.h"
#include "platform/ui/Widgets.h"
#include "scripting/PresentationCommands.h"
#include "scripting/narration/NarrationManager.h"
#include "view/avatar/PlayerVisualization.h"

namespace tv {

TV_COMPONENT(AvatarScript, BaseScript);

constexpr float c_waitBeforeWalk = 0.5f;
/// How far the info button may slide down the avatar's side and then out from it, and in which steps, in map units.
constexpr float c_infoButtonSlideDown = 64;
constexpr float c_infoButtonSlideOut = 44;
constexpr float c_infoButtonStep = 4;
/// Canvas sizes scaled to the screen come out a hair over or under whole pixels.
constexpr float c_screenEdgeSlack = 0.5f;

void AvatarScript::describe(Description<AvatarScript>& d)
{
    d.required("m_levelListManager", &AvatarScript::m_levelListManager);
    d.required("m_playerVisualization", &AvatarScript::m_playerVisualization);
    d.required("m_goInfoButton", &AvatarScript::m_goInfoButton);
    d.required("m_goInfoButtonPoint", &AvatarScript::m_goInfoButtonPoint);
    d.field("m_lInfoButtonKeepsOff", &AvatarScript::m_lInfoButtonKeepsOff);
    d.state("m_v2InfoButtonHome", &AvatarScript::m_v2InfoButtonHome);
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
    // Stored before the next call, which may run showInfoButton. That search moves the button
    // itself and measures each place from this one.
    m_v2InfoButtonHome = m_goInfoButton->get<UiRect>()->anchoredPosition();
    setAvatarToLatestLevelButton();
}

Handle<UiRect> AvatarScript::buttonOf(int level) const
{
    // Level 1 is index 0. A level outside the list makes at throw.
    return m_levelListManager->m_lButtons.at(level - 1)->object().get<UiRect>();
}

Vec3 AvatarScript::GetPosAboveButton(const UiRect& _rt) const { return _rt.position() + c_forward; }

void AvatarScript::setAvatarToLatestLevelButton()
{
    const Handle<AvatarToNextLevelMover> mover = AvatarToNextLevelMover::Instance();
    // This comes before the targets are chosen, because m_bDontMove decides both the former target
    // and where the avatar is put below.
    if (mover && dynamic_cast<CommandWonBonusLevel*>(mover->commandBeforeMoveToNextLevel().get()))
        dontMove();

    const int latest = BaseManager::Instance()->iLatestUnlockedLevelID();
    // Progress can lie beyond the last button: with 20 buttons and level 21 unlocked, the avatar
    // goes to button 20. The list needs at least one button, or the upper bound would fall below
    // the lower one.
    m_iLastUnlockedLevel = std::clamp(latest, 1, static_cast<int>(m_levelListManager->m_lButtons.size()));
    m_rtTarget = buttonOf(m_iLastUnlockedLevel);
    logInfo("DONT MOVE: {}", m_bDontMove ? "True" : "False");
    // With level 5 the newest, the former target is level 4's button. Level 1 has none before it,
    // so both targets are then the same and a walk would cover no distance.
    m_rtFormerTarget = m_iLastUnlockedLevel < 2 || m_bDontMove ? m_rtTarget : buttonOf(m_iLastUnlockedLevel - 1);

    if (!NarrationManager::Instance()->bNarrationMode())
        MetaUIManager::Instance()->showMainBar();

    if (mover && !m_bDontMove) {
        setAvatarToPreviousLevelButton();
        MenuCameraScript::Instance()->camFocusOnLevel(m_iLastUnlockedLevel - 1, false);
    } else {
        trans().setPosition(GetPosAboveButton(*m_rtTarget));
        MenuCameraScript::Instance()->camFocusOnLevel(m_iLastUnlockedLevel, false);
        // This tests the progress before clamping, so a list with a single button still shows the
        // info button once level 2 is unlocked.
        if (latest != 1)
            showInfoButton();
    }
}

void AvatarScript::showInfoButton()
{
    // Beside the avatar the road has other levels' buttons all round. The info button keeps below what the avatar
    // says above its head: it slides down the avatar's right and left side and then further out, and takes the first
    // place where it covers no button and lies wholly on the screen. On the left its point turns back to the avatar.
    m_goInfoButton->setActive(true);
    UiRect& spot = *m_goInfoButton->get<UiRect>();
    // The side changes fastest, then the distance outwards, then the height, so a place further
    // out is preferred to one further down. That makes 17 heights, 12 distances and 2 sides, at
    // most 408 places, and the first clear one ends the search.
    for (float down = 0; down <= c_infoButtonSlideDown; down += c_infoButtonStep) {
        for (float out = 0; out <= c_infoButtonSlideOut; out += c_infoButtonStep) {
            for (const float side : {1.0f, -1.0f}) {
                // The side mirrors the home offset together with the slide: a home x of 30 moved
                // out by 8 gives 38 on the right and -38 on the left.
                spot.setAnchoredPosition({side * (m_v2InfoButtonHome.x + out), m_v2InfoButtonHome.y - down});
                m_goInfoButtonPoint->setLocalScale({side, 1, 1});
                if (isClearSpot(spot))
                    return;
            }
        }
    }
    // No place was clear, so the button returns to its home with its point unmirrored, even if it
    // covers something there.
    spot.setAnchoredPosition(m_v2InfoButtonHome);
    m_goInfoButtonPoint->setLocalScale(c_one);
}

bool AvatarScript::isClearSpot(const UiRect& spot) const
{
    const Rect area = spot.screenRect();
    // The slack is doubled in the size because the corner has already moved by one slack: a width
    // of 1920 becomes 1921, reaching from -0.5 to 1920.5.
    const Rect display {-c_screenEdgeSlack, -c_screenEdgeSlack, screen().size().x + 2 * c_screenEdgeSlack,
        screen().size().y + 2 * c_screenEdgeSlack};
    if (!display.contains(area.min()) || !display.contains(area.max()))
        return false;
    const auto covers = [&](const UiRect& rect) { return area.overlaps(rect.screenRect()); };
    // Locked buttons count as well, since interactable is not looked at.
    return std::ranges::none_of(m_levelListManager->m_lButtons, [&](const Handle<UiButton>& button) {
        return covers(*button->object().get<UiRect>());
    }) && std::ranges::none_of(m_lInfoButtonKeepsOff, [&](const Handle<UiRect>& rect) { return covers(*rect); });
}

// Needs setAvatarToLatestLevelButton to have chosen m_rtFormerTarget first.
void AvatarScript::setAvatarToPreviousLevelButton() { trans().setPosition(GetPosAboveButton(*m_rtFormerTarget)); }

void AvatarScript::hideInfoButton() { m_goInfoButton->setActive(false); }

void AvatarScript::dontMove()
{
    // The flag takes effect when setAvatarToLatestLevelButton next runs. A walk under way does not
    // look at it.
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
    // The animation gets the average speed, so 6 units in 2 seconds give 3. The curve may make the
    // real movement faster or slower along the way.
    m_playerVisualization->moveAnim(distance(from, to) / m_fMoveDuration);
    while (m_fPassedTime < m_fMoveDuration) {
        m_fPassedTime += frameTime();
        trans().setPosition(blend(from, to, m_animCurve.evaluate(m_fPassedTime / m_fMoveDuration)));
        co_await nextFrame();
    }
    m_playerVisualization->moveAnim(0);
    // The last step can run past the duration and the curve need not end at exactly 1, so the end
    // position is set outright.
    trans().setPosition(to);
    arrive();
}

void AvatarScript::arrive()
{
    // The target was clamped and so names a button even when progress lies beyond the list. The
    // list's own check is needed here to keep the last button from being pressed when there is no
    // newer level to launch.
    const bool hasLevelToLaunch = m_levelListManager->hasNewestLevel();
    NarrationManager::Instance()->endNarration(hasLevelToLaunch);
    if (hasLevelToLaunch)
        m_rtTarget->object().get<UiButton>()->click();
}

}
