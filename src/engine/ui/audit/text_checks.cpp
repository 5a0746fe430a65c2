#include "engine/ui/audit/text_checks.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/ui/text/text.h"

namespace wt::ui::audit {
namespace {

/// Text sizes are rounded to whole units on the way to the screen.
constexpr float kSizeTolerance = 0.93f;
/// An icon's art leaves this share of each side bare, which a text may cross.
constexpr float kPictureMargin = 0.08f;
/// The share of a picture that a count in its corner may cover, as on an item's tile.
constexpr float kBadgeShare = 0.35f;

std::string_view Letters(const Piece& text) {
    return TextOf(*text.element)->PlainText();
}

float AreaOf(const Area& area) {
    const Vec2 size = glm::max(area.max - area.min, 0.0f);
    return size.x * size.y;
}

/// A quantity, a level, a number in a list or a price, such as "x500", "Lv.12", "#007", "1.2K" or "3/10".
bool IsCount(std::string_view text) {
    for (const std::string_view level : {"Lv.", "LV.", "#"}) {
        if (text.starts_with(level)) text.remove_prefix(level.size());
    }
    return std::ranges::any_of(text, [](char c) { return c >= '0' && c <= '9'; }) &&
           std::ranges::all_of(text, [](char c) {
               return (c >= '0' && c <= '9') || std::string_view("xX.,/+-%KMB ").find(c) != std::string_view::npos;
           });
}

/// A count at the edge of a picture, as a store shows how many of an item there are: the picture still reads.
bool IsCornerCount(const Piece& text, const Piece& picture) {
    if (!IsCount(Letters(text))) return false;
    const Area& art = picture.whole;
    const Area middle{glm::mix(art.min, art.max, 0.25f), glm::mix(art.min, art.max, 0.75f)};
    return AreaOf(Intersect(text.area, art)) <= kBadgeShare * AreaOf(art) &&
           !Holds(middle, {MiddleOf(text.area), MiddleOf(text.area)});
}

/// A picture that fills its parent, such as a card's face, is the ground that the parent's content is meant to lie on.
bool IsFaceOf(const Piece& picture, const Piece& text) {
    Object* parent = picture.Owner().Parent();
    auto* frame = parent ? parent->TryGet<Rect>() : nullptr;
    return frame && text.Owner().IsInside(*parent) && text.index > picture.index &&
           Holds(picture.element->rect->WorldArea(), frame->WorldArea(), kSlackPixels);
}

void CheckOverPicture(const std::vector<Piece>& pieces, const Piece& text, const Piece& picture, Faults& faults) {
    const Vec2 margin = kPictureMargin * (picture.whole.max - picture.whole.min);
    const Area art = Intersect({picture.whole.min + margin, picture.whole.max - margin}, picture.area);
    if (!Meets(text.area, art, kSlackPixels)) return;
    const Area shared = Intersect(text.area, picture.area);
    if (IsPlateBetween(pieces, text, picture, shared) || IsCornerCount(text, picture) || IsFaceOf(picture, text))
        return;
    faults.push_back(fmt::format("{}: \"{}\" lies {} the picture {}", text.Name(), Letters(text),
                                 text.index > picture.index ? "over" : "under", picture.Name()));
}

}  // namespace

bool IsPlateBetween(const std::vector<Piece>& pieces, const Piece& a, const Piece& b, const Area& shared) {
    const auto [low, high] = std::minmax(a.index, b.index);
    return std::any_of(pieces.begin() + static_cast<long>(low) + 1, pieces.begin() + static_cast<long>(high),
                       [&](const Piece& p) { return p.kind == Kind::Plate && Holds(p.area, shared, kSlackPixels); });
}

void CheckTexts(const std::vector<Piece>& pieces, const std::vector<bool>& audited, Faults& faults) {
    std::vector<const Piece*> texts;
    for (const Piece& piece : pieces) {
        if (piece.kind != Kind::Text || !audited[piece.index]) continue;
        if (piece.units < kLeastTextUnits * kSizeTolerance)
            faults.push_back(
                fmt::format("{}: \"{}\" is only {:.0f} units high", piece.Name(), Letters(piece), piece.units));
        for (const Piece* other : texts) {
            if (Meets(piece.area, other->area, kSlackPixels))
                faults.push_back(fmt::format("{}: overlaps {}", piece.Name(), other->Name()));
        }
        texts.push_back(&piece);
    }
}

void CheckPictures(const std::vector<Piece>& pieces, const std::vector<bool>& seen, Faults& faults) {
    for (const Piece& text : pieces) {
        if (text.kind != Kind::Text || !seen[text.index]) continue;
        for (const Piece& picture : pieces) {
            if (picture.kind == Kind::Picture) CheckOverPicture(pieces, text, picture, faults);
        }
    }
}

}  // namespace wt::ui::audit
