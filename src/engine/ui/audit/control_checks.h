#pragma once

#include "engine/ui/audit/text_checks.h"

namespace wt::ui::audit {

/// A button that lies on another button, or on the words or a picture of another part of the screen such as a counter,
/// also where a popup's dim layer dims what lies under it: the two read as one, as a close button on the diamond
/// counter does. One that hides the whole of what lies under it, as a close button over the gear that it stands in
/// for, and one that a panel between the two parts from it, do not count. `pieces` are the screen's.
void CheckButtonsOnOthers(const std::vector<Piece>& pieces, Faults& faults);

}  // namespace wt::ui::audit
