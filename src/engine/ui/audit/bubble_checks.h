#pragma once

#include "engine/ui/audit/text_checks.h"

namespace wt::ui::audit {

/// A `Bubble` over what it points at, over a control, a picture or a name of the screen, over what is marked
/// `KeepInView` or `KeepClear`, over a name of the world, or off the screen; and a hand that rests on a control
/// while its overlay dims the rest of the screen and shows no words. `screen` are the interface's pieces.
void CheckBubbles(const std::vector<Piece>& screen, Faults& faults);

}  // namespace wt::ui::audit
