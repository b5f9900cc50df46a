#pragma once

#include "core/BaseScript.h"

namespace tv {

/// Shows where the walk goes.
class WaypointMarker : public BaseScript {
public:
    static void describe(Description<WaypointMarker>& d);

    void activate(Vec3 _v3Position);
    void deactivate();

private:
    Handle<Object> m_goMarker;
};

/// Turns a tap on the board into a goal for the walker.
class PlayerInput : public BaseScript {
public:
    static void describe(Description<PlayerInput>& d);

    Handle<WaypointMarker> m_waypointMarker;

private:
    void onFirstFrame() override;
    void onFrame() override;
    void tap(const Ray& ray);
    void forgetPress();

    /// The parts of the marker that lie on whatever was tapped.
    std::vector<Handle<Object>> m_transMarkerShadows;
    Vec3 m_v3StartTapPos = c_zero;
    /// Whether the board saw the press that is down. No point on the screen stands for "none".
    bool m_bHasPress = false;
};

}
