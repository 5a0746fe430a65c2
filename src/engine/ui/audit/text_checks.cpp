#include "engine/ui/audit/text_checks.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <ranges>
#include <set>
#include <tuple>

#include "engine/render/pictures/bitmap.h"
#include "engine/ui/controls/pointer_handler.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/system/canvas.h"
#include "engine/ui/text/text.h"

namespace wt::ui::audit {
namespace {

/// Text sizes are rounded to whole units on the way to the screen.
constexpr float kSizeTolerance = 0.93f;
/// An icon's art leaves this share of each side bare, which a text may cross.
constexpr float kPictureMargin = 0.08f;
/// Letters at least this many units high make a heading, such as a page's title or the words over a race's wipeout.
constexpr float kLeastHeadingUnits = 50;
/// Of a word, what may show beside a plate that cuts it and still read as a stray fragment, as "Tro" of "Trophies".
constexpr float kMostFragmentShare = 0.5f;
/// Letters this high make a heading also where they stand on no ribbon of their own, as the mark between two teams.
constexpr float kLeastDisplayUnits = 80;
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

/// The middles of the cells of a picture's outline that hold its paint, in screen pixels; for a picture whose outline
/// cannot be had, a grid over its rectangle less a bare margin on each side.
std::vector<Vec2> PaintedPoints(const Piece& picture) {
    constexpr int kGrid = 12;
    const Area& whole = picture.whole;
    const Bitmap& outline = static_cast<const Image*>(picture.element->graphic)->sprite.Outline();
    std::vector<Vec2> points;
    if (outline.width == 0) {
        const Vec2 margin = kPictureMargin * (whole.max - whole.min);
        for (int y = 0; y < kGrid; ++y) {
            for (int x = 0; x < kGrid; ++x)
                points.push_back(glm::mix(whole.min + margin, whole.max - margin, (Vec2(x, y) + 0.5f) / float(kGrid)));
        }
        return points;
    }
    const Vec2 cell = (whole.max - whole.min) / Vec2(outline.Size());
    for (int y = 0; y < outline.height; ++y) {
        for (int x = 0; x < outline.width; ++x) {
            // The outline's rows run from the top; the screen's y runs up.
            if (outline.At(x, outline.height - 1 - y).a >= kPaintedAlpha)
                points.push_back(whole.min + cell * (Vec2(x, y) + 0.5f));
        }
    }
    return points;
}

/// Whether the picture's paint reaches more than a hair's breadth into `region` of the screen, as text crossing a
/// round icon's rim does. A picture whose outline cannot be had is taken to leave a bare margin on each side.
bool IsPaintedIn(const Piece& picture, const Area& region) {
    const Area& whole = picture.whole;
    if (!Meets(region, picture.area, SlackPixels())) return false;
    if (static_cast<const Image*>(picture.element->graphic)->sprite.Outline().width == 0) {
        const Vec2 margin = kPictureMargin * (whole.max - whole.min);
        return Meets(region, Intersect({whole.min + margin, whole.max - margin}, picture.area), SlackPixels());
    }
    // Only the cells whose middles lie inside both by more than the slack count.
    const Area shared = Intersect(region, picture.area);
    const Area inside{shared.min + SlackPixels(), shared.max - SlackPixels()};
    const auto painted = std::ranges::count_if(PaintedPoints(picture), [&](Vec2 point) {
        return Holds(inside, {point, point});
    });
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

/// Plates of other parts drawn over `piece` that meet it and hide what lies under them, such as a panel or a badge. A
/// popup's dim layer is not one: what it dims still shows.
std::vector<const Piece*> CoversOf(const std::vector<Piece>& pieces, const Piece& piece) {
    constexpr float kOpaque = 0.9f;
    std::vector<const Piece*> covers;
    for (auto over = pieces.begin() + static_cast<long>(piece.index) + 1; over != pieces.end(); ++over) {
        const Element& cover = *over->element;
        if (over->kind != Kind::Plate || dynamic_cast<const DimLayer*>(cover.graphic)) continue;
        if (cover.alpha * cover.graphic->color.a < kOpaque || over->Owner().IsInside(piece.Owner())) continue;
        if (Meets(over->area, piece.area, SlackPixels())) covers.push_back(&*over);
    }
    return covers;
}

/// Of `points`, how many one of `covers` hides.
int HiddenCount(const std::vector<Vec2>& points, const std::vector<const Piece*>& covers) {
    return static_cast<int>(std::ranges::count_if(points, [&](Vec2 point) {
        return std::ranges::any_of(covers, [&](const Piece* cover) { return Holds(cover->area, {point, point}); });
    }));
}

/// Whether the plate reaches out past the nearest plate that holds it in the tree, as a popup's ribbon does past the
/// top of its panel.
bool StandsOut(const std::vector<Piece>& pieces, const Piece& plate) {
    for (Object* up = plate.Owner().Parent(); up; up = up->Parent()) {
        const auto panel = std::ranges::find_if(
            pieces, [&](const Piece& piece) { return &piece.Owner() == up && piece.kind == Kind::Plate; });
        if (panel != pieces.end()) return !Holds(panel->area, plate.area, SlackPixels());
    }
    return false;
}

/// Whether the text lies on a plate of its own, as a title on its ribbon does.
bool IsOnBanner(const std::vector<Piece>& pieces, const Piece& text) {
    const Object* holder = text.Owner().Parent();
    return std::ranges::any_of(pieces, [&](const Piece& piece) {
        return &piece.Owner() == holder && piece.kind == Kind::Plate && Holds(piece.area, text.area, SlackPixels());
    });
}

/// Points spread over the text's rectangle.
std::vector<Vec2> TextPoints(const Piece& text) {
    constexpr int kColumns = 12, kRows = 4;
    std::vector<Vec2> points;
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kColumns; ++x)
            points.push_back(glm::mix(text.area.min, text.area.max, (Vec2(x, y) + 0.5f) / Vec2(kColumns, kRows)));
    }
    return points;
}

/// Whether some of the text's letters show and others lie under one of `covers`.
bool IsPartlyHidden(const Piece& text, const std::vector<const Piece*>& covers) {
    if (covers.empty()) return false;
    const std::vector<Vec2> points = TextPoints(text);
    const int hidden = HiddenCount(points, covers);
    return hidden >= kLeastPaintedCells && std::ssize(points) - hidden >= kLeastPaintedCells;
}

/// The share of the text's rectangle that none of `covers` hides.
float ShownShare(const Piece& text, const std::vector<const Piece*>& covers) {
    const std::vector<Vec2> points = TextPoints(text);
    return 1 - float(HiddenCount(points, covers)) / float(points.size());
}

/// A heading, such as a page's title on its ribbon or a large mark on its own, of which some letters show and others
/// lie under a plate of another part: peeking out round the ribbon of a popup over the page, its letters read as a
/// stray part of that ribbon.
void CheckCutHeading(const std::vector<Piece>& pieces, const Piece& text, Faults& faults) {
    if (text.units < kLeastHeadingUnits || (text.units < kLeastDisplayUnits && !IsOnBanner(pieces, text))) return;
    std::vector<const Piece*> covers = CoversOf(pieces, text);
    std::erase_if(covers, [&](const Piece* cover) { return !StandsOut(pieces, *cover); });
    if (IsPartlyHidden(text, covers))
        faults.push_back(
            fmt::format("{}: \"{}\" is cut by the edge of {}", text.Name(), Letters(text), covers.front()->Name()));
}

/// The first layer over the whole screen drawn after `piece` that dims it and lets it show, as a popup's does.
const Piece* DimOver(const std::vector<Piece>& pieces, const Piece& piece) {
    constexpr float kOpaque = 0.9f;
    const auto dim =
        std::find_if(pieces.begin() + static_cast<long>(piece.index) + 1, pieces.end(), [](const Piece& over) {
            if (over.kind != Kind::Plate || !Holds(over.area, ScreenArea(), SlackPixels())) return false;
            return dynamic_cast<const DimLayer*>(over.element->graphic) ||
                   over.element->alpha * over.element->graphic->color.a < kOpaque;
        });
    return dim == pieces.end() ? nullptr : &*dim;
}

/// Whether the text is the label of a button that stands on the world rather than on a panel or page, as the home
/// screen's side buttons do.
bool IsLabelOverWorld(const std::vector<Piece>& pieces, const Piece& text) {
    constexpr float kOpaque = 0.9f;
    const PointerHandler* button = PressHandlerOf(text.Owner());
    if (!button) return false;
    return std::none_of(pieces.begin(), pieces.begin() + static_cast<long>(text.index), [&](const Piece& under) {
        const Element& plate = *under.element;
        if (under.kind != Kind::Plate || PressHandlerOf(under.Owner()) == button) return false;
        return plate.alpha * plate.graphic->color.a >= kOpaque && Holds(under.area, text.area);
    });
}

/// The label of a button over the world under a popup's dim layer that the popup's panel, or a slide beside it, cuts:
/// with no panel of the page round it to read as part of, the letters that peek out beside the popup read as stray
/// fragments, as "Tro" of "Trophies" at a window's side. Under the dim such a button shows whole or not at all.
void CheckCutUnderDim(const std::vector<Piece>& pieces, const Piece& text, Faults& faults) {
    const Piece* dim = DimOver(pieces, text);
    if (!dim || !IsLabelOverWorld(pieces, text)) return;
    std::vector<const Piece*> covers = CoversOf(pieces, text);
    // A side of the popup that runs down through the word leaves a few letters as a fragment beside it.
    std::erase_if(covers, [&](const Piece* cover) {
        const bool across = cover->area.min.y <= text.area.min.y && cover->area.max.y >= text.area.max.y;
        return cover->index < dim->index || !across;
    });
    if (IsPartlyHidden(text, covers) && ShownShare(text, covers) <= kMostFragmentShare)
        faults.push_back(fmt::format("{}: \"{}\" peeks out beside {} over the dim layer", text.Name(), Letters(text),
                                     covers.front()->Name()));
}

/// A plate that carries a text and is laid with the picture, as a count's chip on an item's icon is.
bool IsBadgeOf(const std::vector<Piece>& pieces, const Piece& plate, const Piece& picture) {
    // Either beside the picture, or in a frame of its own beside the picture's.
    const Object* frame = picture.Owner().Parent();
    const Object* holder = plate.Owner().Parent();
    if (!frame || !holder || (holder != frame && holder->Parent() != frame->Parent())) return false;
    return std::ranges::any_of(pieces, [&](const Piece& text) {
        return text.kind == Kind::Text && text.Owner().IsInside(plate.Owner()) && &text.Owner() != &plate.Owner();
    });
}

/// A badge that reaches into the middle fifth of its picture's paint, where what the picture shows is, rather than
/// keeping to a corner or an edge of it. A badge as large as the picture, or over all of it, is its ground or cover.
void CheckBadgeOnPicture(const std::vector<Piece>& pieces, const Piece& picture, Faults& faults) {
    constexpr float kBadgeReach = 0.4f;  // Of the paint's width and height, from its edge.
    const std::vector<Vec2> points = PaintedPoints(picture);
    if (points.empty()) return;
    Area paint{points.front(), points.front()};
    for (const Vec2& point : points) paint = {glm::min(paint.min, point), glm::max(paint.max, point)};
    const Vec2 edge = kBadgeReach * (paint.max - paint.min);
    const Area heart{paint.min + edge, paint.max - edge};
    const auto size = [](const Area& a) { return (a.max.x - a.min.x) * (a.max.y - a.min.y); };
    for (const Piece* cover : CoversOf(pieces, picture)) {
        if (!IsBadgeOf(pieces, *cover, picture) || !Meets(cover->area, heart, SlackPixels())) continue;
        if (Holds(cover->area, paint) || size(cover->area) >= size(picture.whole)) continue;
        faults.push_back(
            fmt::format("{}: its badge {} covers the middle of the picture", picture.Name(), cover->Name()));
        return;
    }
}

/// Whether an opaque plate of the screen other than a dim layer, such as a panel, hides the whole piece of the world.
bool IsBehindPanel(const std::vector<Piece>& screen, const Piece& piece) {
    constexpr float kOpaque = 0.9f;
    return std::ranges::any_of(screen, [&](const Piece& over) {
        const Element& plate = *over.element;
        return over.kind == Kind::Plate && !dynamic_cast<const DimLayer*>(plate.graphic) &&
               plate.alpha * plate.graphic->color.a >= kOpaque && Holds(over.area, piece.area);
    });
}

/// A picture that the screen's edge, rather than a list's mask, cuts to a sliver, such as the tail of a ribbon that
/// peeks in as a stray shape: less than half of it shows.
void CheckSliverAtEdge(const Piece& picture, Faults& faults) {
    constexpr float kLeastShownShare = 0.5f;
    if (Holds(ScreenArea(), picture.whole, SlackPixels())) return;
    if (picture.element->isClipped && !Holds(picture.element->clip, ScreenArea(), SlackPixels())) return;
    const std::vector<Vec2> points = PaintedPoints(picture);
    const auto shown = std::ranges::count_if(points, [](Vec2 point) { return Holds(ScreenArea(), {point, point}); });
    if (shown >= kLeastPaintedCells && float(shown) < kLeastShownShare * float(points.size()))
        faults.push_back(fmt::format("{}: only a sliver of the picture shows at the screen's edge", picture.Name()));
}

/// Whether a word of the world stands on one line with a button's label, nearer than a letter's height: "Trophies"
/// and "Bosun Barney" side by side read as one line.
bool ReadsOnWith(const Piece& word, const Piece& label) {
    const float height = label.area.max.y - label.area.min.y;
    const float shared = std::min(word.area.max.y, label.area.max.y) - std::max(word.area.min.y, label.area.min.y);
    return shared > 0 && Apart(word.area, label.area) < height;
}

}  // namespace

void CheckCutPieces(const std::vector<Piece>& pieces, Faults& faults) {
    for (const Piece& piece : pieces) {
        if (piece.kind == Kind::Text) {
            CheckCutHeading(pieces, piece, faults);
            CheckCutUnderDim(pieces, piece, faults);
        }
        if (piece.kind != Kind::Picture) continue;
        CheckBadgeOnPicture(pieces, piece, faults);
        CheckSliverAtEdge(piece, faults);
    }
}

void CheckWorldLabelsApartFromScreen(const std::vector<Piece>& screen, Faults& faults) {
    constexpr float kLeastGapUnits = 12;
    constexpr float kLeastBannerUnits = 100;  // Words as large stand over the world as a banner does, as "Wipeout!".
    constexpr float kFaintestLabel = 0.5f;    // Fainter, a sign is on its way out.
    const float gap = kLeastGapUnits * DesignScale();
    // A popup's dim layer or a page over the whole screen: the fighters are not what the player looks at.
    const bool covered = std::ranges::any_of(screen, [](const Piece& piece) {
        return piece.kind == Kind::Plate && Holds(piece.area, ScreenArea(), SlackPixels());
    });
    const WorldLabels labels = CollectWorldLabels();
    std::set<std::pair<int, std::size_t>> met;
    for (const Piece& label : labels.pieces) {
        const bool faint = label.element->alpha * label.element->graphic->color.a < kFaintestLabel;
        if (label.kind == Kind::Other || faint || IsBehindPanel(screen, label)) continue;
        const WorldCanvas& canvas = labels.canvases[label.label]->Get<WorldCanvas>();
        const bool keepsOff = (canvas.keepsOffFigures || canvas.passes) && !covered;
        for (const Piece& over : screen) {
            // Any label keeps clear of words that stand over the world, as a wipeout's do, also under their dim layer,
            // and off the line of a side button's label; a fighter's label keeps off the controls, as it keeps off the
            // other fighters, and so does a number that hops up from a hit, which would hide a mark such as a boss's.
            const bool heading =
                over.kind == Kind::Text && over.units >= kLeastBannerUnits && !IsOnBanner(screen, over);
            const bool control = keepsOff && over.kind != Kind::Other && !Holds(over.area, ScreenArea(), SlackPixels());
            const bool oneLine = !covered && label.kind == Kind::Text && over.kind == Kind::Text && !heading &&
                                 ReadsOnWith(label, over) && IsLabelOverWorld(screen, over);
            const bool near = heading ? Meets(label.Reach(), over.Reach(), -gap)
                                      : oneLine || (control && Meets(label.Reach(), over.Reach(), SlackPixels()));
            if (!near || !met.emplace(label.label, over.index).second) continue;
            const char* fault = heading   ? "comes within 12 units of it"
                                : oneLine ? "reads on one line with it"
                                          : "lies on it";
            faults.push_back(
                fmt::format("{}: the world label {} {}", over.Name(), labels.canvases[label.label]->Path(), fault));
        }
    }
}

void CheckShrunkNames(const std::vector<Piece>& pieces, Faults& faults) {
    // The texts of one kind in tiles of one set, along one row: by the set, the text's name, its own size and the
    // top of its rectangle in whole pixels.
    using Row = std::tuple<const Object*, std::string, float, long>;
    std::map<Row, std::vector<const Piece*>> rows;
    for (const Piece& piece : pieces) {
        const Object* tile = piece.Owner().Parent();
        if (piece.kind != Kind::Text || !tile || !tile->Parent()) continue;
        // A count that does not fit shrinks, as "50,000" beside "5,000" does; a name has letters.
        if (std::ranges::none_of(Letters(piece), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
            continue;
        const Text& text = *TextOf(*piece.element);
        const long top = std::lround(piece.element->rect->WorldArea().max.y);
        rows[{tile->Parent(), piece.Owner().name, text.FontSize(), top}].push_back(&piece);
    }
    for (const auto& [row, texts] : rows) {
        if (texts.size() < 2) continue;
        const auto shown = [](const Piece* piece) { return TextOf(*piece->element)->ShownFontSize(); };
        const float largest = std::ranges::max(texts | std::views::transform(shown));
        for (const Piece* text : texts) {
            if (shown(text) < largest * kSizeTolerance)
                faults.push_back(fmt::format("{}: \"{}\" is fitted smaller than the others of its row", text->Name(),
                                             Letters(*text)));
        }
    }
}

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
