#pragma once

#include "core/BaseScript.h"
#include "platform/scene/Event.h"

namespace tv {

class Assets;
class Command;
class Template;

/// A diggable block on one cell, with its collider on the same object.
class TileScript : public BaseScript {
public:
    enum class TileSound { Glass, Wood, Stone, Energy, LineRemover };
    using TileScriptEvent = Event<Vec3 /*_v3Position*/>;

    /// Seconds from the start of the swing until the tile breaks.
    static constexpr float c_digDuration = 0.25f;
    static inline TileScriptEvent m_evInvokeClicked;

    static void describe(Description<TileScript>& d);

    /// The avatar's dig: settles the energy now and breaks the tile a moment later.
    void InvokeClicked();
    void Clicked();
    /// Removes the tile and opens its cell. Does nothing to a tile that is protected or already removed.
    virtual void SimpleRemove(
        bool bSpawnExtra, bool _bUnveilSurroundingFog, bool _bUnveilImmediately, bool _bEffect, bool _bUnveilFogOnTop);
    /// The usual removal in play: with an extra, debris and melting fog.
    void smash() { SimpleRemove(true, true, false, true, true); }
    /// Gives the energy of a tile with a negative cost, once.
    void checkIfPositive();
    void hitPlayerFromAbove();
    void playSound() const;
    /// Breaks the tile without opening its cell.
    void destroyTile();

    bool bTempIndestructible() const { return m_bTempIndestructible; }
    void bTempIndestructible(bool value) { m_bTempIndestructible = value; }

    const Template* destroyedParticlesSystem = nullptr;
    /// Negative for a tile that gives energy.
    int m_iCosts = 1;
    /// Left behind in place of a random extra.
    const Template* m_goRiggedExtraToSpawn = nullptr;
    bool m_bSpawnNothingAtAll = false;
    Handle<Command> m_cmdOnRemove;

private:
    /// Only while it is dropped is a tile a trigger.
    void onTriggerEnter(Collider& other) override;
    std::string findFault(Assets&) const;
    void landOn(TileScript& below);
    void finishFall();
    void switchColliderOff();
    void openCell();
    void leaveExtra();
    void leaveBoard();

    int m_iCompanionCharge = 1;
    TileSound m_eTileSound = TileSound::Glass;
    bool m_bTapped = false;
    bool m_bTempIndestructible = false;
    bool m_bEnergyGiven = false;
};

/// A stand-in that the build removes last, so that its extra appears when the avatar exists.
class SpawnInitialExtraScript : public TileScript {
public:
    static void describe(Description<SpawnInitialExtraScript>& d);

    void SimpleRemove(bool bSpawnExtra, bool _bUnveilSurroundingFog, bool _bUnveilImmediately, bool _bEffect,
        bool _bUnveilFogOnTop) override;

    bool m_bCoveredInFog = false;

private:
    bool _bUnveilSurrounding = false;
};

/// A tile whose removal command clears its row or column.
class LineDestroyTileScript : public TileScript { };

}
