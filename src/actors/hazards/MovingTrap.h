#pragma once

#include "board/extras/SpawnedExtraScript.h"

namespace tv {

/// Costs one point each time it meets the avatar, and kills the enemies that it touches.
class MovingTrapScript : public SpawnedExtraScript {
public:
    void whenOnTriggerEnter(Collider& other) override;
    void Action() override;
};

/// Shuttles its object between the first and the last waypoint, through those in between.
class MovingTrapMovement : public BaseScript {
public:
    static void describe(Description<MovingTrapMovement>& d);

    const std::vector<Handle<Object>>& arWaypoints() const { return m_arWaypoints; }
    /// Negative on the way back to the first waypoint.
    float fVelocity() const { return m_fSpeed * static_cast<float>(m_iDir); }

private:
    void onFirstFrame() override;
    void onPhysicsStep() override;
    bool hasReached(const Object& _waypoint) const;

    /// Its children are the waypoints.
    Handle<Object> m_transWaypoints;
    float m_fSpeed = 1;
    float c_fNextWaypointDistance = 0.1f;
    std::vector<Handle<Object>> m_arWaypoints;
    int m_iDir = 1;
    int m_iWaypointIndex = 0;
};

}
