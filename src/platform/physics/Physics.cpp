/*
 * Answers ray and overlap queries, slides objects out of solid colliders and reports new contacts.
 * A collider is mirrored by a proxy in a bounding-box tree; the tree yields candidates, which ray
 * formulas or Bullet's pair test then confirm. Changed colliders wait in a list until sync()
 * copies their placement into their proxies, so queries and moves call it before they touch the
 * tree. step() moves the bodies first, then looks for trigger overlaps among the colliders changed
 * since the last step, and delivers the gathered contacts last.
 */
#include "platform/physics/Physics.h"

#include "platform/scene/Scene.h"

#include <btBulletCollisionCommon.h>
#include <glm/common.hpp>

namespace tv {

namespace {
    // A move in small steps is cut into parts of at most about this length: 0.1 becomes ceil(0.1 /
    // 0.04) = 3 steps.
    constexpr float c_smallStep = 0.04f;
    // Bounds the cost of one fast move. Beyond 64 * 0.04 = 2.56 units the steps grow longer
    // instead of more numerous.
    constexpr int c_maxStepsPerMove = 64;
    constexpr float c_thinnestHalfExtent = 0.001f;

    btVector3 toBullet(Vec3 v) { return {v.x, v.y, v.z}; }
    Vec3 fromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

    // A depth of 0 means that the shapes do not overlap.
    struct Penetration {
        float depth = 0;
        /// The way out for the first of the two shapes.
        Vec3 normal {0};
    };

    template<class Visit> struct LeafVisitor final : btDbvt::ICollide {
        explicit LeafVisitor(Visit action)
            : visit(action)
        {
        }
        using btDbvt::ICollide::Process;
        void Process(const btDbvtNode* leaf) override { visit(*static_cast<PhysicsProxy*>(leaf->data)); }

        Visit visit;
    };
}

/// A live collider's stand-in on Bullet's side.
struct PhysicsProxy {
    Collider* collider = nullptr;
    // Creation number, so lower is older. It outlasts a removal from the tree, since remove()
    // keeps the proxy.
    uint64_t age = 0;
    LayerMask layer = 0;
    Vec3 center {0};
    Quat rotation = c_unrotated;
    Vec3 halfExtents {0};
    bool isSphere = false;
    bool changedSinceStep = false;

    // The body holds a bare pointer to this shape, so a replacement must be handed to the body at
    // once.
    std::unique_ptr<btConvexInternalShape> shape;
    btCollisionObject body;
    // Null while the collider is out of the tree.
    btDbvtNode* leaf = nullptr;
    /// Those with which it has had its enter event and still overlaps.
    std::vector<Handle<Collider>> overlapping;
    /// For a body's collider: what it ran into in the last step.
    std::vector<Handle<Collider>> pressing;

    // Updates the fields that distanceAlong() reads together with the Bullet body that the pair
    // test reads; the two must not drift apart.
    void place(Vec3 newCenter, Quat newRotation, Vec3 newHalfExtents, bool sphere)
    {
        newHalfExtents = glm::max(newHalfExtents, Vec3(c_thinnestHalfExtent));
        // A mere move keeps the Bullet shape. The clamp comes before this comparison, or a flat
        // shape would look resized each time.
        if (!shape || newHalfExtents != halfExtents) {
            if (sphere) {
                shape = std::make_unique<btSphereShape>(newHalfExtents.x);
            } else {
                shape = std::make_unique<btBoxShape>(toBullet(newHalfExtents));
                // Bullet counts the margin as part of the box, so it must not exceed the thinnest
                // half extent.
                shape->setMargin(c_thinnestHalfExtent);
            }
            body.setCollisionShape(shape.get());
        }
        center = newCenter;
        rotation = newRotation;
        halfExtents = newHalfExtents;
        isSphere = sphere;
        body.setWorldTransform(btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, toBullet(center)));
    }

    btDbvtVolume bounds() const
    {
        btVector3 low;
        btVector3 high;
        shape->getAabb(body.getWorldTransform(), low, high);
        return btDbvtVolume::FromMM(low, high);
    }

    /// Solved exactly: Bullet's own iterative cast is too coarse on a surface as large as the whole board.
    std::optional<float> distanceAlong(const Ray& ray) const
    {
        // In the shape's own space the box is axis-aligned and centred on zero. Rotation keeps
        // lengths, so a distance found there holds in the world too.
        const Vec3 origin = inverseOf(rotation) * (ray.origin - center);
        const Vec3 direction = inverseOf(rotation) * ray.direction;
        if (isSphere) {
            const float nearest = -dot(origin, direction);
            // Still squared here; negative means that the line misses the sphere. With radius 0.5
            // and a start 3 units before the centre, nearest is 3, this is 0.25 and the ray enters
            // at 3 - 0.5 = 2.5. That needs a direction of length 1.
            const float halfChord = halfExtents.x * halfExtents.x - (dot(origin, origin) - nearest * nearest);
            const float enter = halfChord < 0 ? -1 : nearest - std::sqrt(halfChord);
            return enter < 0 ? std::nullopt : std::optional(enter);
        }
        // Each axis gives the stretch of the ray between two opposite faces, and the box is where
        // the three stretches overlap. With a half extent of 0.5 and a start at -3 heading
        // straight in, low is 2.5 and high is 3.5.
        float enter = -c_unlimitedReach;
        float leave = c_unlimitedReach;
        for (int axis = 0; axis < 3; ++axis) {
            // A parallel ray would divide by zero. It lies between these two faces all along or
            // not at all.
            if (direction[axis] == 0) {
                if (std::abs(origin[axis]) > halfExtents[axis])
                    return {};
                continue;
            }
            const float low = (-halfExtents[axis] - origin[axis]) / direction[axis];
            const float high = (halfExtents[axis] - origin[axis]) / direction[axis];
            enter = std::max(enter, std::min(low, high));
            leave = std::min(leave, std::max(low, high));
        }
        // A negative entry means that the ray starts inside the box or has it behind, and both
        // count as a miss.
        return enter < 0 || enter > leave ? std::nullopt : std::optional(enter);
    }
};

struct Physics::Space {
    struct Overlap {
        PhysicsProxy* other = nullptr;
        Penetration penetration;
    };

    /// Only pairs of shapes go through the world; a pool for its usual thousands of contacts would be wasted.
    static btDefaultCollisionConstructionInfo smallPools()
    {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = 8;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 8;
        return info;
    }

    // Tests this one pair without adding either to the world, and keeps the deepest contact point.
    Penetration penetration(PhysicsProxy& first, PhysicsProxy& second)
    {
        struct Deepest final : btCollisionWorld::ContactResultCallback {
            btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                const btCollisionObjectWrapper*, int, int) override
            {
                // Bullet may hand over the pair swapped. Its normal points from B to A, so it is
                // turned round when the first shape is B.
                const float side = a->getCollisionObject() == first ? 1.0f : -1.0f;
                if (-point.getDistance() > result.depth)
                    result = {-point.getDistance(), fromBullet(point.m_normalWorldOnB) * side};
                return 0;
            }
            const btCollisionObject* first = nullptr;
            Penetration result;
        } deepest;
        deepest.first = &first.body;
        narrowPhase.contactPairTest(&first.body, &second.body, deepest);
        return deepest.result;
    }

    /// What really overlaps the proxy among the layers and passes the filter, oldest first.
    template<class Filter> std::vector<Overlap> overlaps(PhysicsProxy& proxy, LayerMask layers, Filter accepts)
    {
        std::vector<Overlap> found;
        if (layers == 0)
            return found;
        LeafVisitor visitor([&](PhysicsProxy& other) {
            if (&other == &proxy || !(other.layer & layers) || !accepts(*other.collider))
                return;
            if (const Penetration depth = penetration(proxy, other); depth.depth > 0)
                found.push_back({&other, depth});
        });
        tree.collideTV(tree.m_root, proxy.bounds(), visitor);
        // The order of a tree walk depends on how the tree was built. Sorting makes it repeatable,
        // which matters in slide(), where each push builds on the ones before.
        std::ranges::sort(found, {}, [](const Overlap& overlap) { return overlap.other->age; });
        return found;
    }

    btDbvt tree;
    btAlignedObjectArray<const btDbvtNode*> rayStack;
    btDefaultCollisionConfiguration configuration {smallPools()};
    btCollisionDispatcher dispatcher {&configuration};
    btDbvtBroadphase unusedBroadphase;
    btCollisionWorld narrowPhase {&dispatcher, &unusedBroadphase, &configuration};
};

// Here because only this file knows what a proxy is.
Collider::Collider() = default;
Collider::~Collider() = default;

// Fills m_meets both ways, so a pair needs listing only once: layer 3 naming layer 5 sets bit 5 in
// m_meets[3] and bit 3 in m_meets[5].
Physics::Physics(Assets& assets)
    : m_space(std::make_unique<Space>())
{
    for (const Data& row : assets.settings()["contacts"].entries()) {
        const int layer = assets.layerNamed(Data::word(row.key()).locateAt(row));
        for (const Data& name : row.items()) {
            const int other = assets.layerNamed(name);
            m_meets[static_cast<size_t>(layer)] |= 1u << other;
            m_meets[static_cast<size_t>(other)] |= 1u << layer;
        }
    }
}

Physics::~Physics() = default;

void Physics::sync()
{
    for (const Handle<Collider>& collider : m_awaitingSync) {
        // The flag is cleared before the live check, so that it does not stay set on a collider
        // that has just left the list.
        if (collider && std::exchange(collider->m_awaitsSync, false) && collider->isLive())
            sync(*collider);
    }
    m_awaitingSync.clear();
}

// Makes the proxy on first use. After remove() the same proxy goes back into the tree with its old
// age.
void Physics::sync(Collider& collider)
{
    if (!collider.m_proxy) {
        collider.m_proxy = std::make_unique<PhysicsProxy>();
        collider.m_proxy->collider = &collider;
        collider.m_proxy->age = ++m_proxiesMade;
    }
    PhysicsProxy& proxy = *collider.m_proxy;
    const Object& object = collider.object();
    const Collider::Shape shape = collider.shape();
    proxy.layer = 1u << object.layer();
    proxy.place(
        transformPoint(object.matrix(), collider.m_center), object.rotation(), shape.halfExtents, shape.isSphere);

    btDbvtVolume bounds = proxy.bounds();
    if (proxy.leaf)
        m_space->tree.update(proxy.leaf, bounds);
    else
        proxy.leaf = m_space->tree.insert(bounds, &proxy);
    // Keeps a collider that moves several times between steps from being listed twice.
    if (!std::exchange(proxy.changedSinceStep, true))
        m_changedSinceStep.emplace_back(collider);
}

// Takes the collider out of the tree but keeps its proxy; a second call finds no leaf and does
// nothing. Emptying the overlap lists on both sides lets a collider that returns enter its
// neighbours anew.
void Physics::remove(Collider& collider)
{
    if (!collider.m_proxy || !collider.m_proxy->leaf)
        return;
    PhysicsProxy& proxy = *collider.m_proxy;
    m_space->tree.remove(std::exchange(proxy.leaf, nullptr));
    for (const Handle<Collider>& other : std::exchange(proxy.overlapping, {})) {
        if (other)
            std::erase(other->m_proxy->overlapping, Handle(collider));
    }
    proxy.pressing.clear();
}

// Visits the hits in tree order, so callers must pick or sort. The visitor must not cast another
// ray, because rayStack is shared.
void Physics::forEachRayHit(
    const Ray& ray, float reach, LayerMask layers, const std::function<void(const RayHit&, uint64_t)>& visit)
{
    if (ray.direction == c_zero)
        return;
    sync();
    LeafVisitor visitor([&](const PhysicsProxy& proxy) {
        const std::optional<float> along = proxy.layer & layers ? proxy.distanceAlong(ray) : std::nullopt;
        if (along && *along <= reach)
            visit({proxy.collider, ray.at(*along), *along}, proxy.age);
    });

    btVector3 inverse;
    unsigned signs[3];
    for (int axis = 0; axis < 3; ++axis) {
        inverse[axis] = ray.direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / ray.direction[axis];
        signs[axis] = inverse[axis] < 0;
    }
    // Widens the bounds during the walk, so that rounding does not drop a thin shape before
    // distanceAlong() decides.
    const btVector3 slack(c_thinnestHalfExtent, c_thinnestHalfExtent, c_thinnestHalfExtent);
    m_space->tree.rayTestInternal(m_space->tree.m_root, toBullet(ray.origin), toBullet(ray.at(reach)), inverse, signs,
        reach, -slack, slack, m_space->rayStack, visitor);
}

std::optional<RayHit> Physics::castRay(Vec3 origin, Vec3 direction, float reach, LayerMask layers)
{
    struct {
        std::optional<RayHit> hit;
        uint64_t age = 0;
    } nearest;
    forEachRayHit({origin, normalized(direction)}, reach, layers, [&nearest](const RayHit& hit, uint64_t age) {
        // Distance is compared first, then age: of two hits at 4.0 with ages 2 and 7, the one with
        // age 2 wins.
        if (!nearest.hit || std::pair(hit.distance, age) < std::pair(nearest.hit->distance, nearest.age))
            nearest = {hit, age};
    });
    return nearest.hit;
}

std::vector<RayHit> Physics::castRayAll(Vec3 origin, Vec3 direction, float reach, LayerMask layers)
{
    std::vector<RayHit> hits;
    forEachRayHit(
        {origin, normalized(direction)}, reach, layers, [&](const RayHit& hit, uint64_t) { hits.push_back(hit); });
    std::ranges::sort(hits, {}, [](const RayHit& hit) { return std::pair(hit.distance, hit.collider->m_proxy->age); });
    return hits;
}

std::vector<Handle<Collider>> Physics::overlapSphere(Vec3 center, float radius, LayerMask layers)
{
    sync();
    // This proxy never enters the tree and has no collider; overlaps() needs only its placement.
    // place() raises a radius of 0 to the thinnest extent.
    PhysicsProxy sphere;
    sphere.place(center, c_unrotated, Vec3(radius), true);
    std::vector<Handle<Collider>> found;
    for (const Space::Overlap& overlap : m_space->overlaps(sphere, layers, [](const Collider&) { return true; }))
        found.emplace_back(overlap.other->collider);
    return found;
}

void Physics::slide(
    Object& object, Vec3 motion, bool inSmallSteps, const std::function<void(Collider&, Vec3)>& onBlocked)
{
    Collider* collider = object.get<Collider>().get();
    // Without a live, solid collider nothing can block the object, so it takes the whole motion at
    // once.
    if (!collider || !collider->isLive() || collider->isTrigger()) {
        object.setPosition(object.position() + motion);
        return;
    }

    const float wanted = inSmallSteps ? std::ceil(length(motion) / c_smallStep) : 1;
    // At least one step is taken, so even a zero motion pushes the object out of what it overlaps.
    const int steps = static_cast<int>(std::clamp<float>(wanted, 1, c_maxStepsPerMove));
    const auto isObstacle = [&](const Collider& other) { return !other.isTrigger() && &other.object() != &object; };
    Vec3 step = motion / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) {
        object.setPosition(object.position() + step);
        sync();
        Vec3 push = c_zero;
        const LayerMask meets = m_meets[static_cast<size_t>(object.layer())];
        for (const auto& [other, penetration] : m_space->overlaps(*collider->m_proxy, meets, isObstacle)) {
            const Vec3 normal = normalized(flat(penetration.normal));
            // Adds only what earlier pushes leave uncovered along this normal. Two wall pieces in
            // line, each 0.02 deep, push by 0.02 and then by 0, not by 0.04 in all.
            push += normal * std::max(penetration.depth - dot(push, normal), 0.0f);
            // Takes the part heading into the obstacle out of the remaining steps, so that the
            // object slides along it.
            step -= normal * std::min(dot(step, normal), 0.0f);
            onBlocked(*other->collider, normal);
        }
        if (push != c_zero)
            object.setPosition(object.position() + push);
    }
}

void Physics::moveBody(Body& body, std::vector<Contact>& contacts)
{
    // Dividing slows the body without turning it round, however large a positive drag is.
    body.velocity /= 1 + body.drag * c_physicsStep;
    const Handle<Collider> own = body.object().get<Collider>();
    std::vector<Handle<Collider>> pressing;
    slide(body.object(), body.velocity * c_physicsStep, body.continuous, [&](Collider& other, Vec3 normal) {
        // Heading in at 4 with a bounciness of 0.5, the body gets 4 * 1.5 = 6 along the normal and
        // leaves at 2. Once it heads out the minimum is 0, so a later small step does not bounce
        // it again.
        body.velocity -= normal * (std::min(dot(body.velocity, normal), 0.0f) * (1 + body.m_bounciness));
        if (std::ranges::count(pressing, Handle(other)) != 0)
            return;
        pressing.emplace_back(other);
        // A contact begins only if the body was not already pressing on this collider in its last
        // move.
        if (std::ranges::count(own->m_proxy->pressing, Handle(other)) == 0)
            contacts.push_back({own, other});
    });
    if (own && own->m_proxy)
        own->m_proxy->pressing = std::move(pressing);
}

// Keeps the overlap lists of both colliders mirrored. Entering a new overlap on the other side too
// prevents a second contact when that collider is also among the changed ones.
void Physics::findTriggerContacts(Collider& collider, std::vector<Contact>& contacts)
{
    PhysicsProxy& proxy = *collider.m_proxy;
    const auto makesEvents = [&](const Collider& other) {
        return (collider.isTrigger() || other.isTrigger()) && &other.object() != &collider.object();
    };
    std::vector<Handle<Collider>> now;
    const LayerMask meets = m_meets[static_cast<size_t>(collider.object().layer())];
    for (const Space::Overlap& overlap : m_space->overlaps(proxy, meets, makesEvents)) {
        now.emplace_back(overlap.other->collider);
        // Taking out those that still overlap leaves in the old list just the ones that have been
        // left.
        if (std::erase(proxy.overlapping, now.back()) == 0) {
            overlap.other->overlapping.emplace_back(collider);
            contacts.push_back({collider, now.back()});
        }
    }
    for (const Handle<Collider>& left : std::exchange(proxy.overlapping, std::move(now))) {
        if (left)
            std::erase(left->m_proxy->overlapping, Handle(collider));
    }
}

void Physics::step()
{
    std::vector<Contact> contacts;
    std::erase(m_bodies, nullptr);
    for (const Handle<Body>& body : m_bodies) {
        if (body->isLive() && !body->kinematic && body->velocity != c_zero)
            moveBody(*body, contacts);
    }
    // Contacts below this index are solid collisions; those from it on are trigger entries.
    const size_t collisions = contacts.size();

    // slide() may push a body out after its own last sync, so the proxies can be behind here.
    sync();
    for (const Handle<Collider>& collider : m_changedSinceStep) {
        if (!collider)
            continue;
        // Cleared even for a collider that is not live, or sync() would not list it again.
        collider->m_proxy->changedSinceStep = false;
        if (collider->isLive())
            findTriggerContacts(*collider, contacts);
    }
    m_changedSinceStep.clear();

    for (size_t i = 0; i < contacts.size(); ++i) {
        Collider* first = contacts[i].first.get();
        Collider* second = contacts[i].second.get();
        // A pair is dropped if either side has gone or stopped being live by the time its turn
        // comes.
        if (!first || !second || !first->isLive() || !second->isLive())
            continue;
        world().deliverContact(first->object(), *second, i >= collisions);
        world().deliverContact(second->object(), *first, i >= collisions);
    }
}

}
