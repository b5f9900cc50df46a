#pragma once

#include "board/extras/SpawnedExtraScript.h"
#include "core/commands/Command.h"

namespace tv {

class CommandPlayTween;
class DoorScript;
class Drawable;

/// Flies its key to its door under the camera's eye. As the flight's finish command it then toggles the door.
class KeyScript : public CommandOnce {
public:
    static void describe(Description<KeyScript>& d);

    void Action();

    /// Its parent is the whole key, which the camera destroys when it has shown the door.
    Handle<Object> m_transModel;
    Handle<DoorScript> m_doorScript;

private:
    void onExecuteOnce() override;
    void aimFlight();

    Handle<Drawable> m_rendererModel;
    Handle<CommandPlayTween> m_cmdPlayTween;
    Handle<Collider> m_collTriggerBox;
    float m_fDurationPerUnit = 0.2f;
};

/// The key as an extra on its cell.
class KeyTrigger : public SpawnedExtraScript {
public:
    static void describe(Description<KeyTrigger>& d);

    void Action() override;

private:
    Handle<KeyScript> m_keyScript;
};

}
