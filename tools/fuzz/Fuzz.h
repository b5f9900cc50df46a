#pragma once

#include "drive/Session.h"

namespace tv {

/// Enough for every first-frame hook, and for what those create.
constexpr int c_fuzzedFrames = 4;

/// A logged error means that a hook was abandoned, which no saved game may cause. The fuzzer takes the throw for a
/// crash.
inline void playWithoutError(Session& session)
{
    session.frames(c_fuzzedFrames);
    session.runtime().quit();
    for (const Session::LogLine& line : session.log) {
        if (line.level == LogLevel::Error)
            throw std::runtime_error(line.text);
    }
}

}
