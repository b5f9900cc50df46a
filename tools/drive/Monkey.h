#pragma once

#include "drive/Session.h"

#include <iosfwd>

namespace tv {

/// Throws random input at the game, in many short runs, and checks its invariants after each event. The script that
/// replays a failure goes to `replays`. {"events", "scenes": [...], "failures"}
Data monkey(const SessionOptions& options, int events, std::ostream& replays);

}
