#include "engine/ui/audit/control_checks.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/graphic.h"

namespace wt::ui::audit {
namespace {

/// A button or a text as the screen shows it: all of a button's plates, pictures and words together.
struct Part {
    const Object* owner = nullptr;
    Area area{Vec2(1e9f), Vec2(-1e9f)};
    std::size_t lowest = 0;   ///< The first of its pieces in drawing order.
    std::size_t highest = 0;  ///< The last.
    bool isButton = false;
    std::string name;
};

void Grow(Part& part, const Piece& piece) {
    part.area = {glm::min(part.area.min, piece.area.min), glm::max(part.area.max, piece.area.max)};
    part.lowest = std::min(part.lowest, piece.index);
    part.highest = std::max(part.highest, piece.index);
}

/// A picture over much of the screen, as a scene's backdrop, which is the ground that the screen lies on.
bool IsBackdrop(const Piece& picture) {
    constexpr float kLeastShare = 0.25f;
    const auto size = [](const Area& a) { return (a.max.x - a.min.x) * (a.max.y - a.min.y); };
    return size(picture.area) >= kLeastShare * size(ScreenArea());
}

/// The buttons that show, and the words and pictures that belong to none, each set of them by what holds them, as a
/// counter's icon and number.
std::vector<Part> Parts(const std::vector<Piece>& pieces) {
    std::map<const Object*, Part> parts;
    for (const Piece& piece : pieces) {
        if (piece.kind == Kind::Other) continue;
        const auto* button = dynamic_cast<const Button*>(PressHandlerOf(piece.Owner()));
        const bool shown = piece.kind == Kind::Text || (piece.kind == Kind::Picture && !IsBackdrop(piece));
        if (!button && !shown) continue;
        const Object* holder = button ? &button->Owner() : piece.Owner().Parent();
        if (!holder) holder = &piece.Owner();
        auto [at, fresh] = parts.try_emplace(holder);
        if (fresh)
            at->second = {
                .owner = holder, .lowest = piece.index, .isButton = button != nullptr, .name = holder->Path()};
        Grow(at->second, piece);
    }
    std::vector<Part> all;
    for (auto& [holder, part] : parts) all.push_back(std::move(part));
    return all;
}

/// The plates drawn between the two that meet where they do.
std::vector<const Piece*> PlatesBetween(const std::vector<Piece>& pieces, const Part& low, const Part& high,
                                        const Area& shared) {
    std::vector<const Piece*> plates;
    for (std::size_t i = low.highest + 1; i < high.lowest; ++i) {
        if (pieces[i].kind == Kind::Plate && Holds(pieces[i].area, shared, SlackPixels())) plates.push_back(&pieces[i]);
    }
    return plates;
}

bool IsOpaque(const Piece* plate) {
    constexpr float kOpaque = 0.9f;
    return plate->element->alpha * plate->element->graphic->color.a >= kOpaque;
}

/// Whether `top` hides nearly all of `under`, as a round button hides a square one but for its corners.
bool HidesMostOf(const Area& top, const Area& under) {
    constexpr float kMostShownShare = 0.25f;
    const auto size = [](const Area& a) { return a.IsEmpty() ? 0.0f : (a.max.x - a.min.x) * (a.max.y - a.min.y); };
    return size(under) - size(Intersect(top, under)) <= kMostShownShare * size(under);
}

}  // namespace

void CheckButtonsOnOthers(const std::vector<Piece>& pieces, Faults& faults) {
    const std::vector<Part> parts = Parts(pieces);
    for (const Part& top : parts) {
        if (!top.isButton) continue;
        for (const Part& under : parts) {
            if (&under == &top || under.highest >= top.lowest || !Meets(top.area, under.area, SlackPixels())) continue;
            if (HidesMostOf(top.area, under.area)) continue;
            // Parts of one screen lie side by side by design; a popup's comes over another's, behind its dim layer.
            const std::vector<const Piece*> between =
                PlatesBetween(pieces, under, top, Intersect(top.area, under.area));
            const auto dims = [](const Piece* plate) { return Holds(plate->area, ScreenArea(), SlackPixels()); };
            if (std::ranges::any_of(between, IsOpaque) || std::ranges::none_of(between, dims)) continue;
            faults.push_back(fmt::format("{}: the button lies on {}", top.name, under.name));
        }
    }
}

void CheckCloseButtons(const std::vector<Piece>& pieces, Faults& faults) {
    std::set<const Object*> seen;
    for (const Piece& piece : pieces) {
        const Object* close = nullptr;
        for (const Object* object = &piece.Owner(); object && !close; object = object->Parent())
            if (object->name == "Close" && object->TryGet<Button>()) close = object;
        if (!close || !seen.insert(close).second) continue;
        // Its window's panel: the nearest plate that holds it, short of one over the whole screen, as a dim layer.
        const Piece* panel = nullptr;
        for (const Object* object = close->Parent(); object && !panel; object = object->Parent()) {
            for (const Piece& plate : pieces) {
                const bool ownPlate = &plate.Owner() == object && plate.kind == Kind::Plate;
                if (ownPlate && !Holds(plate.area, ScreenArea(), SlackPixels())) panel = &plate;
            }
        }
        const Area button = close->Get<Rect>().WorldArea();
        if (panel && !Holds(panel->area, button, SlackPixels()))
            faults.push_back(
                fmt::format("{}: the close button reaches out of its panel {}", close->Path(), panel->Name()));
    }
}

}  // namespace wt::ui::audit
