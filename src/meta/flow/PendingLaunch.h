#pragma once

#include "platform/scene/Component.h"

namespace tv {

/// Keeps a second press from paying for, or starting, another level while the first is about to load. Every button
/// that launches a level asks `isPending` first, and calls `begin` once its press is accepted.
struct PendingLaunch {
    static bool isPending() { return static_cast<bool>(s_launcher); }
    /// Holds for as long as the launcher exists, so a component of the scene ends it by going with the scene.
    static void begin(Component& launcher) { s_launcher = launcher; }
    /// For a launch whose scene could not load: the launcher's screen stays, and takes presses again.
    static void end(const Component& launcher)
    {
        if (s_launcher.get() == &launcher)
            s_launcher = {};
    }

private:
    static inline Handle<Component> s_launcher;
};

}
