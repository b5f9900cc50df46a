/*
 * Connects objects to the physics world as colliders, bodies and movers. A collider's setters do
 * not update the world themselves: they go through `changed`, which lists the collider for a later
 * sync. Shapes are worked out from the object's scale on request.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/Physics.h"
#include "platform/scene/Scene.h"

#include <glm/common.hpp>

namespace tv {

TV_COMPONENT(Collider, Component);
TV_COMPONENT(BoxCollider, Collider);
TV_COMPONENT(SphereCollider, Collider);
TV_COMPONENT(Body, Component);
TV_COMPONENT(CharacterMover, Component);

void Collider::describe(Description<Collider>& d)
{
    d.field("center", &Collider::m_center);
    d.field("trigger", &Collider::m_trigger);
}

void Collider::onAssembled() { watchPlacement(); }

void Collider::onDisable() { physics().remove(*this); }

void Collider::changed()
{
    // The flag keeps a collider from being listed twice while it waits. One that is not live is
    // neither flagged nor listed.
    if (isLive() && !std::exchange(m_awaitsSync, true))
        physics().m_awaitingSync.emplace_back(this);
}

void Collider::setTrigger(bool trigger)
{
    // As the other kind it meets everything anew.
    if (std::exchange(m_trigger, trigger) != trigger)
        physics().remove(*this);
    changed();
}

void BoxCollider::describe(Description<BoxCollider>& d) { d.field("size", &BoxCollider::m_size); }

void BoxCollider::setSize(Vec3 size)
{
    m_size = size;
    changed();
}

// Half the size on each axis, positive even for a mirrored object: size 2 at scale -3 gives 3.
Collider::Shape BoxCollider::shape() const { return {glm::abs(m_size * object().scale()) / 2.0f, false}; }

void SphereCollider::describe(Description<SphereCollider>& d) { d.field("radius", &SphereCollider::m_radius); }

// The largest scale counts on all axes, so the shape stays round: radius 0.5 at scale (1, 2, 3)
// gives 1.5.
Collider::Shape SphereCollider::shape() const
{
    const Vec3 scale = glm::abs(object().scale());
    return {Vec3(std::abs(m_radius) * std::max({scale.x, scale.y, scale.z})), true};
}

void Body::describe(Description<Body>& d)
{
    d.field("velocity", &Body::velocity);
    d.field("drag", &Body::drag);
    d.field("kinematic", &Body::kinematic);
    d.field("continuous", &Body::continuous);
    d.field("mass", &Body::m_mass);
    d.field("bounciness", &Body::m_bounciness);
    d.check(&Body::checkMass);
}

void Body::onAssembled() { physics().m_bodies.emplace_back(this); }

void CharacterMover::move(Vec3 step)
{
    // Any height in the step is dropped, and the empty callback ignores what is hit.
    physics().slide(object(), flat(step), true, [](Collider&, Vec3) {});
}

}
