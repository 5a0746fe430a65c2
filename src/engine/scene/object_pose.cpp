/*
 * Stores the pose as local position, rotation and scale, and derives the world matrix and rotation
 * from them on demand. A setter that changes a local value marks the whole subtree stale; the next
 * world read recomputes from the topmost stale ancestor down. World setters convert into the
 * parent's space, then go through the local ones.
 */
#include "engine/scene/object.h"

namespace wt {

Vec3 Object::LocalEuler() const {
    return hasEuler_ ? localEuler_ : ToEuler(localRotation_);
}

void Object::SetLocalPosition(Vec3 position) {
    if (position == localPosition_) return;
    localPosition_ = position;
    InvalidatePose();
}

void Object::SetLocalRotation(Quat rotation) {
    if (rotation == localRotation_) return;
    localRotation_ = rotation;
    hasEuler_ = false;
    InvalidatePose();
}

void Object::SetLocalEuler(Vec3 degrees) {
    SetLocalRotation(Euler(degrees));
    // Stored after SetLocalRotation, which clears hasEuler_ on a change. So 370 degrees reads back
    // as 370, not 10.
    localEuler_ = degrees;
    hasEuler_ = true;
}

void Object::SetLocalScale(Vec3 scale) {
    if (scale == localScale_) return;
    localScale_ = scale;
    InvalidatePose();
}

void Object::SetLocalPose(Vec3 position, Quat rotation, Vec3 scale) {
    SetLocalPosition(position);
    SetLocalRotation(rotation);
    SetLocalScale(scale);
}

Quat Object::Rotation() const {
    WorldMatrix();
    return worldRotation_;
}

Vec3 Object::WorldScale() const {
    return parent_ ? parent_->WorldScale() * localScale_ : localScale_;
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->ToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
    SetLocalRotation(glm::normalize(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation));
}

void Object::Rotate(Vec3 degrees) {
    SetLocalRotation(glm::normalize(localRotation_ * Euler(degrees)));
}

const Mat4& Object::WorldMatrix() const {
    if (poseStale_) {
        const Mat4 local = Compose(localPosition_, localRotation_, localScale_);
        worldMatrix_ = parent_ ? parent_->WorldMatrix() * local : local;
        // The WorldMatrix() call above has just refreshed the parent, so its worldRotation_ can be
        // read directly.
        worldRotation_ = parent_ ? parent_->worldRotation_ * localRotation_ : localRotation_;
        poseStale_ = false;
    }
    return worldMatrix_;
}

Vec3 Object::ToWorld(Vec3 localPoint) const {
    return WorldMatrix() * Vec4(localPoint, 1);
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = parent_ ? parent_->ToLocal(worldPoint) : worldPoint;
    const Vec3 scaled = glm::conjugate(localRotation_) * (inParent - localPosition_);
    // Dividing by a zero scale gives infinity or NaN, and the boolean mix selects 0 there: (4, 3,
    // 5) over scale (2, 0, 1) gives (2, 0, 5).
    return glm::mix(scaled / localScale_, kZero, glm::equal(localScale_, kZero));
}

// A stale object has only stale descendants, so the walk can stop there.
void Object::InvalidatePose() {
    // Until a world read clears the flag, further moves stop here and send no second
    // OnPoseChanged.
    if (std::exchange(poseStale_, true)) return;
    for (Object* child : children_) child->InvalidatePose();
    Notify(&Component::OnPoseChanged);
}

}  // namespace wt
