#pragma once

#include "core/BaseScript.h"

namespace tv {

class CharacterMover;
class Enemy;
class PlayerInput;
class PlayerVisualization;
class SpikeScript;
class TileScript;

/// Walks the avatar along a path and digs the tile at its end. It knows the level's enemies and traps, so that a walk
/// stops before one that the player cannot pay for.
class AStarAI : public BaseScript, public SceneSingleton<AStarAI> {
public:
    static void describe(Description<AStarAI>& d);

    void walkTo(Vec3 _v3Point);
    /// A scripted walk through these points.
    void setPathManually(std::vector<Vec3> _lPath);
    /// Ends the walk at the next waypoint, without a dig.
    void stop();
    void instaStop(bool _bDeactivateMarker);
    void wait();
    void continueWalk() { m_bPause = false; }
    bool bIsWalking() const { return !m_lPath.empty(); }
    float fSpeed() const { return m_fSpeed; }
    /// (-10, -10, -10) when there is none.
    Vec3 v3CurrentWaypoint() const { return waypoint(m_iWaypointIndex); }
    Vec3 v3LastWaypoint() const { return waypoint(m_iWaypointIndex - 1); }

    void uncoverTile(TileScript& _tile);
    Handle<TileScript> tileAtPathEnd() const { return m_tileAtPathEnd; }
    void tileAtPathEnd(Handle<TileScript> value) { m_tileAtPathEnd = value; }
    void startDelayedMarkerDeactivation();

    Vec3 v3RotateDir() const { return m_v3RotateDir; }
    void v3RotateDir(Vec3 value) { m_v3RotateDir = value; }
    void startRotateToDirection();

    std::vector<Handle<Enemy>>& lEnemies() { return m_lEnemies; }
    void lEnemies(std::vector<Handle<Enemy>> value) { m_lEnemies = std::move(value); }
    std::vector<Handle<SpikeScript>>& lTraps() { return m_lTraps; }
    void lTraps(std::vector<Handle<SpikeScript>> value) { m_lTraps = std::move(value); }
    void removeEnemy(Enemy& _enemy);
    void removeTrap(SpikeScript& _trap);
    void collectEnergyDecreasersInPath();
    void checkForTrapsAndEnemies();

    float m_fRotationDuration = 0.3f;
    Handle<PlayerVisualization> m_playerVisualization;

private:
    void onCreate() override;
    void onPhysicsStep() override;

    bool hasWaypoint(int index) const;
    Vec3 waypoint(int index) const;
    bool hasReached(Vec3 point) const;
    void arrive();
    void passWaypoint();
    void refuse(Vec3 where, const char* reason);
    void hideMarker();
    Routine rotateToDirection();
    Routine hideMarkerAfterDig();

    float m_fSpeed = 1;
    float c_fNextWaypointDistance = 0.1f;
    Handle<PlayerInput> m_inputController;
    Handle<CharacterMover> m_charController;

    /// Empty while it stands.
    std::vector<Vec3> m_lPath;
    int m_iWaypointIndex = 0;
    bool m_bPause = false;
    Handle<TileScript> m_tileAtPathEnd;
    Vec3 m_v3RotateDir = c_zero;
    RoutineSlot m_turn;
    RoutineSlot m_markerHiding;

    std::vector<Handle<Enemy>> m_lEnemies;
    std::vector<Handle<SpikeScript>> m_lTraps;
    /// Those on the present path, in its order.
    std::vector<Handle<Enemy>> m_lEnemiesOnWay;
    std::vector<Handle<SpikeScript>> m_lTrapsOnWay;
};

}
