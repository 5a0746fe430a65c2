/*
 * Builds tweens that move or resize a Rect through Custom. Each start value is read inside the
 * function given to Custom, not while the tween is being built.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/layout/rect.h"

namespace wt::Tweens {

Tween MoveAnchored(ObjectArg object, Vec2 to, float seconds) {
    auto* rect = &object->Get<ui::Rect>();
    return Custom(*object, seconds, [=]() -> Applier {
        return [=, from = rect->AnchoredPosition()](float t) { rect->SetAnchoredPosition(LerpUnclamped(from, to, t)); };
    });
}

Tween MoveAnchored(ObjectArg object, Axis axis, float to, float seconds) {
    auto* rect = &object->Get<ui::Rect>();
    const int i = static_cast<int>(axis);
    return Custom(*object, seconds, [=]() -> Applier {
        return [=, from = rect->AnchoredPosition()[i]](float t) {
            // The position is read afresh at each step, so a tween of the other axis can run
            // alongside.
            Vec2 position = rect->AnchoredPosition();
            position[i] = LerpUnclamped(from, to, t);
            rect->SetAnchoredPosition(position);
        };
    });
}

Tween Resize(ObjectArg object, Vec2 to, float seconds) {
    auto* rect = &object->Get<ui::Rect>();
    return Custom(*object, seconds, [=]() -> Applier {
        // An easing that overshoots could turn a shrinking size negative, hence the floor at zero.
        return [=, from = rect->Size()](float t) { rect->SetSize(glm::max(LerpUnclamped(from, to, t), 0.0f)); };
    });
}

}  // namespace wt::Tweens
