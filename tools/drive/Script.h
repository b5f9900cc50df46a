#pragma once

#include "drive/Session.h"

#include <iosfwd>

namespace tv {

/// Carries out one line of a script. The reply is a map with "ok", and "error" when that is false.
Data runCommand(Session& session, const std::string& line);

/// Replies to every line. True when every command was ok.
bool runScript(Session& session, std::istream& script, std::ostream& replies);

}
