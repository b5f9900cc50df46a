/*
 * Carries a key from its cell to its door. A touch reaches `KeyTrigger`, which passes it to
 * `KeyScript::Action`; that pauses the game, turns the camera to the key and starts the flight.
 * When the flight's finish command runs, the model is hidden, the door toggles and the camera is
 * handed on.
 */
#include "actors/doors/KeyScript.h"

#include "actors/doors/DoorScript.h"
#include "board/state/GameManager.h"
#include "core/audio/SoundManager.h"
#include "core/commands/ObjectCommands.h"
#include "core/tweens/TweenBase.h"
#include "platform/physics/Collider.h"
#include "platform/render/Drawables.h"
#include "platform/scene/Scene.h"
#include "view/camera/CameraManager.h"

namespace tv {

TV_COMPONENT(KeyScript, CommandOnce);
TV_COMPONENT(KeyTrigger, SpawnedExtraScript);

void KeyScript::describe(Description<KeyScript>& d)
{
    d.required("m_transModel", &KeyScript::m_transModel);
    d.required("m_rendererModel", &KeyScript::m_rendererModel);
    d.field("m_doorScript", &KeyScript::m_doorScript);
    d.required("m_cmdPlayTween", &KeyScript::m_cmdPlayTween);
    d.required("m_collTriggerBox", &KeyScript::m_collTriggerBox);
    d.field("m_fDurationPerUnit", &KeyScript::m_fDurationPerUnit);
    d.operation("Action", &KeyScript::Action);
}

void KeyScript::Action()
{
    // Checked before the pause, so a key without a door doesn't halt the game.
    if (!m_doorScript) {
        logWarning("The key {} has no door", object().path());
        return;
    }
    GameManager::Instance()->pause();
    CameraManager::Instance()->focusOnKey(m_transModel);
    // Must precede `execute`, since it sets the end and duration of the tween started there.
    aimFlight();
    m_cmdPlayTween->execute();
    m_collTriggerBox->setEnabled(false);
    sounds().m_sfxModifier.createAudioSourceAndPlaySFX3D(position());
}

void KeyScript::aimFlight()
{
    auto& flight = dynamic_cast<TweenBaseVectors&>(*m_cmdPlayTween->m_tweenBase);
    // The key keeps its starting height. At 0.2 per unit, a door 5 units away takes 1 second.
    flight.m_v3End = flat(m_doorScript->position()) + c_up * flight.m_v3Start.y;
    flight.m_fDuration = distance(flight.m_v3Start, flight.m_v3End) * m_fDurationPerUnit;
}

void KeyScript::onExecuteOnce()
{
    m_rendererModel->setEnabled(false);
    m_doorScript->toggle();
    sounds().m_sfxUnlockDoor.createAudioSourceAndPlaySFX3D(m_doorScript->position());
    CameraManager::Instance()->focusOnOpenedDoor(*this);
}

void KeyTrigger::describe(Description<KeyTrigger>& d) { d.required("m_keyScript", &KeyTrigger::m_keyScript); }

void KeyTrigger::Action()
{
    // Keeps the touched key in place, as it still has to fly.
    m_bDontDisappear = true;
    m_keyScript->Action();
}

}
