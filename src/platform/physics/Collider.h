#pragma once

#include "platform/scene/Component.h"

namespace tv {

struct PhysicsProxy;

/// A shape that rays, overlaps and contacts see while it is live, on its object's layer.
class Collider : public Component {
public:
    static void describe(Description<Collider>& d);

    Collider();
    ~Collider() override;

    /// A trigger lets everything through and reports what enters it.
    bool isTrigger() const { return m_trigger; }
    void setTrigger(bool trigger);

protected:
    /// In world units; a sphere has its radius in every half extent.
    struct Shape {
        Vec3 halfExtents {0};
        bool isSphere = false;
    };

    void changed();

private:
    friend class Physics;

    virtual Shape shape() const = 0;

    void onAssembled() override;
    void onEnable() override { changed(); }
    void onDisable() override;
    void onPlacementChanged() override { changed(); }

    Vec3 m_center = c_zero;
    bool m_trigger = false;
    bool m_awaitsSync = false;
    std::unique_ptr<PhysicsProxy> m_proxy;
};

class BoxCollider : public Collider {
public:
    static void describe(Description<BoxCollider>& d);

    Vec3 size() const { return m_size; }
    void setSize(Vec3 size);

private:
    Shape shape() const override;

    Vec3 m_size = c_one;
};

class SphereCollider : public Collider {
public:
    static void describe(Description<SphereCollider>& d);

private:
    Shape shape() const override;

    float m_radius = 0.5f;
};

/// Slides its object, which carries its collider, along the ground plane. There is no gravity and no spin.
class Body : public Component {
public:
    static void describe(Description<Body>& d);

    void addImpulse(Vec3 impulse) { velocity += impulse / m_mass; }

    Vec3 velocity = c_zero;
    /// The share of its speed that it loses in a second, roughly.
    float drag = 0;
    /// A kinematic body stays where it is put.
    bool kinematic = false;
    /// Moves in steps too small to skip a thin wall.
    bool continuous = false;

private:
    friend class Physics;

    void onAssembled() override;
    std::string checkMass(class Assets&) const { return m_mass > 0 ? "" : "the mass must be above 0"; }

    float m_mass = 1;
    /// The share of its speed into an obstacle that it gets back.
    float m_bounciness = 0;
};

/// Walks its object, which carries its collider, without passing through solid colliders and without changing height.
class CharacterMover : public Component {
public:
    void move(Vec3 step);
};

}
