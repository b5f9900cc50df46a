#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace tv {

/// Keeps a second press from paying for, or starting, another level while the first is about to load. Every button
/// that launches a level asks `isPending` first, and calls `begin` once its press is accepted.
struct PendingLaunch {
    static bool isPending() { return static_cast<bool>(s_launcher); }
    /// Holds for as long as the launcher exists, so a component of the scene ends it by going with the scene.
    static void begin(Component& launcher, std::string scene)
    {
        s_launcher = launcher;
        s_scene = std::move(scene);
    }
    /// Whether the scene that could not load is the one that this launcher's press paid for. If so, the launch is
    /// over: the launcher gives back what it took, and its screen takes presses again.
    static bool failedFor(const Component& launcher, const std::string& scene)
    {
        if (s_launcher.get() != &launcher || scene != s_scene)
            return false;
        s_launcher = {};
        return true;
    }

private:
    static inline Handle<Component> s_launcher;
    static inline std::string s_scene;
};

}
