#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <string_view>

namespace tv {

/// A set of layers, one bit each.
using LayerMask = uint32_t;
inline constexpr LayerMask c_allLayers = ~0u;

/// A named place in the scene tree that carries components. The world owns it; keep a `Handle`, never a pointer.
class Object final : public Referent {
public:
    static void describe(Description<Object>& d);

    const std::string& name() const { return m_name; }
    const std::string& tag() const { return m_tag; }
    int layer() const { return m_layer; }
    void setLayer(int layer);
    /// Names from the root down, such as "HUD/Bars/Bar[2]"; the number tells siblings of one name apart.
    std::string path() const;

    /// Its own switch.
    bool isActive() const { return m_active; }
    /// Its own switch and those of all its ancestors.
    bool isActiveInScene() const { return m_activeInScene; }
    void setActive(bool active);

    /// Removes it, with its children, at the end of the frame. Twice is harmless.
    void destroy();
    void destroyNow();
    /// It or an ancestor has been destroyed in this frame.
    bool isDoomed() const;
    /// Lets its whole tree survive scene loads.
    void keepAcrossScenes();

    Handle<Object> parent() const { return m_parent; }
    Object& root();
    /// An empty parent makes it a root. Without `keepWorldPlacement` the local values stay instead.
    void setParent(Handle<Object> parent, bool keepWorldPlacement = true);
    size_t childCount() const { return m_children.size(); }
    Object& child(size_t index) const { return *m_children.at(index); }
    /// A copy, so the tree may change while it is walked.
    std::vector<Handle<Object>> children() const { return {m_children.begin(), m_children.end()}; }
    /// Follows a path of child names, in the form that `path` gives.
    Handle<Object> findChild(std::string_view path) const;
    /// The nearest object of that name at any depth below this one.
    Handle<Object> findDescendant(std::string_view name) const;
    bool isBelow(const Object& ancestor) const;

    Vec3 localPosition() const { return m_localPosition; }
    Quat localRotation() const { return m_localRotation; }
    Vec3 localScale() const { return m_localScale; }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalScale(Vec3 scale);

    Vec3 position() const { return Vec3(matrix()[3]); }
    Quat rotation() const { return placed().m_rotation; }
    /// The product of the local scales from the root down.
    Vec3 scale() const { return placed().m_scale; }
    const Mat4& matrix() const { return placed().m_matrix; }
    /// `position` then returns exactly this value.
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    Vec3 forward() const { return rotation() * c_forward; }
    Vec3 right() const { return rotation() * c_right; }
    Vec3 toLocal(Vec3 worldPoint) const;

    /// The first component of that class or a subclass.
    template<class T> Handle<T> get() const
    {
        for (const auto& component : m_components) {
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        }
        return {};
    }

    /// Looks on this object, then up through its ancestors.
    template<class T> Handle<T> getAbove() const
    {
        const Handle<T> own = get<T>();
        return own || !m_parent ? own : m_parent->getAbove<T>();
    }

    /// Every match on this object and below it, in tree order, inactive ones too.
    template<class T> std::vector<Handle<T>> getAllBelow() const
    {
        std::vector<Handle<T>> found;
        forEachBelow([&](Component& component) {
            if (T* match = dynamic_cast<T*>(&component))
                found.emplace_back(match);
        });
        return found;
    }

    /// Adds a component and runs its creation hook.
    template<class T> T& add() { return static_cast<T&>(add(std::make_unique<T>())); }
    /// For a component whose fields must be set before its creation hook runs.
    Component& add(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

private:
    friend class Component;
    friend class World;

    const Object& placed() const
    {
        if (m_placementStale)
            computePlacement();
        return *this;
    }
    void computePlacement() const;
    void invalidatePlacement();
    void notifyPlacementWatchers();
    void refreshActive();
    void forEachBelow(const std::function<void(Component&)>& visit) const;
    std::vector<Object*>& siblings() const;
    static Object* follow(const std::vector<Object*>& among, std::string_view path);

    std::string m_name;
    std::string m_tag;
    Object* m_parent = nullptr;
    std::vector<Object*> m_children;
    std::vector<std::unique_ptr<Component>> m_components;

    Vec3 m_localPosition = c_zero;
    Quat m_localRotation = c_unrotated;
    Vec3 m_localScale = c_one;
    // What `setPosition` was given, and what the way through the parent's space rounds it to.
    Vec3 m_askedPosition = c_zero;
    Vec3 m_roundedPosition = c_zero;
    mutable Mat4 m_matrix {1};
    mutable Quat m_rotation = c_unrotated;
    mutable Vec3 m_scale = c_one;
    /// When set, it is set on all descendants too.
    mutable bool m_placementStale = true;

    int m_layer = 0;
    bool m_placementWatched = false;
    bool m_active = true;
    bool m_activeInScene = true;
    bool m_doomed = false;
    bool m_dying = false;
    bool m_keptAcrossScenes = false;
};

}
