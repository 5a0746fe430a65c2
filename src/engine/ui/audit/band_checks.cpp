#include "engine/ui/audit/band_checks.h"

#include <fmt/core.h>

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"

namespace wt::ui::audit {
namespace {

/// Units of the design between a button and the content over it: more reads as a hole in the panel.
constexpr float kWidestBandUnits = 120;

/// The innermost plate that holds the button, in the tree and on the screen.
const Piece* PanelOf(const std::vector<Piece>& pieces, const Piece& button) {
    const Piece* panel = nullptr;
    for (const Piece& piece : pieces) {
        if (piece.kind != Kind::Plate || &piece.Owner() == &button.Owner()) continue;
        if (!button.Owner().IsInside(piece.Owner()) || !Holds(piece.area, button.area, SlackPixels())) continue;
        if (!panel || piece.Owner().IsInside(panel->Owner())) panel = &piece;
    }
    return panel;
}

/// The lower edge of a piece; of a scrolling list for a piece in one, whose room is kept for rows yet to come.
float FootOf(const Piece& piece, const Piece& panel) {
    for (Object* object = piece.Owner().Parent(); object && object != &panel.Owner(); object = object->Parent()) {
        if (object->TryGet<ScrollView>()) return object->Get<Rect>().WorldArea().min.y;
    }
    return piece.area.min.y;
}

/// The nearest of the panel's content over the button, if any lies over it. Plates that hold the button, such as the
/// panel's own face, are its ground rather than its content.
const Piece* ContentOver(const std::vector<Piece>& pieces, const Piece& panel, const Piece& button) {
    const Piece* nearest = nullptr;
    for (const Piece& piece : pieces) {
        if (piece.kind == Kind::Other || &piece == &panel || !piece.Owner().IsInside(panel.Owner())) continue;
        if (piece.Owner().IsInside(button.Owner()) || Holds(piece.area, button.area, SlackPixels())) continue;
        const float foot = FootOf(piece, panel);
        if (foot < button.area.max.y - SlackPixels()) continue;
        if (!nearest || foot < FootOf(*nearest, panel)) nearest = &piece;
    }
    return nearest;
}

}  // namespace

void CheckPanelBands(const std::vector<Piece>& pieces, Faults& faults) {
    const Object* reported = nullptr;
    for (const Piece& button : pieces) {
        if (!button.Owner().TryGet<Button>() || button.kind != Kind::Plate) continue;
        const Piece* panel = PanelOf(pieces, button);
        // Only a button in the lower half of its panel stands at its foot.
        if (!panel || &panel->Owner() == reported || MiddleOf(button.area).y > MiddleOf(panel->area).y) continue;
        const Piece* over = ContentOver(pieces, *panel, button);
        const float units = over ? (FootOf(*over, *panel) - button.area.max.y) / DesignScale() : 0;
        if (units <= kWidestBandUnits) continue;
        faults.push_back(fmt::format("{}: an empty band of {:.0f} units lies between {} and {}", panel->Name(), units,
                                     over->Name(), button.Name()));
        reported = &panel->Owner();
    }
}

}  // namespace wt::ui::audit
