#pragma once

#include <string_view>
#include <vector>

#include "engine/anim/model/model.h"
#include "engine/scene/component.h"

namespace wt {

class Animator;
class MeshRenderer;

/// A model in the scene. `Models::Spawn` makes it, beside a renderer and an animator.
class ModelInstance : public Component {
public:
    Ref<MeshRenderer> renderer;
    Ref<Animator> animator;  ///< Always there; without a rig it ignores everything.

    /// Shows another model and restarts the animator. Colours that were set are dropped; sockets stay.
    void SetModel(ModelPtr model);
    /// The same by name. A missing model is a logged error, and shows nothing.
    void SetModel(std::string_view name);
    const Model& GetModel() const { return *model_; }
    /// At rest, in the owner's space.
    const Bounds& LocalBounds() const { return model_->bounds; }

    bool HasJoint(std::string_view name) const { return model_->FindJoint(name) >= 0; }
    /// A child object that follows the joint: parent hats and tools to it. At rest it has the model's axes.
    /// An unknown joint is a logged error and stays at the origin.
    Object& Socket(std::string_view joint);
    /// Where the joint is at rest, in the owner's space: for a point that should not move with the clips.
    Vec3 RestPosition(std::string_view joint) const;

    /// Replaces a named colour of the model, such as "skin", on this copy alone.
    void SetColor(std::string_view name, Color color);

    /// Moves the sockets to the present pose. The engine calls it each frame.
    void PlaceSockets();

private:
    struct Attachment {
        Ref<Object> object;
        int joint;
    };

    int JointOrRoot(std::string_view name) const;
    Pose LocalPose(int joint) const;
    void FillJointPalette();

    ModelPtr model_;
    std::vector<Attachment> sockets_;
    std::vector<NamedColor> colors_;
};

}  // namespace wt
