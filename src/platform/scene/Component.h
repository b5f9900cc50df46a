#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Routine.h"

#include <exception>
#include <functional>

namespace tv {

class AidPainter;
class Collider;
class Object;
template<class> class Description;

/// A piece of behaviour or data on an object. Subclasses override the hooks they need and are made known to the data
/// files with `TV_COMPONENT`. "Live" below means enabled and on an object that is active in the scene.
class Component : public Referent {
public:
    static void describe(Description<Component>& d);

    Object& object() const { return *m_object; }
    /// The world position of its object.
    Vec3 position() const;

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool isLive() const { return m_live; }

    /// Removes this component, not its object, at the end of the frame.
    void destroy();
    /// This component or its object is already on its way out.
    bool isDoomed() const;

    /// Runs the routine's first step now. It goes on while the component is disabled or inactive, and ends with it.
    void start(Routine routine);
    /// The same, after stopping whatever ran in the slot.
    void start(RoutineSlot& slot, Routine routine);
    /// Calls `action` after that much game time. It is a routine like any other.
    void after(float delay, std::function<void()> action);
    void stopAllRoutines();

    /// Runs code on behalf of this component. A failure is logged and ends only that code.
    template<class Action> bool guarded(Action&& action)
    {
        try {
            action();
            return true;
        } catch (const std::exception& failure) {
            reportFailure(failure);
            return false;
        }
    }

protected:
    /// The whole tree stands and every field is set. Runs on inactive objects too.
    virtual void onCreate() { }
    /// Each time it becomes, or stops being, live.
    virtual void onEnable() { }
    virtual void onDisable() { }
    /// Once, when it is first live; before its other per-frame hooks and its contacts.
    virtual void onFirstFrame() { }
    virtual void onTriggerEnter(Collider& /*other*/) { }
    /// A body ran into a solid collider; both objects hear of it.
    virtual void onCollision(Collider& /*other*/) { }
    /// Only after `watchVisibility`: what this object and its children draw came into, or left, every camera's view.
    virtual void onVisibilityChanged(bool /*visible*/) { }
    /// On components that survived a scene load, between the new scene's creation and first-frame hooks.
    virtual void onSceneLoaded() { }
    /// The scene that was asked for could not be loaded, and this one goes on.
    virtual void onSceneLoadFailed(const std::string& /*name*/) { }
    virtual void onAppSuspend() { }
    virtual void onAppResume() { }
    virtual void onAppQuit() { }
    virtual void onDestroy() { }
    /// Paints markers for the level designer.
    virtual void onDrawAids(AidPainter&) const { }

    void watchVisibility();

    /// For the platform's own components: before any creation hook of the tree, parents first.
    virtual void onAssembled() { }
    /// Only after `watchPlacement`: the object's world transform or layer changed since it was last read.
    virtual void onPlacementChanged() { }
    virtual void onReparented(bool /*keptWorldPlacement*/) { }
    void watchPlacement();

private:
    friend class Object;
    friend class World;

    enum Hook : uint8_t { PhysicsStep = 1, Frame = 2, Animate = 4, LateFrame = 8 };

    // The defaults sign off from their hook, so a component costs nothing per frame unless it overrides one.
    virtual void onPhysicsStep() { m_unusedHooks |= PhysicsStep; }
    virtual void onFrame() { m_unusedHooks |= Frame; }
    /// After the routines: where animators, particles and audio sources advance.
    virtual void onAnimate() { m_unusedHooks |= Animate; }
    virtual void onLateFrame() { m_unusedHooks |= LateFrame; }

    void refreshLive();
    void reportFailure(const std::exception& failure) const;

    Object* m_object = nullptr;
    uint64_t m_creationOrder = 0;
    uint8_t m_unusedHooks = 0;
    bool m_enabled = true;
    bool m_created = false;
    bool m_live = false;
    bool m_started = false;
    bool m_doomed = false;
};

/// For a component of which a scene has one. Its creation hook sets `m_instance = this`.
template<class T> class SceneSingleton {
public:
    /// Empty in a scene without one.
    static Handle<T> Instance() { return m_instance; }

protected:
    static inline Handle<T> m_instance;
};

}
