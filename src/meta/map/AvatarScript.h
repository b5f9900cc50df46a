#pragma once

#include "core/BaseScript.h"
#include "platform/math/Curve.h"

namespace tv {

class LevelListManager;
class PlayerVisualization;
class UiRect;

/// The digger on the world map. It stands above the newest level's button, and after a win walks there and presses it.
class AvatarScript : public BaseScript, public SceneSingleton<AvatarScript> {
public:
    static void describe(Description<AvatarScript>& d);

    void setAvatarToLatestLevelButton();
    void setAvatarToPreviousLevelButton();
    Vec3 GetPosAboveButton(const UiRect& _rt) const;
    void hideInfoButton();
    void dontMove();
    void moveToNextLevel() { move(); }
    void move();

    Handle<PlayerVisualization> m_playerVisualization;

protected:
    void onCreate() override;

private:
    void onFirstFrame() override;
    Handle<UiRect> buttonOf(int level) const;
    void showInfoButton();
    bool isClearSpot(const UiRect& spot) const;
    Routine walk();
    void arrive();

    Handle<LevelListManager> m_levelListManager;
    Handle<Object> m_goInfoButton;
    /// The part of the info button that points at the avatar, turned to whichever side the button stands on.
    Handle<Object> m_goInfoButtonPoint;
    /// Where the data puts the info button beside the avatar: the first place that it tries.
    Vec2 m_v2InfoButtonHome {0};
    /// Besides the level buttons, what the info button must not cover, such as the bar at the top.
    std::vector<Handle<UiRect>> m_lInfoButtonKeepsOff;
    Handle<UiRect> m_rt;
    int m_iLastUnlockedLevel = 0;
    Handle<UiRect> m_rtTarget;
    Handle<UiRect> m_rtFormerTarget;
    float m_fPassedTime = 0;
    float m_fMoveDuration = 1;
    Curve m_animCurve;
    bool m_bDontMove = false;
};

}
