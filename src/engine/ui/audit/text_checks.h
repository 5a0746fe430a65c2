#pragma once

#include <string>
#include <vector>

#include "engine/ui/audit/pieces.h"

namespace wt::ui::audit {

using Faults = std::vector<std::string>;

/// Letters of at least this many units of the design are readable on a phone.
constexpr float kLeastTextUnits = 30;
/// Units of the design by which two things may touch without a player seeing them meet.
constexpr float kSlackUnits = 1.5f;
/// `kSlackUnits` in screen pixels, so that the audit finds the same faults at every window size.
float SlackPixels();

/// Texts that are too small, or that lie over one another. `pieces` are in drawing order; only the texts that
/// `audited` accepts are looked at.
void CheckTexts(const std::vector<Piece>& pieces, const std::vector<bool>& audited, Faults& faults);
/// Whether an opaque plate drawn between the two hides the lower one where they meet.
bool IsPlateBetween(const std::vector<Piece>& pieces, const Piece& a, const Piece& b, const Area& shared);
/// Texts that lie over or under a picture, unless a plate between them hides the lower one, or across the rim of a
/// disc or a pill.
void CheckPictures(const std::vector<Piece>& pieces, const std::vector<bool>& seen, Faults& faults);

/// Titles on their ribbons that peek out round the ribbon of a window over them, words of the page under a popup's dim
/// layer that its panel cuts, badges that cover the middle of their pictures rather than an edge, and slivers of
/// pictures at the screen's edge.
void CheckCutPieces(const std::vector<Piece>& pieces, Faults& faults);

/// A name that shrinks to fit where the names of its kind beside it, in the tiles of one row, show at their own size,
/// as a long one among its neighbours'. A count may shrink.
void CheckShrunkNames(const std::vector<Piece>& pieces, Faults& faults);

/// Names, signs and health bars of the world that come near words standing over the world, such as a wipeout's, also
/// under their dim layer, so that the two read as one; and a fighter's label that lies on a piece of the controls.
void CheckWorldLabelsApartFromScreen(const std::vector<Piece>& screen, Faults& faults);

}  // namespace wt::ui::audit
