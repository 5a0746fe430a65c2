/*
 * Carries an animator's poses to a model's renderer and sockets. LocalPose joins a sampled pose to
 * the joint's place at rest; FillJointPalette chains these into matrices before a draw, and
 * PlaceSockets chains them into poses of child objects. SetModel must come first, since the other
 * methods read the model it stores.
 */
#include "engine/anim/model/model_instance.h"

#include <algorithm>

#include "engine/anim/models.h"
#include "engine/core/diagnostics/log.h"

namespace wt {

void ModelInstance::SetModel(ModelPtr model) {
    // Sockets hold joint numbers, which mean nothing in another model, so the old one is kept long
    // enough to look up their names. On the first call it is null, but there are no sockets to ask
    // about.
    const ModelPtr previous = std::exchange(model_, std::move(model));
    for (Attachment& socket : sockets_) socket.joint = JointOrRoot(previous->joints[socket.joint].name);
    colors_.clear();
    animator->SetRig(model_->rigName.empty() ? nullptr : Rigs::Get(model_->rigName));
    renderer->mesh = model_->mesh;
    renderer->SetDistant(model_->distant ? model_->distant->mesh : nullptr);
    renderer->joints.clear();
    renderer->beforeDraw = [self = Ref(this)] {
        if (self) self->FillJointPalette();
    };
    PlaceSockets();
}

void ModelInstance::SetModel(std::string_view name) {
    SetModel(Models::Get(name));
}

Object& ModelInstance::Socket(std::string_view joint) {
    const auto known = std::ranges::find_if(
        sockets_, [&](const Attachment& socket) { return socket.object && socket.object->name == joint; });
    if (known != sockets_.end()) return *known->object;

    // Hooked up once, with the first socket, because PlaceSockets serves them all.
    if (sockets_.empty()) {
        animator->Drive({}, [self = Ref(this)](const Pose&) {
            if (self) self->PlaceSockets();
        });
    }
    Object& object = Owner().AddChild(std::string(joint));
    sockets_.push_back({object, JointOrRoot(joint)});
    PlaceSockets();
    return object;
}

Vec3 ModelInstance::RestPosition(std::string_view joint) const {
    return model_->joints[JointOrRoot(joint)].pivot;
}

void ModelInstance::SetColor(std::string_view name, Color color) {
    std::erase_if(colors_, [&](const NamedColor& earlier) { return earlier.name == name; });
    colors_.push_back({std::string(name), color});
    // Starts again from the model's own mesh with every colour set so far, so earlier choices stay
    // and repeated calls do not wear the shades down.
    renderer->mesh = model_->Recolored(colors_);
    renderer->SetDistant(model_->distant ? model_->distant->Recolored(colors_) : nullptr);
}

void ModelInstance::PlaceSockets() {
    for (const Attachment& socket : sockets_) {
        if (!socket.object) continue;
        Pose placed;
        // Climbs from the joint to the root, putting each link in front of the result. A point at
        // height 1 under a link at height 2 with scale 2 lands at 2 + 2 * 1 = 4.
        for (int joint = socket.joint; joint >= 0; joint = model_->joints[joint].parent) {
            const Pose link = LocalPose(joint);
            placed = {link.position + link.rotation * (link.scale * placed.position), link.rotation * placed.rotation,
                      link.scale * placed.scale};
        }
        socket.object->SetLocalPose(placed.position, placed.rotation, placed.scale);
    }
}

int ModelInstance::JointOrRoot(std::string_view name) const {
    const int joint = model_->FindJoint(name);
    // A missing model has been reported already.
    if (joint < 0 && !model_->bounds.IsEmpty()) Log::Error("The model {} has no joint \"{}\"", model_->name, name);
    return std::max(joint, 0);
}

/// Relative to the parent joint.
Pose ModelInstance::LocalPose(int joint) const {
    const Joint& rest = model_->joints[joint];
    Pose pose = animator->Sample(rest.name);
    // Pivots are in model space, so the parent's is taken off. A move of 0.2 at a motion scale of
    // 0.5, with pivots at 1.5 and 1.0, gives 0.1 + 1.5 - 1.0 = 0.6.
    pose.position = pose.position * model_->motionScale + rest.pivot;
    if (rest.parent >= 0) pose.position -= model_->joints[rest.parent].pivot;
    return pose;
}

void ModelInstance::FillJointPalette() {
    std::vector<Mat4>& palette = renderer->joints;
    palette.resize(animator->GetRig() ? model_->joints.size() : 0);
    for (int joint = 0; joint < std::ssize(palette); ++joint) {
        const Pose pose = LocalPose(joint);
        const int parent = model_->joints[joint].parent;
        palette[joint] = Compose(pose.position, pose.rotation, pose.scale);
        if (parent >= 0) palette[joint] = palette[parent] * palette[joint];
    }
    // Vertices are in model space, so each matrix first brings the pivot to the origin; at rest
    // the two shifts cancel. This needs a pass of its own, as children above build on their
    // parents' unshifted matrices.
    for (std::size_t joint = 0; joint < palette.size(); ++joint) {
        palette[joint] = glm::translate(palette[joint], -model_->joints[joint].pivot);
    }
}

}  // namespace wt
