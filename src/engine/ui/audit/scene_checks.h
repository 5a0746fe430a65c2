#pragma once

#include "engine/ui/audit/text_checks.h"

/// The checks of what the world shows through the interface. `screen` are the interface's pieces.
namespace wt::ui::audit {

/// Name tags, health bars and damage numbers: too small, over one another, over their pictures, or over the body of
/// another figure than their own.
void CheckWorldLabels(const std::vector<Piece>& screen, Faults& faults);
/// What is marked `KeepInView`, off the screen or hidden under the interface.
void CheckKeptInView(const std::vector<Piece>& screen, Faults& faults);
/// A `Bubble` over what it points at, over a control, over what is marked `KeepInView`, or over a name of the world.
void CheckBubbles(const std::vector<Piece>& screen, Faults& faults);

}  // namespace wt::ui::audit
