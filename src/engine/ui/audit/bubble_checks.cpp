#include "engine/ui/audit/bubble_checks.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "engine/render/render_world.h"
#include "engine/render/view/camera.h"
#include "engine/render/view/screen_box.h"
#include "engine/scene/scenes.h"
#include "engine/ui/audit/bubble.h"
#include "engine/ui/audit/keep_in_view.h"
#include "engine/ui/audit/scene_checks.h"
#include "engine/ui/controls/controls.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/system/canvas.h"
#include "engine/ui/text/text.h"

namespace wt::ui {

std::vector<Area> Bubble::Shape() {
    auto* rect = Owner().TryGet<Rect>();
    return rect ? std::vector{rect->WorldArea()} : std::vector<Area>{};
}

Area KeepClear::ScreenBox(const Camera& camera) {
    Object& thing = Owner();
    if (thing.TryGet<Rect>() || !IsActiveAndEnabled() || !IsOnLayers(thing, camera.layerMask)) return {};
    if (reach == Vec3(0)) return ScreenBoxOf(camera, thing);
    Bounds local;
    local.Add(-reach);
    local.Add(reach);
    return camera.WorldToScreen(local.Transformed(thing.WorldMatrix()));
}

namespace audit {
namespace {

/// A world label fainter than this is on its way out, giving way to what comes over it.
constexpr float kFaintestLabel = 0.5f;

/// One bubble as the screen shows it.
struct Seen {
    const std::vector<Piece>& screen;
    const Bubble& bubble;
    const Object& own;
    std::vector<Area> shape;  ///< Cut by the screen's edge.
    Area target;              ///< Where its target shows; empty for none.
    std::size_t first = 0;    ///< The index of its lowest piece.

    bool Covers(const Area& area) const {
        return std::ranges::any_of(shape, [&](const Area& part) { return Meets(part, area, SlackPixels()); });
    }
};

bool IsShown(const std::vector<Piece>& screen, const Object& object) {
    return std::ranges::any_of(screen, [&](const Piece& piece) { return piece.Owner().IsInside(object); });
}

/// Where a bubble's target shows: a control with its labels, or what a thing of the world draws.
Area TargetArea(const std::vector<Piece>& screen, Object& target) {
    if (auto* rect = target.TryGet<Rect>()) {
        Area area = rect->WorldArea();
        for (const Piece& piece : screen) {
            if (piece.kind != Kind::Other && piece.Owner().IsInside(target))
                area = {glm::min(area.min, piece.area.min), glm::max(area.max, piece.area.max)};
        }
        return area;
    }
    const Camera* camera = Camera::Main();
    return camera ? ScreenBoxOf(*camera, target) : Area{};
}

/// A page or a popup's dim layer over the whole screen, drawn from `from` on and under the bubble; with `solid`, only
/// one that takes taps. The dim layer that the bubble comes with, as a lesson's, is not one: what lies under it still
/// shows, and the player needs it next; nor is one over both, as a lesson's over a gift's pill, under which the two
/// still meet.
bool IsPlateUnder(const Seen& seen, std::size_t from, bool solid) {
    for (std::size_t i = from; i < seen.first; ++i) {
        const Piece& over = seen.screen[i];
        if (over.kind == Kind::Plate && (over.element->takesHits || !solid) &&
            Holds(over.area, ScreenArea(), SlackPixels()) && !over.Owner().IsInside(seen.own))
            return true;
    }
    return false;
}

/// Such a plate over the piece puts it out of play.
bool IsOutOfPlay(const Seen& seen, const Piece& piece) {
    return IsPlateUnder(seen, piece.index + 1, true);
}

/// Such a plate anywhere hides the world, which the bubble then need not keep clear of.
bool IsWorldCovered(const Seen& seen) {
    return IsPlateUnder(seen, 0, false);
}

/// What the bubble may lie over: its own parts, its target's, what lies across the target, such as a touch pad under
/// the whole screen, and what is out of play.
bool MayLieOver(const Seen& seen, const Piece& piece) {
    if (piece.Owner().IsInside(seen.own)) return true;
    if (seen.bubble.target && piece.Owner().IsInside(*seen.bubble.target)) return true;
    const Vec2 middle = MiddleOf(seen.target);
    if (!seen.target.IsEmpty() && Holds(piece.area, {middle, middle})) return true;
    return IsOutOfPlay(seen, piece);
}

/// A control switched on that the bubble lies over.
const Piece* ControlUnder(const Seen& seen) {
    for (const Piece& piece : seen.screen) {
        const PointerHandler* handler = piece.element->handler;
        if (!handler || !handler->IsControl() || !handler->IsUsable() || MayLieOver(seen, piece)) continue;
        if (seen.Covers(piece.area)) return &piece;
    }
    return nullptr;
}

/// An icon or a portrait that the bubble lies over, such as the picture of the box that a lesson offers beside the
/// button that opens it. One of a control switched off, such as a locked choice, may be covered.
const Piece* PictureUnder(const Seen& seen) {
    for (const Piece& piece : seen.screen) {
        if (piece.kind != Kind::Picture || MayLieOver(seen, piece)) continue;
        const PointerHandler* control = PressHandlerOf(piece.Owner());
        if (control && control->IsControl() && !control->IsUsable()) continue;
        if (seen.Covers(piece.area)) return &piece;
    }
    return nullptr;
}

/// What a screen of the world is about, or marked to be kept clear, where the bubble lies over it.
const Object* MarkUnder(const Seen& seen, const Camera& camera) {
    for (KeepInView* mark : Scenes::FindAll<KeepInView>()) {
        const std::optional<Area> box = HeldBox(camera, *mark);
        if (box && !box->IsEmpty() && seen.Covers(*box)) return &mark->Owner();
    }
    for (KeepClear* subject : Scenes::FindAll<KeepClear>()) {
        const Area box = subject->ScreenBox(camera);
        if (!box.IsEmpty() && seen.Covers(box)) return &subject->Owner();
    }
    return nullptr;
}

/// A part of the interface marked to be kept clear, where the bubble lies over it.
const Object* SubjectUnder(const Seen& seen) {
    for (KeepClear* subject : Scenes::FindAll<KeepClear>()) {
        Object& thing = subject->Owner();
        auto* shape = thing.TryGet<Rect>();
        if (shape && IsShown(seen.screen, thing.Parent() ? *thing.Parent() : thing) && seen.Covers(shape->WorldArea()))
            return &thing;
    }
    return nullptr;
}

/// The first name or sign of the world whose words the bubble hides: those that move clear of the interface, stand over
/// their place or stay up with a figure, and are not on their way out. A number that hops up from a hit soon goes.
const Object* WorldLabelUnder(const Seen& seen, const WorldLabels& labels) {
    for (const Piece& piece : labels.pieces) {
        const WorldCanvas& canvas = labels.canvases[piece.label]->Get<WorldCanvas>();
        const bool kept =
            canvas.movesClearOfInterface || canvas.staysOverPlace || canvas.keepsOffFigures || canvas.lasts;
        const bool shown = piece.element->alpha * piece.element->graphic->color.a >= kFaintestLabel;
        if (piece.kind == Kind::Text && kept && shown && seen.Covers(piece.Reach()))
            return labels.canvases[piece.label];
    }
    return nullptr;
}

/// Whether what the bubble comes with dims the whole screen round its target, as a lesson does that lets the player
/// on only by that tap.
bool HoldsTheScreen(const Seen& seen) {
    return std::ranges::any_of(seen.screen, [&](const Piece& piece) {
        return piece.Owner().IsInside(seen.own) && dynamic_cast<const DimLayer*>(piece.element->graphic) &&
               piece.element->takesHits && Holds(piece.area, ScreenArea(), SlackPixels());
    });
}

/// Whether what the bubble comes with shows any words.
bool SaysSomething(const Seen& seen) {
    return std::ranges::any_of(seen.screen, [&](const Piece& piece) {
        const Text* text = piece.kind == Kind::Text ? TextOf(*piece.element) : nullptr;
        return text && piece.Owner().IsInside(seen.own) && !text->PlainText().empty();
    });
}

void CheckOne(const Seen& seen, Faults& faults) {
    const auto report = [&](const std::string& fault) {
        faults.push_back(fmt::format("{}: {}", seen.bubble.Owner().Path(), fault));
    };
    // A hand alone over a dimmed screen leaves the player guessing why nothing else answers.
    const bool control = seen.bubble.target && seen.bubble.target->TryGet<Rect>();
    if (seen.bubble.restsOnTarget && control && HoldsTheScreen(seen) && !SaysSomething(seen))
        report(fmt::format("holds the screen to {} and says nothing of what to do", seen.bubble.target->Path()));
    if (!seen.bubble.restsOnTarget && !seen.target.IsEmpty() && seen.Covers(seen.target))
        report(fmt::format("lies over what it points at, {}", seen.bubble.target->Path()));
    if (const Piece* control = ControlUnder(seen)) report(fmt::format("lies over the control {}", control->Name()));
    if (const Piece* picture = PictureUnder(seen)) report(fmt::format("lies over the picture {}", picture->Name()));
    if (const Object* subject = SubjectUnder(seen)) report(fmt::format("lies over {}", subject->Path()));
    // A lesson's own dim layer leaves the world in sight.
    const Camera* camera = Camera::Main();
    if (!camera || IsWorldCovered(seen)) return;
    if (const Object* label = WorldLabelUnder(seen, CollectWorldLabels()))
        report(fmt::format("lies over the world label {}", label->Path()));
    if (const Object* mark = MarkUnder(seen, *camera)) report(fmt::format("lies over {}", mark->Path()));
}

}  // namespace

void CheckBubbles(const std::vector<Piece>& screen, Faults& faults) {
    const Area allowed{ScreenArea().min - SlackPixels(), ScreenArea().max + SlackPixels()};
    for (Bubble* bubble : Scenes::FindAll<Bubble>()) {
        if (!bubble->IsActiveAndEnabled() || !IsShown(screen, bubble->Owner())) continue;
        Seen seen{.screen = screen, .bubble = *bubble, .own = bubble->own ? *bubble->own : bubble->Owner()};
        for (const Area& part : bubble->Shape()) {
            if (Intersect(part, allowed) != part) {
                faults.push_back(fmt::format("{}: reaches off the screen", bubble->Owner().Path()));
                break;
            }
        }
        for (const Area& part : bubble->Shape()) seen.shape.push_back(Intersect(part, ScreenArea()));
        if (bubble->target) seen.target = TargetArea(screen, *bubble->target);
        seen.first = std::ranges::find_if(screen, [&](const Piece& piece) {
                         return piece.Owner().IsInside(bubble->Owner());
                     })->index;
        CheckOne(seen, faults);
    }
}

}  // namespace audit
}  // namespace wt::ui
