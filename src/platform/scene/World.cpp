/*
 * Builds objects and components from templates, runs their hooks and takes them out of the tree
 * again. `build` creates the tree, fills in the components and passes them to `bringToLife`; a
 * component later enters the hook lists in `runFirstFrame`, and `runHook` walks those lists. Hooks
 * can create or remove things in the middle of a walk, which is why handles are tested again
 * between calls and several loops go by index. `remove` runs the destruction hooks but only moves
 * the memory to `m_graveyard`; `finishFrame` or `clear` frees it.
 */
#include "platform/data/Template.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"

namespace tv {

Object& World::newObject(std::string name, Object* parent)
{
    // Owned through the tree until `remove` hands it to the graveyard.
    auto* object = new Object;
    object->m_name = std::move(name);
    object->m_parent = parent;
    // Asked for only once the parent is set, as `siblings()` has nothing but the object itself to
    // tell which list it belongs in.
    object->siblings().push_back(object);
    return *object;
}

Object& World::create(std::string name) { return newObject(std::move(name), nullptr); }

Object& World::spawn(const Template* source)
{
    if (!source)
        throw std::logic_error("a template that is needed is unset");
    return *build(*source, {});
}

Object& World::spawn(const Template* source, Vec3 position, Quat rotation)
{
    if (!source)
        throw std::logic_error("a template that is needed is unset");
    // Runs before the components exist, so their creation hooks already find the root in its final
    // place. The template's scale stays.
    return *build(*source, [&](Object& root) {
        root.m_localPosition = position;
        root.m_localRotation = rotation;
    });
}

Object& World::spawn(std::string_view templateName, Vec3 position)
{
    return spawn(&assets().get<Template>(templateName), position);
}

Object* World::build(const Template& source, const std::function<void(Object&)>& placeRoot)
{
    // Objects come first, then components, so one index can name either. With 3 objects and 2
    // components, the components are at 3 and 4, and `objectAt` is valid for 0 to 2 only.
    std::vector<Referent*> instances;
    instances.reserve(source.objects().size() + source.components().size());
    const auto objectAt = [&](size_t index) { return static_cast<Object*>(instances[index]); };

    for (const Template::ObjectPlan& plan : source.objects()) {
        // A parent must come before its children in the template, since its instance is looked up
        // here and its `m_activeInScene` is read below.
        Object* parent = plan.parent ? objectAt(*plan.parent) : nullptr;
        Object& object = newObject(plan.name, parent);
        object.m_tag = plan.tag;
        object.m_layer = plan.layer;
        object.m_active = plan.active;
        object.m_activeInScene = plan.active && (!parent || parent->m_activeInScene);
        object.m_localPosition = plan.position;
        object.m_localRotation = plan.rotation;
        object.m_localScale = plan.scale;
        instances.push_back(&object);
    }
    if (instances.empty())
        return nullptr;
    if (placeRoot)
        placeRoot(*objectAt(0));

    for (const Template::ComponentPlan& plan : source.components())
        instances.push_back(&attach(*objectAt(plan.object), plan.type->create()));
    // A separate pass after all components are created, so that a reference to a later one can be
    // filled in too.
    for (size_t i = 0; i < source.components().size(); ++i)
        source.components()[i].fill(instances[source.objects().size() + i], instances);

    // Hooks run object by object, in each object's own component order, which need not be the
    // order of the template's component list.
    std::vector<Handle<Component>> inFileOrder;
    inFileOrder.reserve(source.components().size());
    for (size_t i = 0; i < source.objects().size(); ++i) {
        for (const auto& component : objectAt(i)->m_components)
            inFileOrder.emplace_back(*component);
    }
    bringToLife(inFileOrder);
    return objectAt(0);
}

// Takes ownership but runs no hook; `build` leaves that to `bringToLife` once everything is filled
// in.
Component& World::attach(Object& object, std::unique_ptr<Component> component)
{
    component->m_object = &object;
    return *object.m_components.emplace_back(std::move(component));
}

void World::bringToLife(const std::vector<Handle<Component>>& components)
{
    // The handle is looked up anew in each pass, since a hook may have removed a component that is
    // still to come.
    const auto forEach = [&](auto&& action) {
        for (const Handle<Component>& handle : components) {
            if (Component* component = handle.get())
                component->guarded([&] { action(*component); });
        }
    };
    // Three full passes: no `onCreate` runs before the whole batch has had `onAssembled`, and none
    // of the batch is marked as created before the last `onCreate` is done.
    forEach([&](Component& component) {
        component.m_creationOrder = ++m_componentsCreated;
        component.onAssembled();
    });
    forEach([](Component& component) { component.onCreate(); });
    forEach([](Component& component) {
        component.m_created = true;
        component.refreshLive();
    });
}

std::vector<Handle<Object>> World::allObjects() const
{
    std::vector<Handle<Object>> all;
    // A stack, filled in reverse so that the first root or child is popped first. Roots A and B,
    // with C and D under A, come out as A, C, D, B.
    std::vector<Object*> pending(m_roots.rbegin(), m_roots.rend());
    while (!pending.empty()) {
        Object* object = pending.back();
        pending.pop_back();
        all.emplace_back(object);
        pending.insert(pending.end(), object->m_children.rbegin(), object->m_children.rend());
    }
    return all;
}

Handle<Object> World::findByName(std::string_view name) const
{
    for (const Handle<Object>& object : allObjects()) {
        if (object->isActiveInScene() && object->name() == name)
            return object;
    }
    return {};
}

Handle<Object> World::findByTag(std::string_view tag) const
{
    for (const Handle<Object>& object : allObjects()) {
        if (object->isActiveInScene() && object->tag() == tag)
            return object;
    }
    return {};
}

void World::loadScene(int index)
{
    if (index < 0 || index >= sceneCount())
        logError("there is no scene with index {}", index);
    else
        loadScene(assets().sceneList()[static_cast<size_t>(index)]);
}

int World::sceneIndex() const
{
    const auto& list = assets().sceneList();
    const auto found = std::ranges::find(list, m_sceneName);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

int World::sceneCount() const { return static_cast<int>(assets().sceneList().size()); }

bool World::hasScene(std::string_view name) const { return assets().hasScene(name); }

void World::enterScene(const std::string& name)
{
    // Fetched before anything is removed: a `DataError` thrown here reaches `finishFrame` with the
    // present scene still whole.
    const std::shared_ptr<const Template> scene = assets().scene(name);

    // Destruction hooks may create objects of their own, which must not leak into the next scene.
    for (bool removedAny = true; removedAny;) {
        removedAny = false;
        const std::vector<Handle<Object>> old = roots();
        // Newest roots go first. The passes repeat until one removes nothing, and only the root's
        // own flag decides whether its tree is kept.
        for (auto root = old.rbegin(); root != old.rend(); ++root) {
            if (*root && !(*root)->m_keptAcrossScenes) {
                remove(**root);
                removedAny = true;
            }
        }
    }

    // Collected before the build, so that `onSceneLoaded` reaches only components that were there
    // before the new scene.
    const std::vector<Handle<Component>> survivors = findAll<Component>();
    m_sceneName = name;
    timing().timeScale = 1;
    build(*scene, {});
    for (const Handle<Component>& survivor : survivors) {
        if (survivor)
            survivor->guarded([&] { survivor->onSceneLoaded(); });
    }
}

void World::runFirstFrame(Component& component)
{
    if (component.m_started || !component.m_live)
        return;
    // Set before the hook runs, so that a contact delivered during it cannot start the component
    // twice.
    component.m_started = true;
    // It joins all four lists, whatever it uses; `runHook` drops it from those it does not need.
    for (auto* list : {&m_physicsStepHooks, &m_frameHooks, &m_animateHooks, &m_lateFrameHooks})
        list->emplace_back(component);
    component.guarded([&] { component.onFirstFrame(); });
}

void World::runFirstFrames()
{
    // A hook may create or enable further components; they follow in this same frame.
    while (!m_awaitingFirstFrame.empty()) {
        std::vector<Handle<Component>> batch = std::exchange(m_awaitingFirstFrame, {});
        // The sort reads through every handle, so the empty ones must go first.
        std::erase(batch, nullptr);
        std::ranges::sort(batch, {}, [](const Handle<Component>& component) { return component->m_creationOrder; });
        for (const Handle<Component>& component : batch) {
            if (component)
                runFirstFrame(*component);
        }
    }
}

void World::runHook(std::vector<Handle<Component>>& list, Component::Hook hook, void (Component::*call)())
{
    // Compacts the list while walking it: entries for removed components or unused hooks are
    // dropped, and those not live now are kept but not called. From A, a removed one and B, B
    // moves to index 1 and the size becomes 2. Entries added by a hook are reached in the same
    // walk.
    size_t kept = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        Component* component = list[i].get();
        if (!component || (component->m_unusedHooks & hook))
            continue;
        list[kept++] = list[i];
        if (component->m_live)
            component->guarded([&] { (component->*call)(); });
    }
    list.resize(kept);
}

void World::deliverContact(Object& to, Collider& other, bool isTrigger)
{
    for (size_t i = 0; i < to.m_components.size(); ++i) { // NOLINT(modernize-loop-convert): hooks may add components
        Component& component = *to.m_components[i];
        // A contact can come before the component's first frame; `onFirstFrame` must still be the
        // earlier call.
        runFirstFrame(component);
        if (component.m_live)
            component.guarded([&] { isTrigger ? component.onTriggerEnter(other) : component.onCollision(other); });
    }
}

void World::updateVisibility()
{
    std::erase_if(m_visibilityWatchers, [](const VisibilityWatcher& watcher) { return !watcher.component; });
    for (size_t i = 0; i < m_visibilityWatchers.size(); ++i) { // NOLINT(modernize-loop-convert): hooks may add more
        Component* component = m_visibilityWatchers[i].component.get();
        if (!component)
            continue;
        const bool visible = Camera::anySees(component->object());
        // The new state is stored before the hook runs, which may make the vector grow. Watchers
        // start as not visible, so one that is unseen at first gets no call.
        if (visible != std::exchange(m_visibilityWatchers[i].visible, visible))
            component->guarded([&] { component->onVisibilityChanged(visible); });
    }
}

void World::broadcast(const std::function<void(Component&)>& call)
{
    // Works on a list taken beforehand: components created by a call are left out, and those
    // removed by one are skipped.
    for (const Handle<Component>& component : findAll<Component>()) {
        if (component && component->object().isActiveInScene())
            component->guarded([&] { call(*component); });
    }
}

void World::drawAids(AidPainter& painter) const
{
    for (const Handle<Component>& component : findAll<Component>())
        component->guarded([&] { component->onDrawAids(painter); });
}

void World::remove(Component& component)
{
    // The component stops being live before `onDestroy`, and is retired only after it.
    component.m_doomed = true;
    component.m_created = false;
    component.refreshLive();
    component.guarded([&] { component.onDestroy(); });
    component.retire();

    auto& owned = component.m_object->m_components;
    // Searched for only now, since `onDestroy` may have changed the vector.
    const auto place = std::ranges::find(owned, &component, &std::unique_ptr<Component>::get);
    if (place != owned.end()) {
        m_graveyard.push_back(std::move(*place));
        owned.erase(place);
    }
}

void World::remove(Object& object)
{
    // A destruction hook may lead back here for the same object; the second call does nothing.
    if (std::exchange(object.m_dying, true))
        return;
    object.m_doomed = true;
    // Takes the last one afresh each time, so components that a hook adds meanwhile are removed
    // too.
    while (!object.m_components.empty())
        remove(*object.m_components.back());
    for (const Handle<Object>& child : object.children()) {
        if (child)
            remove(*child);
    }

    // The newest objects tend to go first, so search from the back.
    auto& siblings = object.siblings();
    // `base()` points one past the element found, hence the step back. For B in A, B, C it points
    // to C. The object must be in the list.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), &object).base() - 1);
    object.retire();
    m_graveyard.emplace_back(&object);
}

void World::removeDoomed()
{
    // Destruction hooks may doom more, so it goes on until both lists stay empty. The handles are
    // tested because a component may already have gone with its object.
    while (!m_doomedObjects.empty() || !m_doomedComponents.empty()) {
        for (const Handle<Component>& component : std::exchange(m_doomedComponents, {})) {
            if (component)
                remove(*component);
        }
        for (const Handle<Object>& object : std::exchange(m_doomedObjects, {})) {
            if (object)
                remove(*object);
        }
    }
}

void World::finishFrame()
{
    removeDoomed();
    // The request is taken out before the change, so one made by the new scene's hooks is kept for
    // the next frame's end.
    if (const std::optional<std::string> name = std::exchange(m_requestedScene, std::nullopt)) {
        try {
            enterScene(*name);
        } catch (const DataError& error) {
            logError("{}", error.what());
            broadcast([&](Component& component) { component.onSceneLoadFailed(*name); });
        }
    }
    // Routines that have ended are freed before the components that may have started them.
    m_scheduler.sweep();
    m_graveyard.clear();
}

void World::clear()
{
    // Unlike a scene change, this spares no root, not even one kept across scenes.
    while (!m_roots.empty())
        remove(*m_roots.back());
    m_scheduler.sweep();
    m_graveyard.clear();
}

}
