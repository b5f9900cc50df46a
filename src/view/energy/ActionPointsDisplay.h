#pragma once

#include "platform/scene/Component.h"

namespace tv {

class Animator;
class UiRect;

/// Shows the level's energy as a row of bars, and switches the parts of the HUD on and off.
class ActionPointsDisplay : public Component, public SceneSingleton<ActionPointsDisplay> {
public:
    /// How high above the ground energy flies between the board and the bars.
    static constexpr float c_flightHeight = 3;

    static void describe(Description<ActionPointsDisplay>& d);

    void UpdateEnergyBars();
    void UpdateEnergyBars(int _iActionPoints);
    /// Sets every bar at once, without letting the empty ones fade.
    void forceUpdateEnergyBars();

    /// The topmost lit bar, in pixels.
    Vec3 GetBatteryScreenPos() const;
    /// The point behind that bar, that far from the ground toward the camera.
    Vec3 GetBatteryWorldPos(float _fGroundOffset) const;

    void hidePauseBtn();
    void showPauseBtn();
    void hideHUD();
    void showHUD();
    void hideHUDExceptForEnergyBars();

private:
    void onCreate() override { m_instance = this; }
    void hideControls();

    std::vector<Handle<UiRect>> m_arRtEnergyBars;
    std::vector<Handle<Animator>> m_arAnimEnergyBars;
    Handle<Object> m_goTreasureUI;
    Handle<Object> m_goCompanion;
    Handle<Object> m_goPauseButton;
    Handle<Object> m_HUDUpperPart;
    Handle<Object> m_HUDLowerPart;
    int currentAP = 0;
};

}
