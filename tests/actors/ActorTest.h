#pragma once

#include "board/grid/GridBuilder.h"
#include "board/state/ActionPointsManager.h"
#include "board/tiles/TileScript.h"
#include "board/walking/AStarAI.h"
#include "support/Play.h"

namespace tv {

/// Plays a small hand-placed board with the shipped templates. Each test ends with the checks that hold after any play:
/// no cell has both a tile and a node, no registry has a dead entry, and no inset, bird or complaint is left.
class ActorTest : public testing::Test {
protected:
    /// What the player has unless `settings` says otherwise.
    static constexpr int c_energy = 6;

    /// `legend` and `settings` are the insides of YAML flow maps. Beside the usual symbols the picture knows
    /// E enemy, ^ spikes, B bomb, Q earthquake, M mole, P puck and A arrow (both pointing right), C converter, *
    /// charger.
    void play(const std::vector<std::string>& picture, const std::string& legend = "", const std::string& settings = "",
        uint64_t seed = 1);
    /// Makes the closing checks and ends the run. The next `play`, and the end of the test, do it too.
    void finishGame();
    void TearDown() override;

    static Vec3 cell(int column, int row) { return GridBuilder::Instance()->v3CellCenter({column, row}); }
    void tap(int column, int row);
    /// Taps, and waits for the end of the walk and of the dig.
    void go(int column, int row);
    void wait(float seconds) { m_game->wait(seconds); }

    static Handle<TileScript> tileAt(int column, int row);
    static bool isWalkable(int column, int row);
    static int energy() { return ActionPointsManager::Instance()->ActionPoints(); }
    template<class T> static size_t count() { return world().findAll<T>().size(); }
    long timesHeard(const std::string& clip) const { return std::ranges::count(m_game->sounds, clip); }
    /// A field's value as the driver's `get` shows it.
    static Data fieldOf(const Referent& component, const char* name)
    {
        return classOf(component).write(&component)[name];
    }
    /// Each of that many kills gave one event and one sound.
    void expectKills(int kills) const;
    /// Takes the warnings and errors so far, so that the final checks do not report them.
    std::vector<std::string> takeComplaints();

    std::unique_ptr<Session> m_game;

private:
    int m_killEvents = 0;
};

}
