#pragma once

#include "engine/scene/object.h"

namespace wt {

/// Draws an object that moves in the fixed step between its last two positions. Updates see its true position,
/// late updates and cameras the drawn one. A move made outside the fixed step shows at once.
class SmoothMotion : public Component {
public:
    /// Call it in each fixed step, before the object moves.
    void NoteStepBegins();

private:
    void Awake() override;
    void NoteStepEnded();
    void ShowBetweenSteps();
    void RestoreTruePosition();

    Vec3 before_{0};
    Vec3 after_{0};
    Vec3 shown_{0};
    bool moving_ = false;
    bool showing_ = false;
};

}  // namespace wt
