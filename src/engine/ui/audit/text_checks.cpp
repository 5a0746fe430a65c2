#include "engine/ui/audit/text_checks.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/render/pictures/bitmap.h"
#include "engine/ui/controls/pointer_handler.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/text/text.h"

namespace wt::ui::audit {
namespace {

/// Text sizes are rounded to whole units on the way to the screen.
constexpr float kSizeTolerance = 0.93f;
/// An icon's art leaves this share of each side bare, which a text may cross.
constexpr float kPictureMargin = 0.08f;
/// Cells of a picture's outline that a text may cover where the paint fades out at its edge.
constexpr int kLeastPaintedCells = 2;
constexpr float kPaintedAlpha = 0.5f;

std::string_view Letters(const Piece& text) {
    return TextOf(*text.element)->PlainText();
}

/// A picture that fills its parent, such as a card's face, is the ground that the parent's content is meant to lie on.
bool IsFaceOf(const Piece& picture, const Piece& text) {
    Object* parent = picture.Owner().Parent();
    auto* frame = parent ? parent->TryGet<Rect>() : nullptr;
    return frame && text.Owner().IsInside(*parent) && text.index > picture.index &&
           Holds(picture.element->rect->WorldArea(), frame->WorldArea(), SlackPixels());
}

/// Whether the picture's paint reaches more than a hair's breadth into `region` of the screen, as text crossing a
/// round icon's rim does. A picture whose outline cannot be had is taken to leave a bare margin on each side.
bool IsPaintedIn(const Piece& picture, const Area& region) {
    const Area& whole = picture.whole;
    if (!Meets(region, picture.area, SlackPixels())) return false;
    const Bitmap& outline = static_cast<const Image*>(picture.element->graphic)->sprite.Outline();
    if (outline.width == 0) {
        const Vec2 margin = kPictureMargin * (whole.max - whole.min);
        return Meets(region, Intersect({whole.min + margin, whole.max - margin}, picture.area), SlackPixels());
    }
    // Only the cells whose middles lie inside both by more than the slack count.
    const Area shared = Intersect(region, picture.area);
    const Area inside{shared.min + SlackPixels(), shared.max - SlackPixels()};
    const Vec2 cell = (whole.max - whole.min) / Vec2(outline.Size());
    const IVec2 first = glm::max(IVec2(glm::floor((inside.min - whole.min) / cell)), 0);
    const IVec2 last = glm::min(IVec2(glm::ceil((inside.max - whole.min) / cell)), outline.Size() - 1);
    int painted = 0;
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const Vec2 middle = whole.min + cell * (Vec2(x, y) + 0.5f);
            // The outline's rows run from the top; the screen's y runs up.
            const bool inked = outline.At(x, outline.height - 1 - y).a >= kPaintedAlpha;
            painted += inked && Holds(inside, {middle, middle});
        }
    }
    return painted >= kLeastPaintedCells;
}

void CheckOverPicture(const std::vector<Piece>& pieces, const Piece& text, const Piece& picture, Faults& faults) {
    if (!IsPaintedIn(picture, text.area)) return;
    const Area shared = Intersect(text.area, picture.area);
    if (IsPlateBetween(pieces, text, picture, shared) || IsFaceOf(picture, text)) return;
    faults.push_back(fmt::format("{}: \"{}\" lies {} the picture {}", text.Name(), Letters(text),
                                 text.index > picture.index ? "over" : "under", picture.Name()));
}

/// The share of a text's letters that lie inside a round plate, as a disc or a pill is, sampled across them.
float ShareOnRoundPlate(const Piece& text, const Piece& plate) {
    constexpr int kColumns = 12, kRows = 4;
    const auto& box = static_cast<const Box&>(*plate.element->graphic);
    const Vec2 local = plate.element->rect->Size();
    const Vec2 size = plate.whole.max - plate.whole.min;
    const float radius = std::min(box.radius * size.x / local.x, std::min(size.x, size.y) / 2);
    const Area core{plate.whole.min + radius, plate.whole.max - radius};
    int inside = 0;
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kColumns; ++x) {
            const Vec2 point = glm::mix(text.area.min, text.area.max, (Vec2(x, y) + 0.5f) / Vec2(kColumns, kRows));
            inside += glm::length(point - glm::clamp(point, core.min, core.max)) <= radius;
        }
    }
    return float(inside) / float(kColumns * kRows);
}

bool IsRoundPlate(const Piece& piece) {
    const auto* box = piece.kind == Kind::Plate ? dynamic_cast<const Box*>(piece.element->graphic) : nullptr;
    if (!box) return false;
    const Vec2 local = piece.element->rect->Size();
    return box->radius >= std::min(local.x, local.y) / 2;
}

/// A text that lies partly on a disc or a pill and partly off it, across its rim, unless a plate drawn between them
/// gives the whole text its own ground.
void CheckAcrossRim(const std::vector<Piece>& pieces, const Piece& text, const Piece& plate, Faults& faults) {
    constexpr float kLeastShare = 0.1f;
    if (plate.index > text.index || !IsRoundPlate(plate) || !Meets(text.area, plate.area, SlackPixels())) return;
    if (Holds(plate.area, text.area, SlackPixels())) return;
    if (IsPlateBetween(pieces, plate, text, text.area)) return;
    // A round button may wear its label across its foot, but no wider than itself.
    const PointerHandler* button = PressHandlerOf(plate.Owner());
    if (button && button == PressHandlerOf(text.Owner())) {
        const bool wider =
            text.area.min.x < plate.area.min.x - SlackPixels() || text.area.max.x > plate.area.max.x + SlackPixels();
        if (wider) faults.push_back(fmt::format("{}: \"{}\" is wider than its button", text.Name(), Letters(text)));
        return;
    }
    const float share = ShareOnRoundPlate(text, plate);
    if (share >= kLeastShare && share <= 1 - kLeastShare)
        faults.push_back(fmt::format("{}: \"{}\" lies across the rim of {}", text.Name(), Letters(text), plate.Name()));
}

}  // namespace

float SlackPixels() {
    return kSlackUnits * DesignScale();
}

bool IsPlateBetween(const std::vector<Piece>& pieces, const Piece& a, const Piece& b, const Area& shared) {
    const auto [low, high] = std::minmax(a.index, b.index);
    return std::any_of(pieces.begin() + static_cast<long>(low) + 1, pieces.begin() + static_cast<long>(high),
                       [&](const Piece& p) { return p.kind == Kind::Plate && Holds(p.area, shared, SlackPixels()); });
}

void CheckTexts(const std::vector<Piece>& pieces, const std::vector<bool>& audited, Faults& faults) {
    std::vector<const Piece*> texts;
    for (const Piece& piece : pieces) {
        if (piece.kind != Kind::Text || !audited[piece.index]) continue;
        if (piece.units < kLeastTextUnits * kSizeTolerance)
            faults.push_back(
                fmt::format("{}: \"{}\" is only {:.0f} units high", piece.Name(), Letters(piece), piece.units));
        for (const Piece* other : texts) {
            if (Meets(piece.area, other->area, SlackPixels()))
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
            if (picture.kind == Kind::Plate) CheckAcrossRim(pieces, text, picture, faults);
        }
    }
}

}  // namespace wt::ui::audit
