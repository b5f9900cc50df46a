/*
 * Walks the avatar along a path of waypoints and digs the tile at its end. walkTo() fetches the
 * path and lists the enemies and traps on it, and each physics step then moves the avatar, passes
 * waypoints or arrives. Before each next cell the energy is checked against what waits there, and
 * a refusal empties the path, which ends the walk. On arrival the tile is dug if no wall is in
 * between and the energy is enough. The marker stays until the dig, the refusal or the arrival
 * hides it.
 */
#include "board/walking/AStarAI.h"

#include "actors/hazards/Enemy.h"
#include "actors/hazards/SpikeScript.h"
#include "actors/items/ItemsManager.h"
#include "board/grid/GridBuilder.h"
#include "board/state/ActionPointsManager.h"
#include "board/tiles/TileScript.h"
#include "board/walking/PlayerInput.h"
#include "board/walking/Refusal.h"
#include "board/walking/TilePathfinding.h"
#include "core/LayerMasks.h"
#include "core/PrefabManager.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Scene.h"
#include "view/avatar/PlayerVisualization.h"

namespace tv {

TV_COMPONENT(AStarAI, BaseScript);

namespace {
    constexpr Vec3 c_noWaypoint {-10, -10, -10};

    template<class Hazard> Handle<Hazard> firstOn(Vec3 cell, const std::vector<Handle<Hazard>>& hazards)
    {
        // Handles whose object is gone are passed over, and a null handle is returned if nothing
        // stands on the cell.
        const auto found = std::ranges::find_if(
            hazards, [&](const Handle<Hazard>& hazard) { return hazard && nearlyEqual(hazard->v3Cell(), cell); });
        return found == hazards.end() ? nullptr : *found;
    }

    int energy() { return ActionPointsManager::Instance()->actionPoints; }
}

void AStarAI::describe(Description<AStarAI>& d)
{
    d.field("m_fSpeed", &AStarAI::m_fSpeed);
    d.field("m_fRotationDuration", &AStarAI::m_fRotationDuration);
    d.field("c_fNextWaypointDistance", &AStarAI::c_fNextWaypointDistance);
    d.required("m_playerVisualization", &AStarAI::m_playerVisualization);
    d.required("m_inputController", &AStarAI::m_inputController);
    d.required("m_charController", &AStarAI::m_charController);
    d.state("m_v3RotateDir", &AStarAI::m_v3RotateDir);
    d.state("m_lPath", &AStarAI::m_lPath);
    d.state("m_iWaypointIndex", &AStarAI::m_iWaypointIndex);
    d.state("m_tileAtPathEnd", &AStarAI::m_tileAtPathEnd);
    d.state("m_lEnemies", &AStarAI::m_lEnemies);
    d.state("m_lTraps", &AStarAI::m_lTraps);
    d.state("m_lEnemiesOnWay", &AStarAI::m_lEnemiesOnWay);
    d.state("m_lTrapsOnWay", &AStarAI::m_lTrapsOnWay);
    d.state("m_bPause", &AStarAI::m_bPause);
    d.operation("stop", &AStarAI::stop);
    d.operation("instaStop", &AStarAI::instaStop);
    d.operation("wait", &AStarAI::wait);
    d.operation("continueWalk", &AStarAI::continueWalk);
}

void AStarAI::onCreate()
{
    m_instance = this;
    BaseScript::onCreate();
}

void AStarAI::walkTo(Vec3 _v3Point)
{
    m_lPath = TilePathfinding::Instance()->lStartGetPath(_v3Point);
    if (m_lPath.empty())
        return instaStop(true);
    // The lists and the index must be ready before checkForTrapsAndEnemies(), which may refuse the
    // walk before the first step.
    collectEnergyDecreasersInPath();
    m_iWaypointIndex = 0;
    // The tile to dig is not itself a waypoint, so the marker goes on it if there is one, and on
    // the last waypoint otherwise.
    m_inputController->m_waypointMarker->activate(m_tileAtPathEnd ? m_tileAtPathEnd->position() : m_lPath.back());
    checkForTrapsAndEnemies();
}

void AStarAI::setPathManually(std::vector<Vec3> _lPath)
{
    hideMarker();
    m_lPath = std::move(_lPath);
    m_iWaypointIndex = 0;
}

void AStarAI::stop()
{
    if (!bIsWalking())
        return;
    // Cuts the path after the current waypoint, so the avatar ends on a cell and not between two.
    // With 6 points and index 2, points 0 to 2 remain. The minimum keeps resize() from adding
    // points when the index is already at the end.
    m_lPath.resize(std::min(m_lPath.size(), static_cast<size_t>(m_iWaypointIndex) + 1));
    // Without this the shortened walk would still end in a dig.
    m_tileAtPathEnd = nullptr;
}

void AStarAI::instaStop(bool _bDeactivateMarker)
{
    m_playerVisualization->moveAnim(0);
    m_lPath.clear();
    if (_bDeactivateMarker)
        hideMarker();
}

void AStarAI::wait()
{
    m_bPause = true;
    m_playerVisualization->moveAnim(0);
}

bool AStarAI::hasWaypoint(int index) const { return index >= 0 && index < std::ssize(m_lPath); }

Vec3 AStarAI::waypoint(int index) const
{
    // An index outside the path gives c_noWaypoint instead of reading beyond the list.
    return hasWaypoint(index) ? m_lPath[static_cast<size_t>(index)] : c_noWaypoint;
}

bool AStarAI::hasReached(Vec3 point) const { return distance(position(), point) < c_fNextWaypointDistance; }

void AStarAI::onPhysicsStep()
{
    // Tested before moving, so the step that finds the avatar at the end of the path moves it no
    // further.
    if (bIsWalking() && hasReached(m_lPath.back()))
        return arrive();
    if (!hasWaypoint(m_iWaypointIndex))
        return;
    if (!m_bPause) {
        // The direction has length 1, so the step depends on speed and time alone: a speed of 4
        // and a physics step of 0.02 s would give 0.08.
        const Vec3 step = normalized(v3CurrentWaypoint() - position()) * (m_fSpeed * c_physicsStep);
        m_playerVisualization->moveAnim(length(step));
        m_charController->move(step);
    }
    if (hasReached(v3CurrentWaypoint()))
        passWaypoint();
}

void AStarAI::passWaypoint()
{
    // Looks at the cell after the one just reached, so it must come before the index is raised. If
    // it refuses, the path is empty, hasWaypoint() fails and no turn begins.
    checkForTrapsAndEnemies();
    if (hasWaypoint(++m_iWaypointIndex)) {
        m_v3RotateDir = flat(normalized(v3CurrentWaypoint() - position()));
        startRotateToDirection();
    }
}

void AStarAI::arrive()
{
    // Leaves the marker on, because each way out of here hides it: the dig after its delay, a
    // refusal at once, or the last branch.
    instaStop(false);
    // Takes the tile out of the member, so that a later walk cannot dig it again.
    const Handle<TileScript> tile = std::exchange(m_tileAtPathEnd, nullptr);
    // One that the bird has carried off in the meantime is as good as gone.
    if (tile && !tile->isDoomed() && !tile->bTempIndestructible())
        uncoverTile(*tile);
    else
        hideMarker();
}

void AStarAI::uncoverTile(TileScript& _tile)
{
    const GridBuilder& board = *GridBuilder::Instance();
    // The ray runs between cell centres, not from the avatar's own position, which may be off by
    // up to c_fNextWaypointDistance. It starts half a unit up and reaches one cell far.
    const Vec3 from = board.v3ClosestGridPos(position());
    const std::optional<RayHit> wall
        = physics().castRay(from + c_up * 0.5f, board.v3ClosestGridPos(_tile.position()) - from,
            PrefabManager::Instance()->groundSquareSize, LayerMasks::iOnly(LayerMasks::Layer::Obstacles9));
    if (wall) {
        // The wall is tested first, so it is the reason shown even when the energy is too low as
        // well.
        refuse(wall->point, "Wall");
    } else if (energy() < _tile.m_iCosts) {
        // Energy equal to the cost is enough: 3 points dig a tile that costs 3, and 2 do not. A
        // tile with a negative cost can be dug even at 0.
        refuse(_tile.position(), c_notEnoughEnergy);
    } else {
        m_v3RotateDir = _tile.position() - position();
        startRotateToDirection();
        _tile.InvokeClicked();
    }
}

void AStarAI::refuse(Vec3 where, const char* reason)
{
    showRefusal(where, reason);
    // Clears the path, which is what keeps the avatar from walking on after the refusal.
    instaStop(true);
}

void AStarAI::collectEnergyDecreasersInPath()
{
    m_lEnemiesOnWay.clear();
    m_lTrapsOnWay.clear();
    // Goes along the path in order, so the front of each list is the hazard that comes first.
    for (const Vec3 point : m_lPath) {
        if (const Handle<Enemy> enemy = firstOn(point, m_lEnemies))
            m_lEnemiesOnWay.push_back(enemy);
        if (const Handle<SpikeScript> trap = firstOn(point, m_lTraps))
            m_lTrapsOnWay.push_back(trap);
    }
}

void AStarAI::checkForTrapsAndEnemies()
{
    // On the last waypoint there is no next cell to check.
    if (!hasWaypoint(m_iWaypointIndex + 1))
        return;
    // Enemies and traps that have gone since the path was made leave null handles, which would
    // otherwise hide the next one at the front.
    std::erase(m_lEnemiesOnWay, nullptr);
    std::erase(m_lTrapsOnWay, nullptr);
    const Vec3 next = waypoint(m_iWaypointIndex + 1);

    // Those that the avatar has fought have left the list, so the first is the next one ahead.
    const Handle<Enemy> enemy = m_lEnemiesOnWay.empty() ? nullptr : m_lEnemiesOnWay.front();
    // An enemy that costs 3 lets the avatar on with 3 points and stops it with 2, unless the
    // converter has been collected. A trap stops it only when no energy is left.
    if (enemy && nearlyEqual(enemy->v3Cell(), next) && energy() < enemy->m_iEnergyCost
        && !ItemsManager::Instance()->BConverterCollected())
        refuse(enemy->position(), c_notEnoughEnergy);
    else if (energy() <= 0 && firstOn(next, m_lTrapsOnWay))
        refuse(m_lTrapsOnWay.front()->position(), c_notEnoughEnergy);
}

void AStarAI::removeEnemy(Enemy& _enemy)
{
    // Both lists must lose it: the first feeds later paths, and the second would keep a beaten
    // enemy at the front.
    std::erase(m_lEnemies, Handle(_enemy));
    std::erase(m_lEnemiesOnWay, Handle(_enemy));
}

void AStarAI::removeTrap(SpikeScript& _trap)
{
    std::erase(m_lTraps, Handle(_trap));
    std::erase(m_lTrapsOnWay, Handle(_trap));
}

void AStarAI::startRotateToDirection() { start(m_turn, rotateToDirection()); }

Routine AStarAI::rotateToDirection()
{
    // No direction means no facing to turn to, so the avatar keeps the one it has.
    if (m_v3RotateDir == c_zero)
        co_return;
    Object& body = m_charController->object();
    const Quat from = body.rotation();
    const Quat to = rotationFacing(m_v3RotateDir);
    for (float elapsed = 0; elapsed <= m_fRotationDuration;) {
        // Time is added before the blend, so the last factor is 1 or more and the turn does not
        // stop short. With a duration of 0.2 s and frames of 0.15 s the factors are 0.75 and 1.5.
        elapsed += frameTime();
        body.setRotation(blend(from, to, elapsed / m_fRotationDuration));
        co_await nextFrame();
    }
}

void AStarAI::hideMarker() { m_inputController->m_waypointMarker->deactivate(); }

void AStarAI::startDelayedMarkerDeactivation() { start(m_markerHiding, hideMarkerAfterDig()); }

Routine AStarAI::hideMarkerAfterDig()
{
    // The same duration that the tile waits before it breaks, so marker and tile go together.
    co_await seconds(TileScript::c_digDuration);
    hideMarker();
}

}
