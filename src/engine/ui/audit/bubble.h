#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace wt::ui {

/// Marks a bubble of words that points at something or speaks for someone, such as a lesson's hint or a speech
/// bubble: the layout audit fails when the bubble lies over that, over a control of the screen, or over what a screen
/// of the world is about (`KeepInView`).
class Bubble : public Component {
public:
    /// A control, or a thing of the world; none for a bubble that points at nothing.
    Ref<Object> target;
    /// What the bubble comes with, such as the overlay that holds it, whose own controls it may lie over.
    Ref<Object> own;
};

/// Marks a part of the interface that shows what a screen is about, such as the monster on the upgrade screen's stand:
/// a lesson's hint keeps off it, and the layout audit fails on a bubble that lies over it.
class KeepClear : public Component {};

}  // namespace wt::ui
