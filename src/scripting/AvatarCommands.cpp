// The commands with which a level's script moves the avatar. Only the data refers to them.
#include "board/state/GameManager.h"
#include "board/walking/AStarAI.h"
#include "core/Helpers.h"
#include "core/commands/Command.h"
#include "platform/scene/Scene.h"

namespace tv {

/// Walks the avatar through fixed points. It leaves the game paused, and never runs by itself.
class CommandSetPath : public CommandOnceAtStart {
public:
    static void describe(Description<CommandSetPath>& d)
    {
        d.field("m_arPathNodes", &CommandSetPath::m_arPathNodes);
        d.state("m_lPath", &CommandSetPath::m_lPath);
    }

private:
    void onFirstFrame() override { m_lPath = ListHelper::ArrayToList(m_arPathNodes); }

    void onExecuteOnce() override
    {
        // A chain that starts with the scene can get here before this command's own first frame.
        onFirstFrame();
        GameManager::Instance()->pause();
        AStarAI::Instance()->setPathManually(m_lPath);
    }

    std::vector<Vec3> m_arPathNodes;
    std::vector<Vec3> m_lPath;
};
TV_COMPONENT(CommandSetPath, CommandOnceAtStart);

class CommandStopPlayer : public CommandOnce {
    void onExecuteOnce() override { AStarAI::Instance()->stop(); }
};
TV_COMPONENT(CommandStopPlayer, CommandOnce);

class CommandPlayerLookDirection : public CommandOnceAtStart {
public:
    static void describe(Description<CommandPlayerLookDirection>& d)
    {
        d.field("m_v3Dir", &CommandPlayerLookDirection::m_v3Dir);
        d.field("m_commandOnFinished", &CommandPlayerLookDirection::m_commandOnFinished);
    }

private:
    void onExecuteOnce() override
    {
        AStarAI& walker = *AStarAI::Instance();
        walker.v3RotateDir(m_v3Dir);
        walker.startRotateToDirection();
        if (m_commandOnFinished)
            start(m_followUp, followUpAfter(walker.m_fRotationDuration));
    }

    Routine followUpAfter(float delay)
    {
        co_await seconds(delay);
        executeIfSet(m_commandOnFinished);
    }

    Vec3 m_v3Dir = c_zero;
    Handle<Command> m_commandOnFinished;
    RoutineSlot m_followUp;
};
TV_COMPONENT(CommandPlayerLookDirection, CommandOnceAtStart);

}
