/*
 * Simulates rigid bodies in a Bullet world that is filled and emptied again within each step. Step
 * copies the bodies and the scenery near them into Bullet, advances it by one fixed step and
 * writes pose, velocity and spin back. Between steps the state lives in the RigidBody components
 * and their objects, so changes made there take effect at the next step.
 */
#include "engine/physics/internal/debris_simulation.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/run/time.h"
#include "engine/physics/internal/bullet_math.h"
#include "engine/physics/internal/physics_world.h"
#include "engine/physics/smooth_motion.h"

namespace wt {
namespace {

using detail::FromBullet;
using detail::ToBullet;
using detail::Volume;

std::unique_ptr<btCollisionShape> ShapeOf(const Volume& volume) {
    if (volume.isBox) return std::make_unique<btBoxShape>(ToBullet(volume.half));
    // Bullet's capsule height runs between the centres of its caps, which is the length of the
    // axis. A sphere has an axis of length zero.
    return std::make_unique<btCapsuleShape>(volume.radius, 2 * volume.half.y);
}

}  // namespace

struct DebrisSimulation::Dynamics {
    // The body points to its shape. Members are destroyed in reverse order, so the body goes
    // first.
    struct Piece {
        std::unique_ptr<btCollisionShape> shape;
        std::unique_ptr<btRigidBody> body;
    };

    Dynamics() { world.setGravity({0, -9.81f, 0}); }

    btRigidBody& Add(const Volume& volume, float mass, float bounciness) {
        auto shape = ShapeOf(volume);
        btVector3 inertia(0, 0, 0);
        // Mass 0 makes a static body in Bullet, which needs no inertia.
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.get(), inertia);
        info.m_startWorldTransform = ToBullet(volume.center, volume.rotation);
        info.m_restitution = bounciness;
        // The body lives on the heap, so the returned reference survives growth of the list.
        btRigidBody& body = *pieces.emplace_back(std::move(shape), std::make_unique<btRigidBody>(info)).body;
        // Pieces meet the scenery, and not each other.
        world.addRigidBody(&body, mass > 0 ? 1 : 2, mass > 0 ? 2 : 1);
        return body;
    }

    void Clear() {
        // Bullet holds plain pointers to the bodies, so they leave its world before they are
        // freed.
        for (const Piece& piece : pieces) world.removeRigidBody(piece.body.get());
        pieces.clear();
    }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<Piece> pieces;
};

DebrisSimulation::DebrisSimulation(PhysicsWorld& world) : world_(world), dynamics_(std::make_unique<Dynamics>()) {}

DebrisSimulation::~DebrisSimulation() = default;

void DebrisSimulation::Step() {
    if (bodies_.empty()) return;
    std::vector<btRigidBody*> moving;
    std::vector<const detail::PhysicsProxy*> scenery;
    for (const RigidBody* body : bodies_) {
        const Volume volume = detail::PhysicsProxy::VolumeOf(body->Owner().Get<Collider>());
        btRigidBody& piece = *moving.emplace_back(&dynamics_->Add(volume, body->mass, body->bounciness));
        piece.setLinearVelocity(ToBullet(body->velocity));
        piece.setAngularVelocity(ToBullet(body->spin));
        // The search is widened by the distance the body can cover in this step at its present
        // velocity.
        for (const auto* near :
             world_.Near(volume.center, volume.Reach() + glm::abs(body->velocity) * Time::kFixedDelta)) {
            const Object& object = near->collider.Owner();
            if (near->collider.IsTrigger() || near->isCharacter || object.TryGet<RigidBody>()) continue;
            // Scenery near several bodies is added once; a second copy would double its contacts.
            if (!world_.LayersMeet(object.layer, body->Owner().layer) || std::ranges::count(scenery, near) > 0)
                continue;
            // Bullet multiplies the restitution of both sides, so 1 here leaves the body's own
            // bounciness in force: 0.3 * 1 = 0.3.
            dynamics_->Add(scenery.emplace_back(near)->volume, 0, 1);
        }
    }
    // With no substeps allowed, Bullet advances by exactly the given time in one go.
    dynamics_->world.stepSimulation(Time::kFixedDelta, 0);

    // The first loop added one piece for each body in order, so the indices match.
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        Object& object = bodies_[i]->Owner();
        object.GetOrAdd<SmoothMotion>().NoteStepBegins();
        object.SetRotation(FromBullet(moving[i]->getOrientation()));
        // The body's position is the collider's centre, not the object's origin. The rotation is
        // set first because ToWorld depends on it. If that centre is now at height 0.5 and the
        // body ended at 0.4, the object moves down by 0.1.
        object.Translate(FromBullet(moving[i]->getCenterOfMassPosition()) -
                         object.ToWorld(object.Get<Collider>().Center()));
        bodies_[i]->velocity = FromBullet(moving[i]->getLinearVelocity());
        bodies_[i]->spin = FromBullet(moving[i]->getAngularVelocity());
    }
    dynamics_->Clear();
}

}  // namespace wt
