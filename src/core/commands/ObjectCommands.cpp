/*
 * Implements commands that act on objects and components, from activating and reparenting to
 * playing sounds and loading a scene. Command::execute leads to onExecuteOnce, or to onExecute for
 * the scene load. Targets are handles set from data, and some default to the command's own object
 * at creation. They are tested at the run, because a target may be gone by then.
 */
#include "core/commands/ObjectCommands.h"

#include "core/audio/SoundManager.h"
#include "core/tweens/TweenBase.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/render/Drawables.h"
#include "platform/scene/Scene.h"

namespace tv {

TV_COMPONENT(CommandActivate, CommandOnceAtStart);
TV_COMPONENT(CommandDestroy, CommandOnce);
TV_COMPONENT(CommandSwitch, CommandOnceAtStart);
TV_COMPONENT(CommandEnable, CommandSwitch);
TV_COMPONENT(CommandEnableBehavior, CommandEnable);
TV_COMPONENT(CommandEnableCollider, CommandSwitch);
TV_COMPONENT(CommandEnableRenderer, CommandSwitch);
TV_COMPONENT(CommandLoadLevel, CommandAtStart);
TV_COMPONENT(CommandParent, CommandOnceAtStart);
TV_COMPONENT(CommandPlayAnimation, CommandOnceAtStart);
TV_COMPONENT(CommandPlaySound, CommandOnceAtStart);
TV_COMPONENT(CommandPlayTween, CommandOnceAtStart);
TV_COMPONENT(CommandSetShadowDistance, CommandOnceAtStart);

void CommandActivate::describe(Description<CommandActivate>& d)
{
    d.field("m_goToActivate", &CommandActivate::m_goToActivate);
    d.field("m_bDeactivate", &CommandActivate::m_bDeactivate);
}

void CommandActivate::onCreate()
{
    CommandOnceAtStart::onCreate();
    // Filled in at creation, not at the run, where an empty handle has to mean that the target is
    // gone.
    defaultToOwnObject(m_goToActivate);
}

void CommandActivate::onExecuteOnce()
{
    // The flag is inverted: m_bDeactivate false gives setActive(true), and true gives
    // setActive(false).
    if (m_goToActivate)
        m_goToActivate->setActive(!m_bDeactivate);
}

void CommandDestroy::describe(Description<CommandDestroy>& d)
{
    d.field("m_goGameObject", &CommandDestroy::m_goGameObject);
}

void CommandDestroy::onCreate()
{
    CommandOnce::onCreate();
    // Decided now, so that a target that is gone by the time of the run is not mistaken for "my own object".
    defaultToOwnObject(m_goGameObject);
}

void CommandDestroy::onExecuteOnce()
{
    if (m_goGameObject)
        m_goGameObject->destroy();
}

void CommandSwitch::describe(Description<CommandSwitch>& d) { d.field("m_bDisable", &CommandSwitch::m_bDisable); }

// Shared by the enabling commands: a subclass names its target through switched(), and this
// applies the inverted m_bDisable to it. With m_bDisable true the target gets setEnabled(false).
void CommandSwitch::onExecuteOnce()
{
    if (const Handle<Component> target = switched())
        target->setEnabled(!m_bDisable);
}

void CommandEnable::describe(Description<CommandEnable>& d) { d.field("m_behaviour", &CommandEnable::m_behaviour); }

void CommandEnableCollider::describe(Description<CommandEnableCollider>& d)
{
    d.field("m_collider", &CommandEnableCollider::m_collider);
}

// A plain Component handle is enough, since CommandSwitch needs nothing but setEnabled.
Handle<Component> CommandEnableCollider::switched() const { return m_collider; }

void CommandEnableRenderer::describe(Description<CommandEnableRenderer>& d)
{
    d.field("m_renderer", &CommandEnableRenderer::m_renderer);
}

Handle<Component> CommandEnableRenderer::switched() const { return m_renderer; }

void CommandLoadLevel::describe(Description<CommandLoadLevel>& d)
{
    d.field("m_iLevelID", &CommandLoadLevel::m_iLevelID);
}

// Built on CommandAtStart, not CommandOnce, so it does not disable itself and a further run asks
// for the scene again.
void CommandLoadLevel::onExecute() { world().loadScene(m_iLevelID); }

void CommandParent::describe(Description<CommandParent>& d)
{
    d.field("m_transTarget", &CommandParent::m_transTarget);
    d.field("m_transNewParent", &CommandParent::m_transNewParent);
    d.field("m_bWorldPositionStays", &CommandParent::m_bWorldPositionStays);
}

void CommandParent::onCreate()
{
    CommandOnceAtStart::onCreate();
    // The moved object has a default but the parent has none: m_transNewParent is passed on as it
    // is, even when empty.
    defaultToOwnObject(m_transTarget);
}

void CommandParent::onExecuteOnce()
{
    if (m_transTarget)
        m_transTarget->setParent(m_transNewParent, m_bWorldPositionStays);
}

void CommandPlayAnimation::describe(Description<CommandPlayAnimation>& d)
{
    d.required("m_strStateName", &CommandPlayAnimation::m_strStateName);
    d.required("m_animator", &CommandPlayAnimation::m_animator);
}

void CommandPlayAnimation::onExecuteOnce()
{
    if (m_animator)
        m_animator->crossFade(m_strStateName, 1);
}

void CommandPlaySound::describe(Description<CommandPlaySound>& d)
{
    d.required("m_audioClip", &CommandPlaySound::m_audioClip);
    d.field("m_fVolume", &CommandPlaySound::m_fVolume);
    d.field("m_fDelay", &CommandPlaySound::m_fDelay);
    d.field("m_audioSource", &CommandPlaySound::m_audioSource);
    d.field("m_transTarget", &CommandPlaySound::m_transTarget);
}

void CommandPlaySound::onExecuteOnce()
{
    // Packed into a SoundObject so that the sound setting and the check for a missing clip apply
    // here as well. A local is enough, since neither path below keeps a reference to it.
    const SoundObject sound {m_audioClip, m_fVolume, m_fDelay};
    // A given source has its clip replaced; without one, a throw-away source is placed at the
    // target, or at this command when there is no target. The position is read once, so the sound
    // does not follow a moving object.
    if (m_audioSource)
        sound.play(*m_audioSource);
    else
        sound.createAudioSourceAndPlaySFX3D(m_transTarget ? m_transTarget->position() : position());
}

void CommandPlayTween::describe(Description<CommandPlayTween>& d)
{
    d.required("m_tweenBase", &CommandPlayTween::m_tweenBase);
}

void CommandPlayTween::onExecuteOnce()
{
    if (m_tweenBase)
        m_tweenBase->play();
}

void CommandSetShadowDistance::describe(Description<CommandSetShadowDistance>& d)
{
    d.field("m_fShadowDistance", &CommandSetShadowDistance::m_fShadowDistance);
    d.field("m_eShadowProjection", &CommandSetShadowDistance::m_eShadowProjection);
}

}
