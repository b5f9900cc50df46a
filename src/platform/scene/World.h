#pragma once

#include "platform/scene/Object.h"

#include <optional>

namespace tv {

class Template;

/// Owns every object of a run, loads scenes and calls the components' hooks.
class World {
public:
    World() = default;
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// An empty object at the origin.
    Object& create(std::string name);
    /// Builds the template's tree and runs its creation hooks. Without a position it stands where the template says.
    Object& spawn(const Template* source);
    Object& spawn(const Template* source, Vec3 position, Quat rotation = c_unrotated);
    /// The same for a template that the code knows by name.
    Object& spawn(std::string_view templateName, Vec3 position = c_zero);

    std::vector<Handle<Object>> roots() const { return {m_roots.begin(), m_roots.end()}; }
    /// Every object in tree order, inactive ones too.
    std::vector<Handle<Object>> allObjects() const;
    Handle<Object> findByPath(std::string_view path) const { return Object::follow(m_roots, path); }
    /// The first active object with that name, or that tag.
    Handle<Object> findByName(std::string_view name) const;
    Handle<Object> findByTag(std::string_view tag) const;

    /// Walks the whole tree, inactive objects too: not for every frame.
    template<class T> std::vector<Handle<T>> findAll() const
    {
        std::vector<Handle<T>> found;
        for (const Object* root : m_roots)
            std::ranges::copy(root->getAllBelow<T>(), std::back_inserter(found));
        return found;
    }

    template<class T> Handle<T> find() const
    {
        const std::vector<Handle<T>> all = findAll<T>();
        return all.empty() ? Handle<T>() : all.front();
    }

    /// The scene changes at the end of the frame. An unknown or broken one is logged, and the present one goes on; its
    /// components hear of it through `onSceneLoadFailed`.
    void loadScene(std::string name) { m_requestedScene = std::move(name); }
    void loadScene(int index);
    const std::string& sceneName() const { return m_sceneName; }
    /// Its place in the settings' scene list; -1 when it is not listed.
    int sceneIndex() const;
    int sceneCount() const;
    bool hasScene(std::string_view name) const;

    void drawAids(AidPainter& painter) const;

private:
    friend class Component;
    friend class Object;
    friend class Physics;
    friend class Runtime;

    struct VisibilityWatcher {
        Handle<Component> component;
        bool visible = false;
    };

    // The steps of a frame, which `Runtime` puts in order.
    void runFirstFrames();
    void runPhysicsStepHooks() { runHook(m_physicsStepHooks, Component::PhysicsStep, &Component::onPhysicsStep); }
    void runFrameHooks() { runHook(m_frameHooks, Component::Frame, &Component::onFrame); }
    void runAnimateHooks() { runHook(m_animateHooks, Component::Animate, &Component::onAnimate); }
    void runLateFrameHooks() { runHook(m_lateFrameHooks, Component::LateFrame, &Component::onLateFrame); }
    void updateVisibility();
    void finishFrame();

    void enterScene(const std::string& name);
    void announceSuspend() { broadcast(&Component::onAppSuspend); }
    void announceResume() { broadcast(&Component::onAppResume); }
    void announceQuit() { broadcast(&Component::onAppQuit); }
    void deliverContact(Object& to, Collider& other, bool isTrigger);
    void clear();

    Object& newObject(std::string name, Object* parent);
    Object* build(const Template& source, const std::function<void(Object&)>& placeRoot);
    Component& attach(Object& object, std::unique_ptr<Component> component);
    void bringToLife(const std::vector<Handle<Component>>& components);
    void runFirstFrame(Component& component);
    void runHook(std::vector<Handle<Component>>& list, Component::Hook hook, void (Component::*call)());
    void broadcast(const std::function<void(Component&)>& call);
    void remove(Object& object);
    void remove(Component& component);
    void removeDoomed();

    std::vector<Object*> m_roots;
    /// Removed objects and components. They are freed at the frame's end, when none of their code is running.
    std::vector<std::unique_ptr<Referent>> m_graveyard;
    std::vector<Handle<Object>> m_doomedObjects;
    std::vector<Handle<Component>> m_doomedComponents;

    std::vector<Handle<Component>> m_awaitingFirstFrame;
    std::vector<Handle<Component>> m_physicsStepHooks;
    std::vector<Handle<Component>> m_frameHooks;
    std::vector<Handle<Component>> m_animateHooks;
    std::vector<Handle<Component>> m_lateFrameHooks;
    std::vector<VisibilityWatcher> m_visibilityWatchers;
    Scheduler m_scheduler;
    uint64_t m_componentsCreated = 0;

    std::string m_sceneName;
    std::optional<std::string> m_requestedScene;
};

World& world();

}
