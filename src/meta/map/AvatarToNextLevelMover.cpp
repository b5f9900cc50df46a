/*
 * Carries a won level's pending command to the world map and decides there what comes before the
 * avatar's walk. Loading the map leads to onSceneLoaded, which takes the first command child off
 * the mover and starts beginOnMap. That routine lets a new map piece fly first, runs the command,
 * or executes the mover itself. Executing it moves the avatar and destroys the mover's object.
 */
#include "meta/map/AvatarToNextLevelMover.h"

#include "meta/map/AvatarScript.h"
#include "meta/map/MapParts.h"
#include "platform/scene/Scene.h"

namespace tv {

TV_COMPONENT(AvatarToNextLevelMover, CommandOnce);

constexpr int c_worldMapIndex = 0;

void AvatarToNextLevelMover::describe(Description<AvatarToNextLevelMover>& d)
{
    d.state("m_commandBeforeMoveToNextLevel", &AvatarToNextLevelMover::m_commandBeforeMoveToNextLevel);
    d.field("m_bBreak", &AvatarToNextLevelMover::m_bBreak);
    d.operation("loadMenuAndMove", &AvatarToNextLevelMover::loadMenuAndMove);
    d.operation("bBreak", &AvatarToNextLevelMover::bBreak);
}

bool AvatarToNextLevelMover::resume()
{
    executeIfSet(m_instance);
    return static_cast<bool>(m_instance);
}

void AvatarToNextLevelMover::onCreate()
{
    CommandOnce::onCreate();
    becomeInstance(*this);
}

void AvatarToNextLevelMover::loadMenuAndMove() { world().loadScene(c_worldMapIndex); }

void AvatarToNextLevelMover::onSceneLoaded()
{
    if (world().sceneIndex() != c_worldMapIndex)
        return;
    detachPreMoveCommand();
    start(beginOnMap());
}

void AvatarToNextLevelMover::detachPreMoveCommand()
{
    for (const Handle<Object>& child : object().children()) {
        if (const Handle<Command> command = child->get<Command>()) {
            m_commandBeforeMoveToNextLevel = command;
            // Returning right after this keeps the loop off a child list that has just changed.
            child->setParent(nullptr);
            return;
        }
    }
}

Routine AvatarToNextLevelMover::beginOnMap()
{
    // The map's own first frame may start a story, which holds the mover back.
    co_await nextFrame();
    // m_bBreak counts only when there is neither a piece nor a command. With a piece, the manager
    // receives the command, even an empty one, and goes on from there after the flight.
    if (MapPartsUnlockConfig::bPartUnlockedInLastLevel()) {
        InteractiveMapManager::Instance()->commandBeforeMoveToNextLevel(m_commandBeforeMoveToNextLevel);
        InteractiveMapManager::Instance()->fillInteractiveMapPart(1);
    } else if (m_commandBeforeMoveToNextLevel) {
        m_commandBeforeMoveToNextLevel->execute();
    } else if (!m_bBreak) {
        execute();
    }
}

void AvatarToNextLevelMover::onExecuteOnce()
{
    AvatarScript::Instance()->move();
    object().destroy();
}

}
