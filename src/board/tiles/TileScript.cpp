/*
 * Takes a tile from a dig, a blast or a fall to its removal from the board. A dig settles the
 * energy first and returns after c_digDuration through Clicked() to SimpleRemove(), which opens
 * the cell for walking and may leave an extra. A dropped tile goes another way: its trigger
 * contact decides what it hits, and if that is the player or a tile, it ends through finishFall()
 * without opening a cell itself. m_bTapped tells the player's dig from other removals, and
 * m_bEnergyGiven keeps these paths from paying out twice.
 */
#include "board/tiles/TileScript.h"

#include "actors/companion/CompanionScript.h"
#include "actors/hazards/SpikeScript.h"
#include "actors/projectiles/ArrowScript.h"
#include "actors/projectiles/PuckScript.h"
#include "actors/shuffler/Shuffler.h"
#include "board/extras/RandomSpawner.h"
#include "board/extras/SpawnedExtraScript.h"
#include "board/grid/GridBuilder.h"
#include "board/grid/ResourceFieldManager.h"
#include "board/state/GameManager.h"
#include "board/tiles/TileHitManager.h"
#include "board/treasure/TreasureManager.h"
#include "board/walking/AStarAI.h"
#include "board/walking/TilePathfinding.h"
#include "core/Helpers.h"
#include "core/LayerMasks.h"
#include "core/audio/SoundManager.h"
#include "core/commands/Command.h"
#include "core/save/BaseManager.h"
#include "platform/data/Template.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scene.h"
#include "view/avatar/PlayerVisualization.h"
#include "view/energy/DisplayPointChange.h"
#include "view/energy/FlyingEffects.h"
#include "view/energy/PriceMark.h"

namespace tv {

TV_COMPONENT(TileScript, BaseScript);
TV_COMPONENT(SpawnInitialExtraScript, TileScript);
TV_COMPONENT(LineDestroyTileScript, TileScript);

namespace {
    constexpr int c_exitPenalty = 15000;
    constexpr int c_energyFieldPenalty = 10000;
    constexpr float c_chargeFlightHeight = 3;

    bool isExitCell(Vec3 position) { return nearlyEqual(position, TreasureManager::Instance()->v3SpawnedExitPos()); }

    void sendChargeToCompanion(Vec3 from)
    {
        const Handle<CompanionScript> companion = CompanionScript::Instance();
        // Without a companion, or with a fully charged one, nothing flies. SimpleRemove() calls
        // chargeCompanion() separately, when the tile breaks.
        if (!companion || companion->iMissingCharge() == 0)
            return;
        Object& charge = world().spawn(companion->m_goChargeCompanionPrefab, {from.x, c_chargeFlightHeight, from.z});
        charge.get<ActionToIntuition>()->startCurve();
    }
}

void TileScript::describe(Description<TileScript>& d)
{
    d.field("destroyedParticlesSystem", &TileScript::destroyedParticlesSystem);
    d.field("m_iCosts", &TileScript::m_iCosts);
    d.field("m_goRiggedExtraToSpawn", &TileScript::m_goRiggedExtraToSpawn);
    d.field("m_bSpawnNothingAtAll", &TileScript::m_bSpawnNothingAtAll);
    d.field("m_cmdOnRemove", &TileScript::m_cmdOnRemove);
    d.field("m_iCompanionCharge", &TileScript::m_iCompanionCharge);
    d.field("m_bTempIndestructible", &TileScript::m_bTempIndestructible);
    d.field("m_eTileSound", &TileScript::m_eTileSound);
    d.state("m_bTapped", &TileScript::m_bTapped);
    d.operation("Clicked", &TileScript::Clicked);
    d.check(&TileScript::findFault);
}

// An empty string means that nothing is wrong. Only the upper end is checked, so negative costs
// pass.
std::string TileScript::findFault(Assets&) const
{
    if (m_iCosts > PriceMark::c_iMostPoints)
        return fmt::format(
            "m_iCosts is {} at most, as many batteries as a tile's mark shows", PriceMark::c_iMostPoints);
    return "";
}

void TileScript::InvokeClicked()
{
    // A cost of 2 takes 2 points now, -2 gives 2 through checkIfPositive(), and 0 does neither.
    if (m_iCosts > 0)
        DisplayPointChange::Instance()->ShowDecrease(m_iCosts, position(), false);
    else
        checkIfPositive();
    AStarAI& walker = *AStarAI::Instance();
    walker.m_playerVisualization->attackAnim();
    sendChargeToCompanion(position());
    // The tile stands until the swing is over, but with its collider off it takes part in no more
    // contacts.
    switchColliderOff();
    walker.startDelayedMarkerDeactivation();
    after(c_digDuration, [this] { Clicked(); });
}

void TileScript::Clicked()
{
    // Must be set before smash(), since SimpleRemove() reads it to turn the creatures, charge the
    // companion and choose the way an extra is spawned.
    m_bTapped = true;
    smash();
}

void TileScript::SimpleRemove(
    bool bSpawnExtra, bool _bUnveilSurroundingFog, bool _bUnveilImmediately, bool _bEffect, bool _bUnveilFogOnTop)
{
    if (m_bTempIndestructible || isDoomed())
        return;
    // First, so that nothing that this removal sets off can remove it again.
    object().destroy();

    GridBuilder& board = *GridBuilder::Instance();
    // Tiles that go while the board is still being built do not count as something done in the
    // level.
    if (!board.bInitialGridBuild())
        GameManager::Instance()->bDidSomethingInLevel(true);
    // A dug tile has settled its energy in InvokeClicked(). One that is removed in another way has
    // not, so it pays out here.
    if (m_bTapped)
        TileHitManager::Instance()->hit();
    else
        checkIfPositive();

    if (_bUnveilSurroundingFog)
        board.unveilSurroundingFogFields(position(), _bUnveilImmediately);
    if (_bUnveilFogOnTop)
        board.removeFogAtPos(position(), _bUnveilImmediately);
    // Either way the tile leaves the board, as destroyTile() ends in leaveBoard() too. It adds the
    // debris and the sound.
    if (_bEffect)
        destroyTile();
    else
        leaveBoard();

    openCell();
    // The exit's cell gets no extra, so nothing lies where the exit is put.
    if (bSpawnExtra && !isExitCell(position()))
        leaveExtra();
    if (const Handle<CompanionScript> companion = CompanionScript::Instance(); companion && m_bTapped)
        companion->chargeCompanion(m_iCompanionCharge);
    executeIfSet(m_cmdOnRemove);
}

void TileScript::openCell()
{
    const Vec3 cell = flat(position());
    Object& node = TilePathfinding::Instance()->addNode(cell);
    // The exit is tested first, so an exit on a resource field gets 15000 and not 10000. The
    // exit's position has to be stored before the tile on it is removed, or this test misses it.
    if (isExitCell(cell))
        node.add<PenaltyComponent>().iPenalty(c_exitPenalty);
    else if (ResourceFieldManager::Instance()->bIsResourceFieldAtPos(cell))
        node.add<PenaltyComponent>().iPenalty(c_energyFieldPenalty);
}

void TileScript::leaveExtra()
{
    RandomSpawner& spawner = *RandomSpawner::Instance();
    // A rigged extra comes before m_bSpawnNothingAtAll. After a dig the spawner is called even for
    // a tile that should leave nothing, and is told so. After other removals it is then not
    // called.
    if (m_goRiggedExtraToSpawn)
        spawner.SpawnPreDeterminedExtra(position(), m_goRiggedExtraToSpawn);
    else if (m_bTapped)
        spawner.SpawnRandomExtraByTap(position(), m_bSpawnNothingAtAll);
    else if (!m_bSpawnNothingAtAll)
        spawner.SpawnRandomExtra(position());
}

void TileScript::checkIfPositive()
{
    // The flag is touched only when the cost is negative. A cost of -3 shows an increase of 3 on
    // the first call and nothing on later ones, so the dig, the removal and the fall can all call
    // this.
    if (m_iCosts < 0 && !std::exchange(m_bEnergyGiven, true))
        DisplayPointChange::Instance()->ShowIncrease(-m_iCosts, position());
}

void TileScript::playSound() const
{
    const SoundManager& table = sounds();
    // Indexed by TileSound, so the order must be that of the enum. A new sound needs an entry
    // here, or at() throws for it.
    const std::array byKind = {&table.m_sfxTileGlass, &table.m_sfxTileWood, &table.m_sfxTileStone,
        &table.m_sfxTileEnergy, &table.m_sfxTileLineRemover};
    byKind.at(static_cast<size_t>(m_eTileSound))->createAudioSourceAndPlaySFX3D(position());
    BaseManager::Instance()->playRandomTileBreakSound(position());
}

void TileScript::destroyTile()
{
    if (destroyedParticlesSystem)
        world().spawn(destroyedParticlesSystem, position());
    playSound();
    leaveBoard();
}

void TileScript::leaveBoard()
{
    switchColliderOff();
    // TreasureManager picks the exit's cell from this list, so a tile that has gone must not stay
    // in it.
    std::erase(GridBuilder::Instance()->RemainingTiles(), Handle(object()));
    object().destroy();
}

void TileScript::switchColliderOff() { object().get<Collider>()->setEnabled(false); }

void TileScript::onTriggerEnter(Collider& other)
{
    // Both sides hear of a contact, and a tile that stands is not the one that falls.
    if (isDoomed() || !object().get<Collider>()->isTrigger())
        return;
    Object& below = other.object();
    // Compares the grid cell of the falling tile with the flattened position of what it touched.
    // Tiles and extras are hit only in the same cell, so brushing a neighbour does nothing to
    // them. The other kinds are hit wherever they touch.
    const bool inSameCell = nearlyEqual(GridBuilder::Instance()->v3ClosestGridPos(position()), flat(below.position()));

    if (below.tag() == Tags::c_player) {
        hitPlayerFromAbove();
    } else if (const auto tile = below.get<TileScript>()) {
        if (inSameCell)
            landOn(*tile);
    } else if (const auto spikes = below.get<SpikeScript>()) {
        spikes->Remove(false);
    } else if (const auto extra = below.get<SpawnedExtraScript>()) {
        if (inSameCell)
            extra->Remove(true);
    } else if (const auto arrow = below.get<ArrowScript>()) {
        arrow->externalDestruction(false);
    } else if (const auto puck = below.get<PuckOfDeath>()) {
        puck->remove();
    }
}

void TileScript::landOn(TileScript& below)
{
    // The lower tile goes through SimpleRemove(), which opens the cell they share. The falling one
    // therefore just leaves the board and adds no second node.
    below.smash();
    finishFall();
    playSound();
    leaveBoard();
}

void TileScript::hitPlayerFromAbove()
{
    if (isDoomed())
        return;
    // The blow takes 1 point whatever the tile's price, so a tile that costs 3 still takes 1. One
    // with a negative cost takes nothing and gives its energy in finishFall().
    if (m_iCosts >= 0)
        DisplayPointChange::Instance()->ShowDecrease(1, position(), false);
    sounds().m_sfxOuch.createAudioSourceAndPlaySFX3D(MainMediator::v3PlayerXZPos());
    finishFall();
    destroyTile();
}

// Does for a fallen tile what SimpleRemove() would otherwise do about energy and the removal
// command, and tells the shuffler. The caller still has to take the tile off the board afterwards.
void TileScript::finishFall()
{
    checkIfPositive();
    Shuffler::Instance()->onTileDestroyExternally(object());
    executeIfSet(m_cmdOnRemove);
}

void SpawnInitialExtraScript::describe(Description<SpawnInitialExtraScript>& d)
{
    d.field("_bUnveilSurrounding", &SpawnInitialExtraScript::_bUnveilSurrounding);
    d.field("m_bCoveredInFog", &SpawnInitialExtraScript::m_bCoveredInFog);
}

void SpawnInitialExtraScript::SimpleRemove(bool bSpawnExtra, bool /*_bUnveilSurroundingFog*/, bool _bUnveilImmediately,
    bool /*_bEffect*/, bool /*_bUnveilFogOnTop*/)
{
    // Puts its own choices in place of the caller's: no debris or sound, the surrounding fog as
    // configured, and the fog on top left alone if m_bCoveredInFog is set. Even a smash() ends up
    // with these values.
    TileScript::SimpleRemove(bSpawnExtra, _bUnveilSurrounding, _bUnveilImmediately, false, !m_bCoveredInFog);
}

}
