#pragma once

#include "engine/ui/audit/text_checks.h"

namespace wt::ui::audit {

/// A panel whose button at its foot lies far below the rest of its content, leaving an empty band across the panel
/// that reads as something missing. `pieces` are the screen's.
void CheckPanelBands(const std::vector<Piece>& pieces, Faults& faults);

/// A page over the whole screen with a wide band of its bare backdrop between two of its parts, such as a panel and
/// the buttons under it, or under its last part. `pieces` are the screen's.
void CheckPageBands(const std::vector<Piece>& pieces, Faults& faults);

/// A button on a page's bare backdrop, on no panel of its own, that floats far under the panel over it, as a panel's
/// own button does when a taller screen parts them. `pieces` are the screen's.
void CheckFloatingButtons(const std::vector<Piece>& pieces, Faults& faults);

}  // namespace wt::ui::audit
