#pragma once

#include <memory>
#include <vector>

#include "engine/physics/rigid_body.h"

namespace wt {

class PhysicsWorld;

/// Moves the rigid bodies. It is handed only the solids near them, so it costs nothing while there is no debris.
class DebrisSimulation {
public:
    explicit DebrisSimulation(PhysicsWorld& world);
    ~DebrisSimulation();

    void Add(RigidBody& body) { bodies_.push_back(&body); }
    void Remove(RigidBody& body) { std::erase(bodies_, &body); }
    void Step();

private:
    struct Dynamics;

    PhysicsWorld& world_;
    std::unique_ptr<Dynamics> dynamics_;
    std::vector<RigidBody*> bodies_;
};

}  // namespace wt
