#pragma once

#include "platform/scene/Component.h"

// A plainer way to show energy, over the avatar's head. Both belong on an overlay canvas.
namespace tv {

class UiText;

/// Follows the avatar and shows the one of its children "1" to "12" that stands for the energy.
class NewActionPointsDisplay : public Component, public SceneSingleton<NewActionPointsDisplay> {
public:
    static void describe(Description<NewActionPointsDisplay>& d);

    void UpdateEnergyBars(int _iActionPoints);
    Vec3 BatteryPos(float _fHeight) const;

private:
    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void showOnly(int level);

    Handle<UiText> m_text;
    Handle<Object> m_player;
    Vec3 m_viewportPoint = c_zero;
};

/// Lets the text on its object rise and fade away.
class MovePointChangeText : public Component {
public:
    static void describe(Description<MovePointChangeText>& d);

private:
    void onFirstFrame() override { start(riseAndFade()); }
    Routine riseAndFade();

    float displayTime = 2;
};

}
