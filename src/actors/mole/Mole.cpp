/*
 * Spawns a mole that hops from cell to cell and destroys what it lands on. Each round of
 * FindNextTile picks a target, starts the tween towards it and, if there is a victim, starts a
 * second routine that strikes halfway through the hop. The next round begins one tween length
 * later, so the victim marks are used up before they are set again. The list of visited cells
 * serves both as history and, through its last entry, as the mole's logical position.
 */
#include "actors/mole/Mole.h"

#include "actors/ActorHelpers.h"
#include "actors/hazards/Enemy.h"
#include "actors/hazards/SpikeScript.h"
#include "board/grid/GridBuilder.h"
#include "board/grid/Positions.h"
#include "board/tiles/TileScript.h"
#include "board/walking/AStarAI.h"
#include "core/PrefabManager.h"
#include "core/audio/SoundManager.h"
#include "core/tweens/TransformTweens.h"
#include "platform/animation/Animator.h"
#include "platform/data/Template.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/scene/Scene.h"

namespace tv {

TV_COMPONENT(MoleScript, SpawnedExtraScript);
TV_COMPONENT(Mole, BaseScript);

/// Long enough for the last clods to settle.
constexpr float c_lingerTime = 4;

void MoleScript::describe(Description<MoleScript>& d) { d.required("molePrefab", &MoleScript::molePrefab); }

void MoleScript::Action()
{
    SpawnedExtraScript::Action();
    world().spawn(molePrefab, flat(position()));
}

void Mole::describe(Description<Mole>& d)
{
    d.required("m_psMole", &Mole::m_psMole);
    d.required("m_tweenPos", &Mole::m_tweenPos);
    d.field("times", &Mole::times);
    d.state("_lPositions", &Mole::_lPositions);
    d.state("m_enemyToRemove", &Mole::m_enemyToRemove);
    d.state("m_trapToRemove", &Mole::m_trapToRemove);
    d.state("m_tileToRemove", &Mole::m_tileToRemove);
    d.operation("fadeOut", &Mole::fadeOut);
    d.operation("setTweenPos", &Mole::setTweenPos);
}

void Mole::onFirstFrame()
{
    sounds().m_sfxMole.createAudioSourceAndPlaySFX3D(position());
    // The starting cell must be in the list before the first search, since neighbours() reads its
    // last entry.
    _lPositions.push_back(position());
    start(FindNextTile(0));
}

Routine Mole::FindNextTile(float _fDelay)
{
    co_await seconds(_fDelay);
    AStarAI& walker = *AStarAI::Instance();
    // Each of these calls hops as soon as it finds a target, so the short circuit is what limits a
    // round to one hop.
    const bool hasVictim = hopOntoTile() || hopOntoHazard(walker.lEnemies(), m_enemyToRemove)
        || hopOntoHazard(walker.lTraps(), m_trapToRemove);
    if (hasVictim)
        start(destroyEnemiesTrapsAndTiles());

    // With times at 3, the hops leave 2, 1 and 0, and the third goes straight to fadeOut. A round
    // with no hop ends the mole early, whatever is left.
    const bool hopped = hasVictim || hopOntoGround();
    if (hopped && --times > 0)
        start(FindNextTile(m_tweenPos->m_fDuration));
    else
        fadeOut();
}

bool Mole::hopOntoTile()
{
    std::vector<Handle<Object>> tiles = GridBuilder::Instance()->RemainingTiles();
    // The null test has to come first, because the list can hold handles to tiles that are gone.
    // Visited cells are not excluded here, unlike in the other two searches.
    std::erase_if(tiles, [&](const Handle<Object>& tile) { return !tile || !isNeighbour(tile->position()); });
    if (tiles.empty())
        return false;
    m_tileToRemove = takeAtRandom(tiles)->get<TileScript>();
    hopTo(m_tileToRemove->position());
    return true;
}

template<class Hazard> bool Mole::hopOntoHazard(const std::vector<Handle<Hazard>>& _lHazards, Handle<Hazard>& _mark)
{
    // A copy, because the filtering below must not shorten the walker's own list.
    std::vector<Handle<Hazard>> hazards = _lHazards;
    std::erase_if(hazards, [&](const Handle<Hazard>& hazard) {
        const Vec3 cell = flat(hazard->position());
        return !isNeighbour(cell) || hasVisited(cell);
    });
    if (hazards.empty())
        return false;
    _mark = takeAtRandom(hazards);
    hopTo(flat(_mark->position()));
    return true;
}

bool Mole::hopOntoGround()
{
    std::vector<Vec3> cells;
    for (const Vec3 neighbour : neighbours()) {
        if (const Handle<Object> ground = groundUnder(neighbour); ground && !hasVisited(flat(ground->position())))
            cells.push_back(flat(ground->position()));
    }
    if (cells.empty())
        return false;
    hopTo(takeAtRandom(cells));
    return true;
}

void Mole::hopTo(Vec3 _v3Cell)
{
    setTweenPos(_v3Cell);
    _lPositions.push_back(_v3Cell);
}

/// Of the cell that it last hopped to, which the tween may still be a hair short of.
std::array<Vec3, 4> Mole::neighbours() const
{
    std::array<Vec3, 4> cells = c_boardDirections;
    for (Vec3& cell : cells)
        cell = _lPositions.back() + cell * PrefabManager::Instance()->groundSquareSize;
    return cells;
}

bool Mole::isNeighbour(Vec3 _v3Cell) const
{
    return std::ranges::any_of(neighbours(), [&](Vec3 neighbour) { return nearlyEqual(neighbour, _v3Cell); });
}

bool Mole::hasVisited(Vec3 _v3Cell) const { return contains(_lPositions, _v3Cell); }

void Mole::setTweenPos(Vec3 _v3NewTargetPos)
{
    // Snapping to the end of an unfinished tween keeps a small shortfall from adding up over the
    // hops. The tween is stopped first so that it cannot move the mole off that spot again.
    if (m_tweenPos->bIsPlaying()) {
        m_tweenPos->stop();
        trans().setPosition(m_tweenPos->m_v3End);
    }
    m_tweenPos->m_v3Start = position();
    m_tweenPos->m_v3End = _v3NewTargetPos;
    m_tweenPos->play();
}

Routine Mole::destroyEnemiesTrapsAndTiles()
{
    co_await seconds(m_tweenPos->m_fDuration / 2);
    // The exchange clears the mark, so a later round cannot strike the same victim twice. The
    // handle is tested because the victim may have gone during the first half of the hop.
    if (const Handle<Enemy> enemy = std::exchange(m_enemyToRemove, nullptr))
        enemy->Remove(false);
    if (const Handle<SpikeScript> trap = std::exchange(m_trapToRemove, nullptr))
        trap->Remove(false);
    if (const Handle<TileScript> tile = std::exchange(m_tileToRemove, nullptr))
        tile->smash();
}

Routine Mole::delayedDestroy()
{
    // fadeOut is called in the same round as the last hop, so this wait lets the mole land, and
    // its strike happen, before it digs in.
    co_await seconds(m_tweenPos->m_fDuration);
    m_psMole->stop();
    if (const Handle<Animator> animator = object().get<Animator>())
        animator->setTrigger("DigIn");
    co_await seconds(c_lingerTime);
    object().destroy();
}

}
