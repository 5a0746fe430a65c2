#include "engine/ui/audit/band_checks.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/graphic.h"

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

/// Units of the design of bare backdrop, across the whole width, between two parts of a page: more reads as a gap
/// where something is missing, as a page laid out for a shorter screen does in a taller one.
constexpr float kWidestPageGapUnits = 400;

/// The last piece drawn opaque over the whole screen, such as a page's wallpaper, whose index is where the page in
/// front begins; none over a screen of the world. A popup's dim layer is not one: what it dims still shows.
std::optional<std::size_t> BackdropOf(const std::vector<Piece>& pieces) {
    constexpr float kOpaque = 0.99f;
    std::optional<std::size_t> backdrop;
    for (const Piece& piece : pieces) {
        const Graphic* graphic = piece.element->graphic;
        if (piece.kind != Kind::Plate || dynamic_cast<const DimLayer*>(graphic) ||
            piece.element->alpha * graphic->color.a < kOpaque || !Holds(piece.area, ScreenArea(), SlackPixels()))
            continue;
        backdrop = piece.index;
    }
    return backdrop;
}

/// Whether the piece fills a part of the page in front of `backdrop`: a camera's picture, such as a monster on its
/// stand, and the rays or the glow behind it count too; a pattern laid on the backdrop, as the wallpaper's paws are,
/// does not.
bool IsContent(const Piece& piece, const Piece& backdrop) {
    if (piece.area.IsEmpty() || !piece.element->graphic) return false;
    return piece.index > backdrop.index && !piece.Owner().IsInside(backdrop.Owner());
}

/// Units of the design between a panel and a button under it on the bare page: more and the button stands apart.
constexpr float kWidestFloatUnits = 160;
/// Of the screen's width: a plate as wide as this is a panel of the page.
constexpr float kWidePanel = 0.6f;

/// Whether the button lies in a plate of the page, such as a window's close button at its corner.
bool IsOnAPanel(const std::vector<Piece>& pieces, const Piece& page, const Piece& button) {
    return std::ranges::any_of(pieces, [&](const Piece& piece) {
        return piece.kind == Kind::Plate && &piece.Owner() != &button.Owner() && IsContent(piece, page) &&
               button.Owner().IsInside(piece.Owner());
    });
}

/// The nearest of the page's content over `button`, across some of its width, and how far over it that lies.
std::pair<const Piece*, float> ContentOverOnPage(const std::vector<Piece>& pieces, const Piece& page,
                                                 const Piece& button) {
    const Piece* nearest = nullptr;
    float gap = std::numeric_limits<float>::max();
    for (const Piece& piece : pieces) {
        if (!IsContent(piece, page) || piece.Owner().IsInside(button.Owner()) || button.Owner().IsInside(piece.Owner()))
            continue;
        if (piece.area.max.x <= button.area.min.x || piece.area.min.x >= button.area.max.x) continue;
        const float over = piece.area.min.y - button.area.max.y;
        if (over >= -SlackPixels() && over < gap) {
            nearest = &piece;
            gap = over;
        }
    }
    return {nearest, gap};
}

}  // namespace

void CheckFloatingButtons(const std::vector<Piece>& pieces, Faults& faults) {
    const std::optional<std::size_t> backdrop = BackdropOf(pieces);
    if (!backdrop) return;
    const Piece& page = pieces[*backdrop];
    for (const Piece& button : pieces) {
        if (!button.Owner().TryGet<Button>() || button.kind != Kind::Plate || !IsContent(button, page)) continue;
        if (IsOnAPanel(pieces, page, button)) continue;
        const auto [over, gap] = ContentOverOnPage(pieces, page, button);
        // A panel spans the button and most of the screen; a counter or a badge over it is a part of the page of its
        // own.
        const bool panel = over && over->kind == Kind::Plate && over->area.min.x <= button.area.min.x &&
                           over->area.max.x >= button.area.max.x &&
                           over->area.max.x - over->area.min.x >= kWidePanel * ScreenArea().max.x;
        if (!panel || gap <= kWidestFloatUnits * DesignScale()) continue;
        faults.push_back(
            fmt::format("{}: floats {:.0f} units under {}", button.Name(), gap / DesignScale(), over->Name()));
    }
}

void CheckPageBands(const std::vector<Piece>& pieces, Faults& faults) {
    const std::optional<std::size_t> backdrop = BackdropOf(pieces);
    if (!backdrop) return;
    // The heights that the page's content covers, each with the piece that covers it, top first.
    std::vector<std::pair<Area, const Piece*>> spans;
    for (const Piece& piece : pieces) {
        if (IsContent(piece, pieces[*backdrop])) spans.emplace_back(piece.area, &piece);
    }
    if (spans.empty()) return;
    std::ranges::sort(spans, {}, [](const auto& span) { return -span.first.max.y; });
    const float widest = kWidestPageGapUnits * DesignScale();
    const auto report = [&](float band, const std::string& where) {
        faults.push_back(fmt::format("the page shows a bare band of {:.0f} units {}", band / DesignScale(), where));
    };
    // The widest band over a part, from the top of the screen down.
    float widestAbove = ScreenArea().max.y - spans.front().first.max.y;
    float lowest = std::numeric_limits<float>::max();
    const Piece* above = nullptr;
    for (const auto& [area, piece] : spans) {
        const float band = lowest - area.max.y;
        if (above && band > widest) report(band, fmt::format("between {} and {}", above->Name(), piece->Name()));
        if (above) widestAbove = std::max(widestAbove, band);
        if (area.min.y < lowest) {
            lowest = area.min.y;
            above = piece;
        }
    }
    // Under the last part, down to the foot of the screen: the page ran out before the screen did. A page spread
    // evenly down the screen, as a window held in its middle is, shows about as much backdrop above its parts; a
    // moment with nothing to tap, as an evolution's is, is a picture that its backdrop frames.
    const bool takesTaps = std::ranges::any_of(spans, [](const std::pair<Area, const Piece*>& span) {
        return span.second->Owner().TryGet<Button>() != nullptr;
    });
    const float foot = lowest - ScreenArea().min.y;
    if (takesTaps && foot > widest && foot > widestAbove + widest / 2) {
        report(foot, fmt::format("under {}", above->Name()));
    }
}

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
