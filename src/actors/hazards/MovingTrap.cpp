/*
 * Moves a hazard to and fro along its waypoints in physics steps, while a separate component deals
 * with contact. The mover reads the waypoint list once, on its first frame, and then needs only an
 * index and a direction. The contact part kills enemies by trigger and charges the avatar in
 * Action.
 */
#include "actors/hazards/MovingTrap.h"

#include "actors/ActorHelpers.h"
#include "board/walking/AStarAI.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scene.h"
#include "view/energy/DisplayPointChange.h"

namespace tv {

TV_COMPONENT(MovingTrapScript, SpawnedExtraScript);
TV_COMPONENT(MovingTrapMovement, BaseScript);

void MovingTrapScript::whenOnTriggerEnter(Collider& other) { killIfEnemy(other.object()); }

void MovingTrapScript::Action()
{
    m_bDontDisappear = true;
    DisplayPointChange::Instance()->ShowDecrease(1, AStarAI::Instance()->position(), false);
}

void MovingTrapMovement::describe(Description<MovingTrapMovement>& d)
{
    d.required("m_transWaypoints", &MovingTrapMovement::m_transWaypoints);
    d.field("m_fSpeed", &MovingTrapMovement::m_fSpeed);
    d.field("c_fNextWaypointDistance", &MovingTrapMovement::c_fNextWaypointDistance);
    d.state("m_arWaypoints", &MovingTrapMovement::m_arWaypoints);
    d.state("m_iDir", &MovingTrapMovement::m_iDir);
    d.state("m_iWaypointIndex", &MovingTrapMovement::m_iWaypointIndex);
}

void MovingTrapMovement::onFirstFrame()
{
    m_arWaypoints = m_transWaypoints->children();
    // An empty list has to switch the component off, because the physics step calls front() or
    // back() on it.
    if (m_arWaypoints.empty()) {
        logError("The moving trap {} has no waypoint", object().path());
        setEnabled(false);
    }
}

void MovingTrapMovement::onPhysicsStep()
{
    if (hasReached(m_iDir > 0 ? *m_arWaypoints.back() : *m_arWaypoints.front()))
        m_iDir = -m_iDir;

    const Object& next = *m_arWaypoints[static_cast<size_t>(m_iWaypointIndex)];
    trans().setPosition(position() + normalized(next.position() - position()) * (m_fSpeed * c_physicsStep));
    // With three waypoints, reaching the last one clamps index 3 to 2. The next step flips the
    // direction there, and once waypoint 2 counts as reached again the index drops to 1.
    if (hasReached(next))
        m_iWaypointIndex = std::clamp(m_iWaypointIndex + m_iDir, 0, static_cast<int>(m_arWaypoints.size()) - 1);
}

bool MovingTrapMovement::hasReached(const Object& _waypoint) const
{
    return distance(position(), _waypoint.position()) < c_fNextWaypointDistance;
}

}
