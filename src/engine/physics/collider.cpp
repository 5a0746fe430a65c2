/*
 * Ties a collider to the physics world: while enabled it owns a proxy that the world refers to,
 * and changes of shape or pose are reported through it.
 */
#include "engine/physics/collider.h"

#include "engine/core/run/runtime.h"
#include "engine/physics/internal/physics_world.h"

namespace wt {

Collider::Collider(Shape shape, Vec3 size, Vec3 center) : size_(size), shape_(shape), center_(center) {}

Collider::~Collider() = default;

Collider& Collider::SetTrigger(bool trigger) {
    isTrigger_ = trigger;
    MarkChanged();
    return *this;
}

Collider& Collider::SetCenter(Vec3 center) {
    center_ = center;
    MarkChanged();
    return *this;
}

void Collider::Resize(Vec3 size) {
    size_ = size;
    MarkChanged();
}

// Worked out from the present pose, so it also holds while the collider is switched off.
Bounds Collider::WorldBounds() const {
    const detail::Volume volume = detail::PhysicsProxy::VolumeOf(*this);
    return {volume.center - volume.Reach(), volume.center + volume.Reach()};
}

void Collider::OnEnable() {
    proxy_ = std::make_unique<detail::PhysicsProxy>(*this);
    MarkChanged();
}

void Collider::OnDisable() {
    // The world keeps plain pointers to the proxy, so it must forget them before the proxy is
    // freed.
    Runtime::Get<PhysicsWorld>().Remove(*proxy_);
    proxy_.reset();
}

void Collider::MarkChanged() {
    if (proxy_) Runtime::Get<PhysicsWorld>().MarkChanged(*proxy_);
}

}  // namespace wt
