/*
 * Shows the action points as a row of energy bars, tells other code where the last lit bar is, and
 * switches the parts of the HUD on and off. The bars show currentAP, which a caller may set to a
 * number of its own, while the position lookups read the live count from ActionPointsManager.
 * Hiding goes through one shared helper that also reaches the lose buttons held by CameraManager.
 */
#include "view/energy/ActionPointsDisplay.h"

#include "board/state/ActionPointsManager.h"
#include "core/Helpers.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiRect.h"
#include "scripting/tutorial/TutorialManager.h"
#include "view/camera/CameraManager.h"

namespace tv {

namespace {
    constexpr const char* c_litParameter = "IsAvailable";
    constexpr const char* c_emptyState = "energyDisappear";
}

TV_COMPONENT(ActionPointsDisplay, Component);

void ActionPointsDisplay::describe(Description<ActionPointsDisplay>& d)
{
    d.required("m_arRtEnergyBars", &ActionPointsDisplay::m_arRtEnergyBars);
    d.required("m_arAnimEnergyBars", &ActionPointsDisplay::m_arAnimEnergyBars);
    d.required("m_goTreasureUI", &ActionPointsDisplay::m_goTreasureUI);
    d.required("m_goCompanion", &ActionPointsDisplay::m_goCompanion);
    d.required("m_goPauseButton", &ActionPointsDisplay::m_goPauseButton);
    d.required("m_HUDUpperPart", &ActionPointsDisplay::m_HUDUpperPart);
    d.required("m_HUDLowerPart", &ActionPointsDisplay::m_HUDLowerPart);
    d.state("currentAP", &ActionPointsDisplay::currentAP);
    d.operation("hideHUD", &ActionPointsDisplay::hideHUD);
    d.operation("showHUD", &ActionPointsDisplay::showHUD);
    d.operation("hidePauseBtn", &ActionPointsDisplay::hidePauseBtn);
    d.operation("showPauseBtn", &ActionPointsDisplay::showPauseBtn);
    d.operation("hideHUDExceptForEnergyBars", &ActionPointsDisplay::hideHUDExceptForEnergyBars);
    d.operation("forceUpdateEnergyBars", &ActionPointsDisplay::forceUpdateEnergyBars);
}

void ActionPointsDisplay::UpdateEnergyBars() { UpdateEnergyBars(ActionPointsManager::Instance()->actionPoints); }

void ActionPointsDisplay::UpdateEnergyBars(int _iActionPoints)
{
    currentAP = _iActionPoints;
    // With 3 points and 5 bars, bars 0 to 2 are lit. A count above the number of bars lights them
    // all, and a negative one lights none.
    for (int bar = 0; const Handle<Animator>& animator : m_arAnimEnergyBars)
        animator->setBool(c_litParameter, bar++ < currentAP);
}

void ActionPointsDisplay::forceUpdateEnergyBars()
{
    UpdateEnergyBars(currentAP);
    // Starts at the first unlit bar. Without the lower limit of 0, a count of -1 would turn into a
    // huge index and the loop would skip the bars altogether.
    for (size_t bar = static_cast<size_t>(std::max(currentAP, 0)); bar < m_arAnimEnergyBars.size(); ++bar)
        m_arAnimEnergyBars[bar]->play(c_emptyState, 1);
}

// Picks the last lit bar: 3 points give index 2, 0 points fall back to index 0, and 9 points on 5
// bars give index 4. The list must not be empty, as at() would throw, and the bar has to sit below
// a Canvas.
Vec3 ActionPointsDisplay::GetBatteryScreenPos() const
{
    const int lit = std::min(ActionPointsManager::Instance()->actionPoints, static_cast<int>(m_arRtEnergyBars.size()));
    const Object& bar = m_arRtEnergyBars.at(static_cast<size_t>(std::max(lit - 1, 0)))->object();
    const Handle<Camera> camera = bar.getAbove<Canvas>()->camera();
    // Without a canvas camera the bar's position is returned unconverted.
    return camera ? camera->worldToScreen(bar.position()) : bar.position();
}

Vec3 ActionPointsDisplay::GetBatteryWorldPos(float _fGroundOffset) const
{
    return CoordConvertHelper::ScreenToWorldGroundPos(GetBatteryScreenPos(), _fGroundOffset);
}

void ActionPointsDisplay::hidePauseBtn() { m_goPauseButton->setActive(false); }

void ActionPointsDisplay::showPauseBtn() { m_goPauseButton->setActive(true); }

void ActionPointsDisplay::hideHUD()
{
    hideControls();
    m_HUDUpperPart->setActive(false);
}

// The lose buttons stay hidden here; endIntro turns them on itself after this call. While a
// tutorial is active, the pause button keeps its present state.
void ActionPointsDisplay::showHUD()
{
    m_HUDLowerPart->setActive(true);
    m_HUDUpperPart->setActive(true);
    const auto tutorial = TutorialManager::Instance();
    if (!tutorial || !tutorial->bActive())
        showPauseBtn();
}

// Leaves the upper part switched on and hides two of its neighbours one by one, unlike hideHUD.
void ActionPointsDisplay::hideHUDExceptForEnergyBars()
{
    m_goTreasureUI->setActive(false);
    m_goCompanion->setActive(false);
    hideControls();
}

void ActionPointsDisplay::hideControls()
{
    m_HUDLowerPart->setActive(false);
    CameraManager::Instance()->deactivateLoseButtons();
    hidePauseBtn();
}

}
