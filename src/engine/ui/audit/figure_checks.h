#pragma once

#include "engine/ui/audit/pieces.h"
#include "engine/ui/audit/text_checks.h"

namespace wt::ui::audit {

/// World labels drawn on top that hang over a figure that the screen is about (marked `KeepInView`), such as a
/// fighter's health bar or the player's name, and lie over the body of another figure: a posed model, whose outline on
/// the screen the label hides, unless it stands far behind. Only the pieces that `audited` accepts are looked at.
void CheckLabelsOffFigures(const WorldLabels& labels, const std::vector<bool>& audited, Faults& faults);

}  // namespace wt::ui::audit
