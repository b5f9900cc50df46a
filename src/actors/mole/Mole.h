#pragma once

#include "board/extras/SpawnedExtraScript.h"

#include <array>

namespace tv {

class Enemy;
class ParticleEmitter;
class SpikeScript;
class TileScript;
class TweenPosition;

/// The extra that releases a mole.
class MoleScript : public SpawnedExtraScript {
public:
    static void describe(Description<MoleScript>& d);

    void Action() override;

private:
    const Template* molePrefab = nullptr;
};

/// Hops three cells for the player, clearing a tile if it can, else an enemy, else spikes; then it digs itself in.
class Mole : public BaseScript {
public:
    static void describe(Description<Mole>& d);

    Routine FindNextTile(float _fDelay);
    void setTweenPos(Vec3 _v3NewTargetPos);
    Routine destroyEnemiesTrapsAndTiles();
    Routine delayedDestroy();
    void fadeOut() { start(delayedDestroy()); }

private:
    void onFirstFrame() override;

    bool hopOntoTile();
    template<class Hazard> bool hopOntoHazard(const std::vector<Handle<Hazard>>& _lHazards, Handle<Hazard>& _mark);
    bool hopOntoGround();
    void hopTo(Vec3 _v3Cell);
    std::array<Vec3, 4> neighbours() const;
    bool isNeighbour(Vec3 _v3Cell) const;
    bool hasVisited(Vec3 _v3Cell) const;

    Handle<ParticleEmitter> m_psMole;
    Handle<TweenPosition> m_tweenPos;
    /// Hops left.
    int times = 3;
    std::vector<Vec3> _lPositions;
    Handle<Enemy> m_enemyToRemove;
    Handle<SpikeScript> m_trapToRemove;
    Handle<TileScript> m_tileToRemove;
};

}
