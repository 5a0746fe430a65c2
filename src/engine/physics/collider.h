#pragma once

#include <memory>

#include "engine/render/geometry/bounds.h"
#include "engine/scene/object.h"

namespace wt {

namespace detail {
struct PhysicsProxy;
}

/// A shape that blocks capsules and rays or, as a trigger, reports what overlaps it. It follows its object's pose and
/// scale. A trigger meets other triggers and character capsules; both sides hear of it.
/// Switching one off raises no leave event, and switching it on inside another raises a fresh enter.
class Collider : public Component {
public:
    enum class Shape { Box, Sphere, Capsule };

    ~Collider() override;

    bool IsTrigger() const { return isTrigger_; }
    Collider& SetTrigger(bool trigger = true);
    Vec3 Center() const { return center_; }
    Collider& SetCenter(Vec3 center);
    bool CompareTag(std::string_view tag) const { return Owner().tag == tag; }
    Bounds WorldBounds() const;

protected:
    Collider(Shape shape, Vec3 size, Vec3 center);
    void Resize(Vec3 size);
    void OnEnable() override;
    void OnDisable() override;

    Vec3 size_;  ///< Of the box around it, before scaling.

private:
    friend struct detail::PhysicsProxy;
    friend class PhysicsWorld;

    void OnPoseChanged() override { MarkChanged(); }
    void MarkChanged();

    Shape shape_;
    Vec3 center_;
    bool isTrigger_ = false;
    std::unique_ptr<detail::PhysicsProxy> proxy_;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = kOne, Vec3 center = kZero) : Collider(Shape::Box, size, center) {}

    Vec3 Size() const { return size_; }
    void SetSize(Vec3 size) { Resize(size); }
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = kZero)
        : Collider(Shape::Sphere, Vec3(2 * radius), center) {}

    float Radius() const { return size_.x / 2; }
    void SetRadius(float radius) { Resize(Vec3(2 * radius)); }
};

/// Along its object's y axis.
class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = kZero)
        : Collider(Shape::Capsule, {2 * radius, height, 2 * radius}, center) {}

    float Radius() const { return size_.x / 2; }
    float Height() const { return size_.y; }
    void SetSize(float radius, float height) { Resize({2 * radius, height, 2 * radius}); }
};

/// Makes its object hear the trigger events of every collider below it.
class TriggerRoot : public Component {};

}  // namespace wt
