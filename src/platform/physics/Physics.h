#pragma once

#include "platform/physics/Collider.h"
#include "platform/scene/Object.h"

#include <array>
#include <optional>

namespace tv {

class Assets;

/// Rays without a mask pass through this layer.
inline constexpr int c_unpickableLayer = 2;
inline constexpr LayerMask c_pickableLayers = ~(1u << c_unpickableLayer);
inline constexpr float c_unlimitedReach = 1e5f;

struct RayHit {
    Handle<Collider> collider;
    Vec3 point {0};
    float distance = 0;

    Object& object() const { return collider->object(); }
};

/// Queries see every live collider as it is right now, triggers included. Which layers meet in contacts is set under
/// `contacts` in the settings.
class Physics {
public:
    explicit Physics(Assets& assets);
    ~Physics();

    /// The direction need not be normalised. A ray does not hit a collider that it starts inside.
    std::optional<RayHit> castRay(Vec3 origin, Vec3 direction, float reach, LayerMask layers = c_pickableLayers);
    /// Nearest first; at equal distance, oldest first.
    std::vector<RayHit> castRayAll(Vec3 origin, Vec3 direction, float reach, LayerMask layers = c_pickableLayers);
    /// Oldest first.
    std::vector<Handle<Collider>> overlapSphere(Vec3 center, float radius, LayerMask layers = c_pickableLayers);

    /// Moves the bodies and delivers the contacts that began.
    void step();

private:
    friend class Body;
    friend class CharacterMover;
    friend class Collider;

    struct Space;
    struct Contact {
        Handle<Collider> first;
        Handle<Collider> second;
    };

    void sync();
    void sync(Collider& collider);
    void remove(Collider& collider);
    void forEachRayHit(
        const Ray& ray, float reach, LayerMask layers, const std::function<void(const RayHit&, uint64_t)>& visit);
    /// Moves the object and pushes it back out of solid colliders, telling `onBlocked` which, and their normal.
    void slide(Object& object, Vec3 motion, bool inSmallSteps, const std::function<void(Collider&, Vec3)>& onBlocked);
    void moveBody(Body& body, std::vector<Contact>& contacts);
    void findTriggerContacts(Collider& collider, std::vector<Contact>& contacts);

    std::unique_ptr<Space> m_space;
    std::array<LayerMask, 32> m_meets {};
    std::vector<Handle<Collider>> m_awaitingSync;
    /// Only these can have begun or ended an overlap.
    std::vector<Handle<Collider>> m_changedSinceStep;
    std::vector<Handle<Body>> m_bodies;
    uint64_t m_proxiesMade = 0;
};

Physics& physics();

}
