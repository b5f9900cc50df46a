/*
 * Keeps the scene tree: paths, parents and children, the active state, and placement in the world.
 * Placement setters write local values and mark the object and its descendants stale; the next
 * read of a world value recomputes it, going up through stale parents first. The active state is
 * instead pushed down the tree at once, running component hooks on the way. An ordinary destroy
 * only queues the object with the world, which also holds the list of roots.
 */
#include "platform/scene/Scene.h"

#include <charconv>

namespace tv {

TV_COMPONENT(Object, void);

void Object::describe(Description<Object>& d)
{
    d.operation("setActive", &Object::setActive);
    d.operation("destroy", &Object::destroy);
}

/// A scale of 0 has no inverse; anything under it may as well stand at its origin.
static Vec3 dividedByScale(Vec3 v, Vec3 scale)
{
    for (int axis = 0; axis < 3; ++axis)
        v[axis] = scale[axis] != 0 ? v[axis] / scale[axis] : 0;
    return v;
}

void Object::setLayer(int layer)
{
    m_layer = layer;
    notifyPlacementWatchers();
}

std::vector<Object*>& Object::siblings() const { return m_parent ? m_parent->m_children : world().m_roots; }

std::string Object::path() const
{
    int namesakesBefore = 0;
    for (const Object* sibling : siblings()) {
        if (sibling == this)
            break;
        // Only earlier siblings count, so the first Bar stays plain and the third becomes Bar[3].
        namesakesBefore += sibling->m_name == m_name;
    }
    const std::string own = namesakesBefore == 0 ? m_name : fmt::format("{}[{}]", m_name, namesakesBefore + 1);
    return m_parent ? m_parent->path() + '/' + own : own;
}

Object* Object::follow(const std::vector<Object*>& among, std::string_view path)
{
    const size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    int number = 1;
    // Bar[2]/Icon gives the name Bar and the number 2: the first Bar lowers it to 1, the second to
    // 0, and the search goes on below that one for Icon. Without a number the first match is
    // taken.
    if (const size_t bracket = name.rfind('['); name.ends_with(']') && bracket != name.npos) {
        std::from_chars(name.data() + bracket + 1, &name.back(), number);
        name = name.substr(0, bracket);
    }
    for (Object* candidate : among) {
        if (candidate->m_name == name && --number == 0)
            return slash == path.npos ? candidate : follow(candidate->m_children, path.substr(slash + 1));
    }
    return nullptr;
}

Handle<Object> Object::findChild(std::string_view path) const { return follow(m_children, path); }

Handle<Object> Object::findDescendant(std::string_view name) const
{
    // The queue grows while it is read, one level after another, so the nearest match comes first.
    // The loop goes by index because an insertion may move the storage.
    std::vector<Object*> queue = m_children;
    for (size_t i = 0; i < queue.size(); ++i) {
        Object* candidate = queue[i];
        if (candidate->m_name == name)
            return candidate;
        queue.insert(queue.end(), candidate->m_children.begin(), candidate->m_children.end());
    }
    return {};
}

void Object::setActive(bool active)
{
    m_active = active;
    refreshActive();
}

void Object::refreshActive()
{
    const bool activeInScene = m_active && (!m_parent || m_parent->m_activeInScene);
    if (activeInScene == m_activeInScene)
        return;
    m_activeInScene = activeInScene;
    // Hooks may add components and move children while this runs.
    for (size_t i = 0; i < m_components.size(); ++i) // NOLINT(modernize-loop-convert)
        m_components[i]->refreshLive();
    // A hook may have removed or moved a child since this copy was made. A moved one simply works
    // out its state from its present parent.
    for (const Handle<Object> child : children()) {
        if (child)
            child->refreshActive();
    }
}

void Object::destroy()
{
    if (!std::exchange(m_doomed, true))
        world().m_doomedObjects.emplace_back(this);
}

void Object::destroyNow() { world().remove(*this); }

bool Object::isDoomed() const { return m_doomed || (m_parent && m_parent->isDoomed()); }

void Object::keepAcrossScenes()
{
    setParent(nullptr);
    m_keptAcrossScenes = true;
}

Object& Object::root() { return m_parent ? m_parent->root() : *this; }

bool Object::isBelow(const Object& ancestor) const
{
    return m_parent && (m_parent == &ancestor || m_parent->isBelow(ancestor));
}

void Object::setParent(Handle<Object> newParent, bool keepWorldPlacement)
{
    Object* parent = newParent.get();
    if (parent == m_parent || m_dying || (parent && parent->m_dying))
        return;
    // Such a parent would close a loop, and the recursive walks up and down the tree would never
    // end.
    if (parent && (parent == this || parent->isBelow(*this))) {
        logError("{} cannot become a child of {}", path(), parent->path());
        return;
    }

    // Read before the links change, since world values go through the old parent. Reading also
    // clears the stale flag; were it still set, the invalidation below would return early and tell
    // no watcher.
    const Vec3 oldPosition = position();
    const Quat oldRotation = rotation();
    const Vec3 oldScale = scale();
    // The list that siblings() returns depends on m_parent, so the object leaves the old list
    // before the assignment and joins the new one after it.
    std::erase(siblings(), this);
    m_parent = parent;
    siblings().push_back(this);
    invalidatePlacement();
    if (keepWorldPlacement) {
        // A world scale of 3 under a parent of scale 2 becomes a local 1.5.
        setLocalScale(parent ? dividedByScale(oldScale, parent->scale()) : oldScale);
        setRotation(oldRotation);
        setPosition(oldPosition);
    }
    for (const auto& component : m_components)
        component->onReparented(keepWorldPlacement);
    refreshActive();
}

void Object::setLocalPosition(Vec3 position)
{
    m_localPosition = position;
    // Forgets the last setPosition, so that its value cannot stand in for a position derived from
    // the new local one.
    m_askedPosition = m_roundedPosition = c_zero;
    invalidatePlacement();
}

void Object::setLocalRotation(Quat rotation)
{
    m_localRotation = rotation;
    invalidatePlacement();
}

void Object::setLocalScale(Vec3 scale)
{
    m_localScale = scale;
    invalidatePlacement();
}

void Object::setPosition(Vec3 position)
{
    m_localPosition = m_parent ? m_parent->toLocal(position) : position;
    m_askedPosition = position;
    // The same calculation as in computePlacement, so the result there is identical as long as
    // neither the parent's matrix nor the local position changes.
    m_roundedPosition = m_parent ? transformPoint(m_parent->matrix(), m_localPosition) : position;
    invalidatePlacement();
}

void Object::setRotation(Quat rotation)
{
    setLocalRotation(m_parent ? inverseOf(m_parent->rotation()) * rotation : rotation);
}

Vec3 Object::toLocal(Vec3 worldPoint) const
{
    return dividedByScale(inverseOf(rotation()) * (worldPoint - position()), scale());
}

void Object::computePlacement() const
{
    m_matrix = composeMatrix(m_localPosition, m_localRotation, m_localScale);
    m_rotation = m_localRotation;
    m_scale = m_localScale;
    if (m_parent) {
        const Object& parent = m_parent->placed();
        const Vec3 position = transformPoint(parent.m_matrix, m_localPosition);
        m_matrix = parent.m_matrix * m_matrix;
        // Asked for 0.1, the way through the parent may come back as 0.10000001; the match with
        // the rounded value then restores 0.1. Once the parent moves the object elsewhere, the
        // match fails and the computed position counts.
        m_matrix[3] = Vec4(position == m_roundedPosition ? m_askedPosition : position, 1);
        m_rotation = parent.m_rotation * m_rotation;
        m_scale *= parent.m_scale;
    }
    m_placementStale = false;
}

void Object::invalidatePlacement()
{
    // Several changes between two reads thus walk the tree and notify just once. A watcher hears
    // of the next move only after something has read the placement again.
    if (m_placementStale)
        return;
    m_placementStale = true;
    for (Object* child : m_children)
        child->invalidatePlacement();
    notifyPlacementWatchers();
}

void Object::notifyPlacementWatchers()
{
    if (!m_placementWatched)
        return;
    for (const auto& component : m_components)
        component->onPlacementChanged();
}

void Object::forEachBelow(const std::function<void(Component&)>& visit) const
{
    for (const auto& component : m_components)
        visit(*component);
    for (const Object* child : m_children)
        child->forEachBelow(visit);
}

Component& Object::add(std::unique_ptr<Component> component)
{
    Component& added = world().attach(*this, std::move(component));
    world().bringToLife({added});
    return added;
}

}
