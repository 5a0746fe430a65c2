#pragma once

#include "engine/ui/audit/text_checks.h"

namespace wt::ui::audit {

/// Name plates laid together on a picture, such as the names on a map, that touch or lie over one another: two that
/// meet end to end read as one long name. Only plates held together with nothing else are looked at: a badge on a
/// card or a button is part of it, not another name. `pieces` are the screen's.
void CheckTouchingLabels(const std::vector<Piece>& pieces, Faults& faults);

}  // namespace wt::ui::audit
