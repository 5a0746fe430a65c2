/*
 * Notes an object's position before and after each fixed step, shows it at a blend of the two, and
 * puts the true one back at the input phase.
 */
#include "engine/physics/smooth_motion.h"

#include "engine/core/run/runtime.h"
#include "engine/core/run/time.h"

namespace wt {

void SmoothMotion::Awake() {
    Runtime::On(Phase::Input).Connect(this, &SmoothMotion::RestoreTruePosition);
    Runtime::On(Phase::Physics).Connect(this, &SmoothMotion::NoteStepEnded);
    Runtime::On(Phase::Animation).Connect(this, &SmoothMotion::ShowBetweenSteps);
}

void SmoothMotion::NoteStepBegins() {
    if (!std::exchange(moving_, true)) before_ = Owner().LocalPosition();
}

void SmoothMotion::NoteStepEnded() {
    after_ = Owner().LocalPosition();
    // A step longer than 2 units is shown at once, not blended.
    const bool teleported = glm::distance(before_, after_) > 2;
    if (!std::exchange(moving_, false) || teleported) before_ = after_;
}

void SmoothMotion::ShowBetweenSteps() {
    showing_ = before_ != after_ && Owner().LocalPosition() == after_;
    if (showing_) Owner().SetLocalPosition(shown_ = Lerp(before_, after_, Time::FixedStepFraction()));
}

void SmoothMotion::RestoreTruePosition() {
    // A position other than the shown one was set since by other code, and stays.
    if (std::exchange(showing_, false) && Owner().LocalPosition() == shown_) Owner().SetLocalPosition(after_);
}

}  // namespace wt
