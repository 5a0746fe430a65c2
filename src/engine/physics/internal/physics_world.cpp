/*
 * Finds colliders through a Bullet bounding tree and turns overlaps into enter, stay and exit
 * events. A change only puts a proxy on two lists: the stale one is worked off by the next query
 * or step, which brings volumes and leaves up to date, and the disturbed one by the next step,
 * which tests overlaps again. Pairs that overlap are remembered from step to step, so undisturbed
 * ones need no new test.
 */
#include "engine/physics/internal/physics_world.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>

#include "engine/core/run/runtime.h"
#include "engine/physics/internal/bullet_math.h"
#include "engine/physics/internal/debris_simulation.h"

namespace wt {
namespace {

using detail::ToBullet;
using Send = void (Object::*)(Collider&);

/// Leaves are this much larger than their colliders, so that small moves leave the tree alone.
constexpr float kLeafMargin = 0.15f;

// Holds Refs and not proxies, since a handler may destroy a collider before its event is
// delivered.
struct Event {
    Send send;
    Ref<Collider> first;
    Ref<Collider> second;
};

void Deliver(Send send, Collider& mine, Collider& other) {
    // Asked again for each side, as the handlers of the first side may have switched this one off.
    if (!mine.IsActiveAndEnabled()) return;
    Object& object = mine.Owner();
    const auto* root = object.FindInParents<TriggerRoot>();
    (object.*send)(other);
    // The search may find a root on the object itself, which must not hear the event twice.
    if (root && &root->Owner() != &object) (root->Owner().*send)(other);
}

}  // namespace

detail::PhysicsProxy::PhysicsProxy(Collider& owner)
    : collider(owner), isCharacter(dynamic_cast<CharacterController*>(&owner) != nullptr) {}

// Sizes are made positive, so mirrored scales work. An unscaled capsule of radius 0.2 and height
// 0.9 gets an axis half of 0.45 - 0.2 = 0.25; one lower than it is wide becomes a sphere.
detail::Volume detail::PhysicsProxy::VolumeOf(const Collider& collider) {
    const Object& object = collider.Owner();
    const Vec3 half = glm::abs(collider.size_ * object.WorldScale()) / 2.0f;
    Volume volume{object.ToWorld(collider.center_), object.Rotation()};
    if (collider.shape_ == Collider::Shape::Box) {
        volume.half = half;
        volume.isBox = true;
    } else if (collider.shape_ == Collider::Shape::Sphere) {
        volume.radius = std::max({half.x, half.y, half.z});
    } else {
        volume.radius = std::max(half.x, half.z);
        volume.half.y = std::max(half.y - volume.radius, 0.0f);
        // Characters stay upright however their object is turned.
        if (collider.proxy_ && collider.proxy_->isCharacter) volume.rotation = kNoRotation;
    }
    return volume;
}

PhysicsWorld::PhysicsWorld() : tree_(std::make_unique<btDbvt>()) {
    Runtime::On(Phase::Physics).Connect([this] { Step(); });
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::MarkChanged(Proxy& proxy) {
    if (proxy.serial == 0) proxy.serial = ++lastSerial_;
    // The flags keep a proxy from being listed twice, however often it changes before the lists
    // are worked off.
    if (!std::exchange(proxy.stale, true)) stale_.push_back(&proxy);
    if (!std::exchange(proxy.disturbed, true)) disturbed_.push_back(&proxy);
}

void PhysicsWorld::Remove(Proxy& proxy) {
    if (proxy.leaf) tree_->remove(proxy.leaf);
    if (proxy.stale) std::erase(stale_, &proxy);
    if (proxy.disturbed) std::erase(disturbed_, &proxy);
    // The pairs go without an event, which is why switching off raises no leave.
    std::erase_if(pairs_, [&](const Pair& pair) { return pair.first == &proxy || pair.second == &proxy; });
}

void PhysicsWorld::Refresh() {
    for (Proxy* proxy : stale_) {
        proxy->stale = false;
        proxy->volume = Proxy::VolumeOf(proxy->collider);
        auto bounds = btDbvtVolume::FromCE(ToBullet(proxy->volume.center), ToBullet(proxy->volume.Reach()));
        if (proxy->leaf) {
            // The tree leaves a leaf alone while the new bounds still fit in it, and otherwise
            // enlarges them by the margin.
            tree_->update(proxy->leaf, bounds, kLeafMargin);
        } else {
            proxy->leaf = tree_->insert(bounds, proxy);
        }
    }
    stale_.clear();
}

// Finds candidates by their leaves, which may be larger than the colliders, so callers test the
// exact shapes themselves.
std::vector<PhysicsWorld::Proxy*> PhysicsWorld::Near(Vec3 center, Vec3 reach) {
    struct Gather : btDbvt::ICollide {
        using ICollide::Process;
        void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<Proxy*>(leaf->data)); }
        std::vector<Proxy*> found;
    } gather;

    Refresh();
    tree_->collideTV(tree_->m_root, btDbvtVolume::FromCE(ToBullet(center), ToBullet(reach)), gather);
    // The tree's own order depends on its history; serials make the result repeatable.
    std::ranges::sort(gather.found, {}, &Proxy::serial);
    // A member of a local is not moved by a plain return, and the list would be copied.
    return std::move(gather.found);
}

void PhysicsWorld::AddBody(RigidBody& body) {
    if (!debris_) debris_ = std::make_unique<DebrisSimulation>(*this);
    debris_->Add(body);
}

void PhysicsWorld::RemoveBody(RigidBody& body) {
    debris_->Remove(body);
}

void PhysicsWorld::SetLayersMeet(int a, int b, bool meet) {
    // LayersMeet reads only one row, so both are written: for layers 3 and 5, bit 5 of row 3 and
    // bit 3 of row 5. A layer outside 0 to 31 makes at() throw.
    for (const auto& [layer, other] : {std::pair(a, b), std::pair(b, a)}) {
        ignoredLayers_.at(layer) =
            (ignoredLayers_.at(layer) & ~Physics::MaskOf(other)) | (meet ? 0 : Physics::MaskOf(other));
    }
}

void PhysicsWorld::Step() {
    // Debris moves first, so that this step's events already see its new place.
    if (debris_) debris_->Step();
    Refresh();
    tree_->optimizeIncremental(1);
    RaiseTriggerEvents();
}

// Compares the stored volumes, so they must have been refreshed before.
bool PhysicsWorld::Meet(const Proxy& a, const Proxy& b) const {
    const auto senses = [](const Proxy& trigger, const Proxy& other) {
        return trigger.collider.IsTrigger() && (other.collider.IsTrigger() || other.isCharacter);
    };
    const Object& objectA = a.collider.Owner();
    const Object& objectB = b.collider.Owner();
    return (senses(a, b) || senses(b, a)) && &objectA != &objectB && LayersMeet(objectA.layer, objectB.layer) &&
           detail::Overlap(a.volume, b.volume);
}

// Events are gathered first and delivered afterwards, since a handler may switch any collider on or off.
void PhysicsWorld::RaiseTriggerEvents() {
    std::vector<Event> events;
    const auto note = [&](Send send, const Pair& pair) {
        events.push_back({send, pair.first->collider, pair.second->collider});
    };
    // Known pairs come first: the disturbed flags are still set here, and pairs found below get an
    // enter without a stay in the same step.
    std::erase_if(pairs_, [&](const Pair& pair) {
        const bool parted = (pair.first->disturbed || pair.second->disturbed) && !Meet(*pair.first, *pair.second);
        note(parted ? &Object::SendTriggerExit : &Object::SendTriggerStay, pair);
        return parted;
    });
    for (Proxy* proxy : std::exchange(disturbed_, {})) {
        proxy->disturbed = false;
        if (!proxy->isCharacter && !proxy->collider.IsTrigger()) continue;
        for (Proxy* other : Near(proxy->volume.center, proxy->volume.Reach())) {
            // Ordered by serial, so the same two proxies give an equal pair from whichever side
            // they are found. When both are disturbed, the second find is thus recognised.
            const Pair pair = proxy->serial < other->serial ? Pair{proxy, other} : Pair{other, proxy};
            if (!Meet(*proxy, *other) || std::ranges::count(pairs_, pair) > 0) continue;
            pairs_.push_back(pair);
            note(&Object::SendTriggerEnter, pair);
        }
    }
    for (const auto& [send, first, second] : events) {
        if (!first || !second || !first->IsActiveAndEnabled() || !second->IsActiveAndEnabled()) continue;
        Deliver(send, *first, *second);
        Deliver(send, *second, *first);
    }
}

}  // namespace wt
