#pragma once

#include "core/commands/Command.h"

// Commands that act on any object, in levels and on the world map alike.
namespace tv {

class Animator;
class AudioClip;
class AudioSource;
class Drawable;
class TweenBase;

class CommandActivate : public CommandOnceAtStart {
public:
    static void describe(Description<CommandActivate>& d);

private:
    void onCreate() override;
    void onExecuteOnce() override;

    Handle<Object> m_goToActivate;
    bool m_bDeactivate = false;
};

class CommandDestroy : public CommandOnce {
public:
    static void describe(Description<CommandDestroy>& d);

private:
    void onCreate() override;
    void onExecuteOnce() override;

    Handle<Object> m_goGameObject;
};

/// What the commands share that switch one component on or off.
class CommandSwitch : public CommandOnceAtStart {
public:
    static void describe(Description<CommandSwitch>& d);

private:
    virtual Handle<Component> switched() const = 0;
    void onExecuteOnce() override;

    bool m_bDisable = false;
};

class CommandEnable : public CommandSwitch {
public:
    static void describe(Description<CommandEnable>& d);

private:
    Handle<Component> switched() const override { return m_behaviour; }

    Handle<Component> m_behaviour;
};

/// The game's components and the platform's have the same switch, so this is `CommandEnable` by another name.
class CommandEnableBehavior : public CommandEnable { };

class CommandEnableCollider : public CommandSwitch {
public:
    static void describe(Description<CommandEnableCollider>& d);

private:
    Handle<Component> switched() const override;

    Handle<Collider> m_collider;
};

class CommandEnableRenderer : public CommandSwitch {
public:
    static void describe(Description<CommandEnableRenderer>& d);

private:
    Handle<Component> switched() const override;

    Handle<Drawable> m_renderer;
};

/// Loads a scene by its place in the scene list; 0 is the world map.
class CommandLoadLevel : public CommandAtStart {
public:
    static void describe(Description<CommandLoadLevel>& d);

private:
    void onExecute() override;

    int m_iLevelID = 0;
};

class CommandParent : public CommandOnceAtStart {
public:
    static void describe(Description<CommandParent>& d);

private:
    void onCreate() override;
    void onExecuteOnce() override;

    Handle<Object> m_transTarget;
    Handle<Object> m_transNewParent;
    bool m_bWorldPositionStays = true;
};

class CommandPlayAnimation : public CommandOnceAtStart {
public:
    static void describe(Description<CommandPlayAnimation>& d);

private:
    void onExecuteOnce() override;

    std::string m_strStateName;
    Handle<Animator> m_animator;
};

/// Plays a clip on the given source, or on a throw-away one at the target.
class CommandPlaySound : public CommandOnceAtStart {
public:
    static void describe(Description<CommandPlaySound>& d);

private:
    void onExecuteOnce() override;

    const AudioClip* m_audioClip = nullptr;
    float m_fVolume = 1;
    float m_fDelay = 0;
    Handle<AudioSource> m_audioSource;
    Handle<Object> m_transTarget;
};

class CommandPlayTween : public CommandOnceAtStart {
public:
    static void describe(Description<CommandPlayTween>& d);

    Handle<TweenBase> m_tweenBase;

private:
    void onExecuteOnce() override;
};

/// Changes nothing: shadows are part of the models and have no range to set.
class CommandSetShadowDistance : public CommandOnceAtStart {
public:
    enum class ShadowProjection { CloseFit, StableFit };

    static void describe(Description<CommandSetShadowDistance>& d);

private:
    void onExecuteOnce() override { }

    float m_fShadowDistance = 20;
    ShadowProjection m_eShadowProjection = ShadowProjection::StableFit;
};

}
