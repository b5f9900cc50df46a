/*
 * Turns a change of energy into particles, one for each point, and leaves the counting to them. A
 * gain is added when its ActionToBattery arrives, a cost is taken off when its BatteryToAction
 * starts. Gains still in flight are tallied in m_iExpectedIncrease.
 */
#include "view/energy/DisplayPointChange.h"

#include "board/state/GameManager.h"
#include "platform/data/Template.h"
#include "platform/scene/Scene.h"
#include "view/energy/ActionPointsDisplay.h"
#include "view/energy/FlyingEffects.h"

namespace tv {

namespace {
    bool isWon() { return GameManager::Instance()->eGameState() == GameManager::GameState::Won; }
}

TV_COMPONENT(DisplayPointChange, Component);

void DisplayPointChange::describe(Description<DisplayPointChange>& d)
{
    d.required("energyChangePrefab", &DisplayPointChange::energyChangePrefab);
    d.required("batteryToActionPrefab", &DisplayPointChange::batteryToActionPrefab);
    d.state("m_iExpectedIncrease", &DisplayPointChange::m_iExpectedIncrease);
}

void DisplayPointChange::ShowIncrease(int _iValue, Vec3 _v3Pos)
{
    if (isWon())
        return;
    m_iExpectedIncrease += _iValue;
    // Takes off only this call's share, so gains may overlap: with 2 and 3 points in flight the
    // sum is 5, and 3 once the first timer runs out.
    after(ActionToBattery::fDuration(), [this, _iValue] { m_iExpectedIncrease -= _iValue; });

    const Vec3 origin {_v3Pos.x, ActionPointsDisplay::c_flightHeight, _v3Pos.z};
    for (int i = 0; i < _iValue; ++i)
        world().spawn(energyChangePrefab, origin).get<ActionToBattery>()->startCurve(i);
}

void DisplayPointChange::ShowDecrease(int _iValue, Vec3 _v3Pos, bool _bGreenMat)
{
    if (isWon() && !_bGreenMat)
        return;
    // Counts down, so the first battery to leave has the highest index and with it the widest arc.
    for (int i = _iValue - 1; i >= 0; --i) {
        // Each launch empties a bar, so the next battery starts one lower.
        const Vec3 bar = ActionPointsDisplay::Instance()->GetBatteryWorldPos(ActionPointsDisplay::c_flightHeight);
        world().spawn(batteryToActionPrefab, bar).get<BatteryToAction>()->StartCurve(_v3Pos, i, _bGreenMat);
    }
}

}
