#pragma once

#include "core/SceneHelpers.h"
#include "core/commands/Command.h"

namespace tv {

/// What a win that unlocks a level carries over to the world map. There it runs the first command among its children,
/// whose chain ends by executing the mover; that starts the avatar's walk, and the mover is spent. At most one exists.
class AvatarToNextLevelMover : public CommandOnce, public PersistentSingleton<AvatarToNextLevelMover> {
public:
    static void describe(Description<AvatarToNextLevelMover>& d);

    /// Executes the mover; false when there is none.
    static bool resume();

    void loadMenuAndMove();
    Handle<Command> commandBeforeMoveToNextLevel() const { return m_commandBeforeMoveToNextLevel; }
    /// Keeps it from starting the walk by itself.
    void bBreak(bool value) { m_bBreak = value; }

protected:
    void onCreate() override;
    void onExecuteOnce() override;

private:
    void onSceneLoaded() override;
    void detachPreMoveCommand();
    Routine beginOnMap();

    Handle<Command> m_commandBeforeMoveToNextLevel;
    bool m_bBreak = false;
};

}
