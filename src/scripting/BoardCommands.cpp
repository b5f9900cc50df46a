// The commands with which a level's script acts on the board. Only the data refers to them.
#include "actors/companion/CompanionScript.h"
#include "actors/hazards/Enemy.h"
#include "board/grid/GridBuilder.h"
#include "board/state/GameManager.h"
#include "board/tiles/LineRemover.h"
#include "board/tiles/TileScript.h"
#include "board/treasure/TreasureManager.h"
#include "core/Helpers.h"
#include "core/LayerMasks.h"
#include "core/PrefabManager.h"
#include "core/commands/Command.h"
#include "platform/data/Template.h"
#include "platform/physics/Physics.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/scene/Scene.h"
#include "view/pointers/ArrowsManager.h"

namespace tv {

/// Finishes a build that `GridBuilder` has held back for the script.
class CommandBuildGrid : public Command {
    void onExecute() override
    {
        GridBuilder::Instance()->buildGrid();
        setEnabled(false);
    }
};
TV_COMPONENT(CommandBuildGrid, Command);

// Takes one tile off the board, with its side effects chosen in the data.
class CommandRemoveTile : public CommandOnceAtStart {
public:
    static void describe(Description<CommandRemoveTile>& d)
    {
        d.required("m_tile", &CommandRemoveTile::m_tile);
        d.field("m_bEffect", &CommandRemoveTile::m_bEffect);
        d.field("m_bSpawnSomething", &CommandRemoveTile::m_bSpawnSomething);
        d.field("m_bUnveilSurroundingFog", &CommandRemoveTile::m_bUnveilSurroundingFog);
    }

private:
    void onExecuteOnce() override
    {
        // The arguments do not follow the order of the fields: spawning, fog, a fixed false,
        // effect, a fixed true. All are bools, so the compiler would not notice a swap. If the
        // tile is already gone, nothing happens.
        if (m_tile)
            m_tile->SimpleRemove(m_bSpawnSomething, m_bUnveilSurroundingFog, false, m_bEffect, true);
    }

    Handle<TileScript> m_tile;
    bool m_bEffect = true;
    bool m_bSpawnSomething = false;
    bool m_bUnveilSurroundingFog = false;
};
TV_COMPONENT(CommandRemoveTile, CommandOnceAtStart);

/// Hands every tile and enemy on the row or column through its own cell to a new `LineRemover`.
class CommandSpawnLineRemover : public Command {
public:
    static void describe(Description<CommandSpawnLineRemover>& d)
    {
        d.field("m_v3Dir", &CommandSpawnLineRemover::m_v3Dir);
        d.required("m_goLineDestroyTileLinePrefab", &CommandSpawnLineRemover::m_goLineDestroyTileLinePrefab);
        d.state("m_lTilesInLine", &CommandSpawnLineRemover::m_lTilesInLine);
        d.state("m_lEnemiesInLine", &CommandSpawnLineRemover::m_lEnemiesInLine);
    }

private:
    static constexpr float c_lineLength = 100;

    void onExecute() override
    {
        // The offset below is a multiple of this vector, so its length has to be 1: a direction of
        // (0, 0, 2) from the data becomes (0, 0, 1).
        m_v3Dir = normalized(m_v3Dir);
        const float cellSize = PrefabManager::Instance()->groundSquareSize;
        // The ray looks only along m_v3Dir, so it starts behind the command's own position to meet
        // what lies on that side as well. It is also raised by half a cell.
        const Vec3 from = flat(position()) + (c_up * 0.5f - m_v3Dir * (c_lineLength / 2)) * cellSize;
        // Has to come before init below, which takes the two lists this call fills.
        collectAlongLine(from);
        Object& line = world().spawn(m_goLineDestroyTileLinePrefab);
        // The template must carry a LineRemover, because the result of get is used without a test.
        line.get<LineRemover>()->init(m_lTilesInLine, m_lEnemiesInLine, from, from + m_v3Dir * c_lineLength);
    }

    void collectAlongLine(Vec3 from)
    {
        const LayerMask layers = LayerMasks::iOnlyMultiple({LayerMasks::Layer::Tile10, LayerMasks::Layer::Extras12});
        for (const RayHit& hit : physics().castRayAll(from, m_v3Dir, c_lineLength, layers)) {
            // Whatever sits at the command's own position is left out, so a tile there is not
            // handed to the line remover.
            if (nearlyEqual(hit.object().position(), position()))
                continue;
            // The two tests are independent: an object with both components enters both lists, and
            // one with neither is passed over.
            if (const Handle<TileScript> tile = hit.object().get<TileScript>())
                m_lTilesInLine.push_back(tile);
            if (const Handle<Enemy> enemy = hit.object().get<Enemy>())
                m_lEnemiesInLine.push_back(enemy);
        }
    }

    Vec3 m_v3Dir = c_forward;
    const Template* m_goLineDestroyTileLinePrefab = nullptr;
    std::vector<Handle<TileScript>> m_lTilesInLine;
    std::vector<Handle<Enemy>> m_lEnemiesInLine;
};
TV_COMPONENT(CommandSpawnLineRemover, Command);

/// Melts the fog on or around its parent's cell, or its own.
class CommandUnveilFog : public CommandAtStart {
public:
    static void describe(Description<CommandUnveilFog>& d)
    {
        d.field("m_bTransParent", &CommandUnveilFog::m_bTransParent);
        d.field("_bOnlyAtPos", &CommandUnveilFog::_bOnlyAtPos);
        d.field("m_bDeactivateCollider", &CommandUnveilFog::m_bDeactivateCollider);
        d.state("_transTarget", &CommandUnveilFog::_transTarget);
    }

private:
    void onExecute() override
    {
        // Looked up anew at each execution, so a change of parent is followed. With m_bTransParent
        // set the object needs a parent, as the target is used below without a test.
        _transTarget = m_bTransParent ? object().parent() : object();
        // Both calls pass a fixed false. For unveilSurroundingFogFields this is the argument that
        // CommandUnveilSurroundingFog fills from m_bImmediately.
        if (_bOnlyAtPos)
            GridBuilder::Instance()->removeFogAtPos(_transTarget->position(), false);
        else
            GridBuilder::Instance()->unveilSurroundingFogFields(_transTarget->position(), false);
        // This is the collider on the command's own object, even when the fog is taken from the
        // parent's position. An object without one is fine.
        if (const Handle<Collider> collider = object().get<Collider>(); collider && m_bDeactivateCollider)
            collider->setEnabled(false);
    }

    Handle<Object> _transTarget;
    bool m_bTransParent = true;
    bool _bOnlyAtPos = false;
    bool m_bDeactivateCollider = true;
};
TV_COMPONENT(CommandUnveilFog, CommandAtStart);

// Differs from CommandUnveilFog in that it works from its own position alone, leaves colliders as
// they are and lets the data set m_bImmediately.
class CommandUnveilSurroundingFog : public CommandOnceAtStart {
public:
    static void describe(Description<CommandUnveilSurroundingFog>& d)
    {
        d.field("m_bImmediately", &CommandUnveilSurroundingFog::m_bImmediately);
    }

private:
    void onExecuteOnce() override { GridBuilder::Instance()->unveilSurroundingFogFields(position(), m_bImmediately); }

    bool m_bImmediately = false;
};
TV_COMPONENT(CommandUnveilSurroundingFog, CommandOnceAtStart);

/// Makes a cloud that the level placed one of the board's fog fields, and lets it settle.
class CommandSetToDefaultFog : public CommandOnce {
public:
    static void describe(Description<CommandSetToDefaultFog>& d)
    {
        d.required("m_particleSystem", &CommandSetToDefaultFog::m_particleSystem);
    }

private:
    // Applies to particles emitted from now on. With the rate below, about 10 * 0.4 = 4 of them
    // are in the air at a time.
    static constexpr float c_lifetime = 10;
    static constexpr float c_particlesPerSecond = 0.4f;
    // The range from which each particle already in the air draws its new total lifetime.
    static constexpr Vec2 c_settledLifetime {20, 30};
    static constexpr float c_deepestSink = 0.1f;

    void onExecuteOnce() override
    {
        // Without the emitter the object does not become a fog field either.
        if (!m_particleSystem)
            return;
        m_particleSystem->lifetime = Vec2(c_lifetime);
        m_particleSystem->rate = c_particlesPerSecond;
        GridBuilder::Instance()->addToFogFields(object());
        for (Particle& particle : m_particleSystem->particles()) {
            // The share of life left must be read before startLifetime is overwritten. A particle
            // with 2 of 5 seconds left has a share of 0.4; if it draws 25 as its new total, 10
            // remain, so it keeps its place in its life while ageing more slowly.
            const float left = particle.remainingLifetime / particle.startLifetime;
            particle.startLifetime = showDice().range(c_settledLifetime.x, c_settledLifetime.y);
            particle.remainingLifetime = left * particle.startLifetime;
            // A fresh particle, with a share near 1, sinks by almost the full 0.1, and one near
            // its end hardly moves. The share of 0.4 gives 0.04.
            particle.position.y -= left * c_deepestSink;
        }
    }

    Handle<ParticleEmitter> m_particleSystem;
};
TV_COMPONENT(CommandSetToDefaultFog, CommandOnce);

// Tells TreasureManager where the exit is to be.
class CommandSetExitPos : public CommandAtStart {
public:
    static void describe(Description<CommandSetExitPos>& d) { d.field("m_v3ExitPos", &CommandSetExitPos::m_v3ExitPos); }

private:
    void onExecute() override { TreasureManager::Instance()->v3SpawnedExitPos(m_v3ExitPos); }

    // If the data sets no position, the manager receives its own constant for having none.
    Vec3 m_v3ExitPos = TreasureManager::c_noExitPos;
};
TV_COMPONENT(CommandSetExitPos, CommandAtStart);

// Changes how much charge the companion needs, for levels that want another number than usual.
class CommandChangeCompanionChargeRate : public CommandAtStart {
public:
    static void describe(Description<CommandChangeCompanionChargeRate>& d)
    {
        d.field("m_iNewChargeRate", &CommandChangeCompanionChargeRate::m_iNewChargeRate);
    }

private:
    void onExecute() override
    {
        // A level without a companion is left alone. Otherwise maximum and preview get the same
        // number, so that the two agree.
        if (const Handle<CompanionScript> companion = CompanionScript::Instance()) {
            companion->iMaxCharge(m_iNewChargeRate);
            companion->iPreviewCharge(m_iNewChargeRate);
        }
    }

    int m_iNewChargeRate = 5;
};
TV_COMPONENT(CommandChangeCompanionChargeRate, CommandAtStart);

// Calls win() directly and not through BeforeExitCommander, so it can close the chain which that
// class starts without starting it again.
class CommandWin : public CommandOnce {
    void onExecuteOnce() override { GameManager::Instance()->win(); }
};
TV_COMPONENT(CommandWin, CommandOnce);

/// Gives an object a pointer at the screen's edge.
class CommandAddMarker : public Command {
public:
    static void describe(Description<CommandAddMarker>& d) { d.required("m_goTarget", &CommandAddMarker::m_goTarget); }

private:
    void onExecute() override
    {
        // The target can be gone by the time the script gets here, and then no arrow is added.
        if (m_goTarget)
            ArrowsManager::Instance()->addArrow(*m_goTarget, MainMediator::colMarker());
    }

    Handle<Object> m_goTarget;
};
TV_COMPONENT(CommandAddMarker, Command);

/// The same for its own object.
class CommandMarkerArrow : public CommandOnceAtStart {
    // Needs no test, unlike CommandAddMarker, because a command's own object exists while it
    // executes.
    void onExecuteOnce() override { ArrowsManager::Instance()->addArrow(object(), MainMediator::colMarker()); }
};
TV_COMPONENT(CommandMarkerArrow, CommandOnceAtStart);

}
