#pragma once

#include "core/commands/Command.h"

namespace tv {

class LevelListManager;

/// While the world map tells a story, its buttons are locked, it cannot be dragged and the pause menu stays shut.
class NarrationManager : public Component, public SceneSingleton<NarrationManager> {
public:
    static void describe(Description<NarrationManager>& d);

    bool bNarrationMode() const { return m_bNarrationMode; }
    void startNarration();
    /// Opens the buttons again and marks the story as seen.
    void endNarration(bool _bUnlockOnlyLastLevel);

private:
    void onCreate() override;

    Handle<LevelListManager> m_levelListManager;
    bool m_bNarrationMode = false;
};

/// Starts a narration and holds the mover back.
class CommandPauseAvatarToNextLevelMover : public CommandOnceAtStart {
protected:
    void onExecuteOnce() override;
};

/// Brings the meta bar back and lets the avatar walk on, or just ends the narration when there is no mover.
class CommandContinueAvatarToNextLevelMover : public CommandOnce {
public:
    static void continueOnMap();

protected:
    void onExecuteOnce() override { continueOnMap(); }
};

}
