#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/physics/internal/volume.h"
#include "engine/physics/physics.h"

struct btDbvt;
struct btDbvtNode;

namespace wt {

class DebrisSimulation;

/// What the world knows of a collider that is switched on.
struct detail::PhysicsProxy {
    explicit PhysicsProxy(Collider& owner);
    static Volume VolumeOf(const Collider& collider);

    Collider& collider;
    Volume volume;
    btDbvtNode* leaf = nullptr;
    std::uint64_t serial = 0;  ///< Rises in the order of switching on; keeps results in a repeatable order.
    bool isCharacter;
    bool stale = false;      ///< `volume` is out of date.
    bool disturbed = false;  ///< Its overlaps are.
};

/// Keeps the colliders in a bounding tree, and raises trigger events after each fixed step.
class PhysicsWorld {
public:
    using Proxy = detail::PhysicsProxy;

    PhysicsWorld();
    ~PhysicsWorld();

    void MarkChanged(Proxy& proxy);
    void Remove(Proxy& proxy);
    /// Those whose bounds reach into that box.
    std::vector<Proxy*> Near(Vec3 center, Vec3 reach);

    void AddBody(RigidBody& body);
    void RemoveBody(RigidBody& body);

    bool LayersMeet(int a, int b) const { return !(ignoredLayers_.at(a) & Physics::MaskOf(b)); }
    void SetLayersMeet(int a, int b, bool meet);

private:
    struct Pair {
        Proxy* first;
        Proxy* second;

        bool operator==(const Pair&) const = default;
    };

    void Refresh();
    void Step();
    bool Meet(const Proxy& a, const Proxy& b) const;
    void RaiseTriggerEvents();

    std::unique_ptr<btDbvt> tree_;
    std::unique_ptr<DebrisSimulation> debris_;
    std::vector<Proxy*> stale_;
    std::vector<Proxy*> disturbed_;
    std::vector<Pair> pairs_;
    std::array<Physics::LayerMask, 32> ignoredLayers_{};
    std::uint64_t lastSerial_ = 0;
};

}  // namespace wt
