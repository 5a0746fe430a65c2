#pragma once

#include "engine/ui/audit/text_checks.h"

namespace wt::ui::audit {

/// A button that lies on another button, or on the words or a picture of another part of the screen such as a counter,
/// also where a popup's dim layer dims what lies under it: the two read as one, as a close button on the diamond
/// counter does. One that hides the whole of what lies under it, as a close button over the gear that it stands in
/// for, and one that a panel between the two parts from it, do not count. `pieces` are the screen's.
void CheckButtonsOnOthers(const std::vector<Piece>& pieces, Faults& faults);

/// A window's close button that reaches out of its panel, where every other window keeps it in its top right corner.
/// One on the screen's own backdrop, as a full page's, has no panel to keep to. `pieces` are the screen's.
void CheckCloseButtons(const std::vector<Piece>& pieces, Faults& faults);

}  // namespace wt::ui::audit
