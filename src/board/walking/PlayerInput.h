#pragma once

#include "core/BaseScript.h"

#include <optional>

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

    /// The parts of the marker that lie on whatever was tapped.
    std::vector<Handle<Object>> m_transMarkerShadows;
    /// Where the press that is down began, if the board saw it.
    std::optional<Vec3> m_v3StartTapPos;
};

}
