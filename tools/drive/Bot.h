#pragma once

#include "drive/BotPlanner.h"
#include "drive/Session.h"
#include "platform/data/Data.h"

namespace tv {

/// Plays the level that a session is in, through taps and buttons alone. It buys no refill.
class Bot {
public:
    /// Stuck is a fault of the level or the game: no way to win whatever the energy, or input that never comes back.
    enum class Outcome { Won, Lost, Stuck };

    explicit Bot(Session& session, bool reckless = false)
        : m_session(session)
        , m_reckless(reckless)
    {
    }

    /// Returns as soon as the level is decided, before its panel is up.
    Outcome playLevel();
    /// One tap that moves an intro, a tutorial or a speech on without moving the avatar, and a short wait.
    void tapThrough();

    /// Why the last level was stuck.
    const std::string& complaint() const { return m_complaint; }

private:
    enum class Turn { Moved, Waited, OutOfEnergy };

    Turn takeTurn();
    bool tapFarthestOf(const BotPlanner::Move& move);
    void waitForCamera();
    void waitForOutcomeOf(const BotPlanner::Cell& cell);
    Outcome stuck(std::string why);

    Session& m_session;
    bool m_reckless;
    std::string m_complaint;
    std::string m_waitingFor;
};

/// Plays the options' scene on that many seeds, counting up from theirs, and reports as `terravow-drive solve` does.
Data solve(SessionOptions options, int seeds, bool reckless);

}
