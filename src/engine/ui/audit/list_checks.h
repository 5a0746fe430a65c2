#pragma once

#include "engine/ui/audit/text_checks.h"

namespace wt::ui::audit {

/// A row of a scrolling list that the list's end cuts where a row of another part of the screen, such as the player's
/// own place pinned under a board, lies right after it: the two read as one sliced row. `pieces` are the screen's.
void CheckListEnds(const std::vector<Piece>& pieces, Faults& faults);

/// A row of a scrolling grid that the list's foot cuts although none of its cells shows anything, as a row of empty
/// places below a grid's monsters: it reads as cut by the panel's edge, with nothing more to scroll to.
void CheckBareRowsCut(const std::vector<Piece>& pieces, Faults& faults);

/// A grid of more than one line whose cells leave bare margins on both sides of the wide panel that it lies on, which
/// together would hold another column and its gaps: a wide window that should show more columns or wider cells.
void CheckNarrowGrids(const std::vector<Piece>& pieces, Faults& faults);

/// A grid whose panel runs on bare under its last row and whatever lies under it, for room enough for another row and
/// its gaps: a tall window that should show more rows, or a panel that should end nearer its content. Short of that,
/// rows that keep to the panel's top with the room all under them, more than half a row's worth.
void CheckBareGridFeet(const std::vector<Piece>& pieces, Faults& faults);

}  // namespace wt::ui::audit
