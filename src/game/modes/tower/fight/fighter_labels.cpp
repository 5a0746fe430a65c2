#include "game/modes/tower/fight/fighter_labels.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "engine/render/drawables/mesh_renderer.h"
#include "engine/render/view/camera.h"
#include "engine/render/view/screen_outline.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/system/shown.h"
#include "engine/ui/text/text.h"
#include "game/modes/tower/rules/label_spread.h"
#include "game/monsters/body/monster_canvas.h"
#include "game/monsters/body/monster_controller.h"
#include "game/monsters/effects/world_toast_panel.h"

namespace wt {
namespace {

/// Units of the screen's design between a label and its fighter's body within which a player sees whose it is.
constexpr float kNearUnits = 80;
/// Units of the screen's design between two labels, so that their outlines stay apart.
constexpr float kGapUnits = 6;
/// The share of its width by which a label may step aside rather than rise into a column over the heap, or to keep off
/// the face or the body of another fighter.
constexpr float kSidestepShare = 0.4f;
/// The bands that a fighter's body is cut in, bottom to top.
constexpr int kBodyBands = 6;
/// Units of the screen's design by which each band is widened on every side, so that a label keeps a little off a body.
constexpr float kBandWideningUnits = 6;
/// The same for someone who wears no label, as a trainer beside a turn battle: a fighter's health at their shoes reads
/// as theirs.
constexpr float kPersonWideningUnits = 48;
/// The most of the screen that a piece of the interface may cover and still count as a bar or a button, rather than a
/// layer that catches taps over the whole arena.
constexpr float kMostBarShare = 0.3f;
/// Units of the screen's design under the bars at the top that are kept for the numbers that hop up.
constexpr float kToastRoomUnits = 110;
/// Units of the screen's design round a mark of the interface that a number hopping up keeps off, for its outline and
/// the overshoot of its pop.
constexpr float kMarkRoomUnits = 16;
/// Outlines worked out afresh in a frame, besides those of fighters just come: ten fighters each have theirs again
/// within four frames.
constexpr int kFreshPerFrame = 3;
/// Frames between two searches of the whole screen for its bars, which are followed where they move in between: one
/// that goes is missed at once, and one that comes is found within a third of a second.
constexpr int kBarSearchFrames = 20;
/// Degrees of a turn that count as much as a frame's age towards working out an outline again: a fighter that swings
/// round to face its target changes its outline far more than one that walks on.
constexpr float kDegreesPerFrame = 6;

/// Bands across what the fighter's model covers on the screen, in pixels, bottom first; none when some of it lies
/// behind the camera.
std::vector<Area> BodyOnScreen(const Camera& camera, Object& fighter, float wideningUnits = kBandWideningUnits) {
    std::vector<Area> bands;
    const float widening = wideningUnits * ui::DesignScale();
    for (MeshRenderer* mesh : fighter.FindAllInChildren<MeshRenderer>()) {
        for (const Area& band : BandsOf(camera, *mesh, kBodyBands))
            bands.push_back({band.min - widening, band.max + widening});
    }
    return bands;
}

Area BoxRound(const std::vector<Area>& bands) {
    Area box{Vec2(1e9f), Vec2(-1e9f)};
    for (const Area& band : bands) box = {glm::min(box.min, band.min), glm::max(box.max, band.max)};
    return box;
}

/// The middle of the upper half of the box, which is loose round ears, limbs and tails.
Area FaceIn(const Area& box) {
    constexpr float kBeside = 0.3f;  // Shares of the box: each side beside the face, and above and below it.
    constexpr float kAbove = 0.15f;
    constexpr float kBelow = 0.5f;
    if (box.IsEmpty()) return {};
    const Vec2 size = box.max - box.min;
    return {{box.min.x + size.x * kBeside, box.min.y + size.y * kBelow},
            {box.max.x - size.x * kBeside, box.max.y - size.y * kAbove}};
}

/// Whether it is shown and covers no more of the screen than a bar may.
bool IsBarSized(const ui::Element& element) {
    if (!element.graphic || !ui::IsShown(element)) return false;
    const Vec2 size = ui::ScreenArea().max - ui::ScreenArea().min;
    const Area area = ui::ShownArea(element);
    const Vec2 extent = area.max - area.min;
    return extent.x * extent.y <= kMostBarShare * size.x * size.y;
}

/// The screen's bars, buttons and cards that take taps.
std::vector<ui::Element> BarElements(const ui::Elements& elements) {
    std::vector<ui::Element> bars;
    for (const ui::Element& element : elements) {
        if (element.takesHits && !ui::TextOf(element) && IsBarSized(element)) bars.push_back(element);
    }
    return bars;
}

/// The words, pictures and panels that lie outside `bars`, as the mark of a boss's floor.
std::vector<ui::Element> MarkElements(const ui::Elements& elements, const std::vector<ui::Element>& bars) {
    std::vector<ui::Element> marks;
    for (const ui::Element& element : elements) {
        const bool bar = element.takesHits && !ui::TextOf(element);
        if (bar || !IsBarSized(element) || element.graphic->decoration) continue;
        const Area area = ui::ShownArea(element);
        const auto holds = [&](const ui::Element& bar) { return ui::Holds(ui::ShownArea(bar), area); };
        if (std::ranges::none_of(bars, holds)) marks.push_back(element);
    }
    return marks;
}

std::vector<Area> BarsOnScreen() {
    std::vector<Area> bars;
    for (const ui::Element& element : BarElements(ui::OnScreen())) bars.push_back(ui::ShownArea(element));
    return bars;
}

/// Where no label goes: the bars, and what lies past the screen's top and bottom. The bars in the upper half reach
/// down by the room that a number hopping up from a label needs, so that no label pushes one under them.
std::vector<Area> ClosedToLabels(const std::vector<Area>& bars) {
    const Area screen = ui::ScreenArea();
    const Vec2 size = screen.max - screen.min;
    std::vector<Area> closed{{{screen.min.x, screen.max.y}, {screen.max.x, screen.max.y + size.y}},
                             {{screen.min.x, screen.min.y - size.y}, {screen.max.x, screen.min.y}}};
    for (const Area& bar : bars) {
        const bool overhead = ui::MiddleOf(bar).y > ui::MiddleOf(screen).y;
        closed.push_back({{bar.min.x, bar.min.y - (overhead ? kToastRoomUnits * ui::DesignScale() : 0)}, bar.max});
    }
    return closed;
}

/// Those of them that stand on the field.
std::vector<MonsterController*> Standing(std::span<MonsterController* const> all) {
    std::vector<MonsterController*> fighters;
    for (MonsterController* fighter : all) {
        if (fighter && fighter->Owner().IsActiveInHierarchy()) fighters.push_back(fighter);
    }
    return fighters;
}

/// Moves the fighters' labels clear of one another, of the other fighters' bodies (`bodyOfEach`, by fighter), of the
/// `others` who show no label and of the bars, and gives where the labels lie on the screen now. With `nearestOwn`,
/// each label keeps nearer its own fighter than the others.
std::vector<Area> SpreadLabels(const Camera& camera, std::span<MonsterController* const> fighters,
                               const std::vector<std::vector<Area>>& bodyOfEach, std::span<const Area> others,
                               const std::vector<Area>& bars, bool nearestOwn = false,
                               towers::SpreadHistory* history = nullptr) {
    const float gap = kGapUnits * ui::DesignScale();
    const float screenWidth = static_cast<float>(camera.PixelSize().x);
    std::vector<MonsterCanvas*> canvases;
    std::vector<Area> labels, faces, bodies;
    std::vector<int> bodyOf;
    std::vector<Vec2> shifts;  // Sideways, in pixels, and the pixels in a unit of the canvas.
    std::vector<float> ranks;
    const auto wasBelow = std::make_unique<bool[]>(fighters.size());
    for (std::size_t f = 0; f < fighters.size(); ++f) {
        MonsterCanvas& canvas = *fighters[f]->monsterCanvas;
        const auto place = canvas.LabelOnScreen(camera);
        // One that shows no label, as a fallen one does, still stands in the way of the others' labels.
        const std::vector<Area>& body = bodyOfEach[f];
        bodies.insert(bodies.end(), body.begin(), body.end());
        bodyOf.insert(bodyOf.end(), body.size(), place ? static_cast<int>(labels.size()) : -1);
        if (!place) continue;
        faces.push_back(FaceIn(BoxRound(body)));
        Area label = place->area;
        // Kept inside the screen, for a fighter near its edge.
        const float inward = std::max(gap - label.min.x, 0.0f) - std::max(label.max.x - screenWidth + gap, 0.0f);
        label.min.x += inward;
        label.max.x += inward;
        canvases.push_back(&canvas);
        labels.push_back(label);
        shifts.emplace_back(inward, place->pixels);
        // A label that was moved keeps its turn after the one under it, or two fighters side by side would swap
        // places with every step.
        ranks.push_back(label.min.y + canvas.Offset().y * place->pixels);
        wasBelow[canvases.size() - 1] = towers::IsBelow(canvas.Offset());
    }
    bodies.insert(bodies.end(), others.begin(), others.end());
    bodyOf.insert(bodyOf.end(), others.size(), -1);
    const float width = labels.empty() ? 0 : labels[0].max.x - labels[0].min.x;
    const towers::Sidestep aside{kSidestepShare * width, {gap, screenWidth - gap}};
    const std::vector<Area> fixed = ClosedToLabels(bars);
    const std::vector<Vec2> moves = towers::SpreadLabels(labels, gap, ranks, aside,
                                                         {.faces = faces,
                                                          .bodies = bodies,
                                                          .bodyOf = bodyOf,
                                                          .wasBelow = {wasBelow.get(), canvases.size()},
                                                          .fixed = fixed,
                                                          .near = kNearUnits * ui::DesignScale(),
                                                          .nearestOwn = nearestOwn},
                                                         history);
    std::vector<Area> placed;
    for (std::size_t i = 0; i < canvases.size(); ++i) {
        canvases[i]->SetOffset((Vec2(shifts[i].x, 0) + moves[i]) / shifts[i].y);
        placed.push_back({labels[i].min + moves[i], labels[i].max + moves[i]});
    }
    return placed;
}

}  // namespace

const std::vector<Area>& FighterLabels::Bars::Now() {
    const bool gone = std::ranges::any_of(
        followed_, [](const Followed& bar) { return !bar.rect || !bar.rect->Owner().IsActiveInHierarchy(); });
    if (gone || --untilSearch_ <= 0) {
        followed_.clear();
        const ui::Elements elements = ui::OnScreen();
        const std::vector<ui::Element> bars = BarElements(elements);
        const auto follow = [&](const ui::Element& element, bool mark) {
            followed_.push_back({*element.rect, element.isClipped ? element.clip : ui::ScreenArea(), mark});
        };
        for (const ui::Element& element : bars) follow(element, false);
        for (const ui::Element& element : MarkElements(elements, bars)) follow(element, true);
        untilSearch_ = kBarSearchFrames;
    }
    areas_.clear();
    marks_.clear();
    for (const Followed& bar : followed_) {
        const Area area = ui::Intersect(ui::Intersect(bar.rect->WorldArea(), ui::ScreenArea()), bar.clip);
        if (!bar.mark) {
            areas_.push_back(area);
        } else if (!area.IsEmpty()) {
            const float room = kMarkRoomUnits * ui::DesignScale();
            marks_.push_back({area.min - room, area.max + room});
        }
    }
    return areas_;
}

FighterLabels::Seen& FighterLabels::SeenOf(Object& fighter) {
    const auto found = std::ranges::find_if(seen_, [&](const Seen& seen) { return seen.fighter.Get() == &fighter; });
    if (found != seen_.end()) return *found;
    return seen_.emplace_back(Seen{.fighter = fighter});
}

std::vector<std::vector<Area>> FighterLabels::BodiesOnScreen(const Camera& camera,
                                                             std::span<MonsterController* const> fighters, int fresh) {
    for (Seen& seen : seen_) seen.shown = false;
    for (MonsterController* fighter : fighters) {
        Seen& seen = SeenOf(fighter->Owner());
        const MeshRenderer* renderer = fighter->Owner().FindInChildren<MeshRenderer>();
        const void* mesh = renderer ? renderer->mesh.get() : nullptr;
        if (seen.mesh != mesh) seen = {.fighter = fighter->Owner(), .mesh = mesh, .frames = -1};
        seen.shown = true;
    }
    std::erase_if(seen_, [](const Seen& seen) { return !seen.shown || !seen.fighter; });
    std::vector<Seen*> looks;
    for (MonsterController* fighter : fighters) looks.push_back(&SeenOf(fighter->Owner()));
    // Those never seen first, then those gone longest or turned furthest.
    const auto due = [](const Seen* seen) {
        if (seen->frames < 0) return 1e9f;
        return static_cast<float>(seen->frames) + Angle(seen->turn, seen->fighter->Rotation()) / kDegreesPerFrame;
    };
    std::vector<Seen*> order = looks;
    std::ranges::stable_sort(order, std::greater{}, due);
    for (std::size_t i = 0; i < order.size(); ++i) {
        Seen& seen = *order[i];
        const Vec2 at(camera.WorldToScreen(seen.fighter->Position()));
        if (seen.frames < 0 || static_cast<int>(i) < fresh) {
            seen.bands = BodyOnScreen(camera, *seen.fighter);
            seen.at = at;
            seen.turn = seen.fighter->Rotation();
            seen.frames = 0;
            continue;
        }
        // It keeps its shape as it walks, and only moves across the screen.
        for (Area& band : seen.bands) band = {band.min + at - seen.at, band.max + at - seen.at};
        seen.at = at;
        ++seen.frames;
    }
    std::vector<std::vector<Area>> bodies;
    for (const Seen* seen : looks) bodies.push_back(seen->bands);
    return bodies;
}

void FighterLabels::Place(const Camera& camera, std::span<MonsterController* const> all) {
    const std::vector<MonsterController*> fighters = Standing(all);
    const std::vector<Area>& bars = bars_.Now();
    const std::vector<std::vector<Area>> bodies = BodiesOnScreen(camera, fighters, kFreshPerFrame);
    std::vector<Area> placed = SpreadLabels(camera, fighters, bodies, {}, bars, false, &history_);
    // A number that hops up keeps a gap from the labels, as they do from one another, and clear of the bars and marks.
    const float gap = kGapUnits * ui::DesignScale();
    for (Area& label : placed) label = {label.min - gap, label.max + gap};
    std::vector<Area>& interface = *WorldToastPanel::bars;
    interface = bars;
    interface.insert(interface.end(), bars_.Marks().begin(), bars_.Marks().end());
    std::vector<Area>& clearOf = *WorldToastPanel::keepClearOf;
    clearOf = placed;
    clearOf.insert(clearOf.end(), interface.begin(), interface.end());
    WorldToastPanel::MakeWay(camera, placed);
}

std::optional<FighterLabels::Box> FighterLabels::BodyBox(const Camera& camera, const Object& fighter) const {
    const auto found = std::ranges::find_if(seen_, [&](const Seen& seen) { return seen.fighter.Get() == &fighter; });
    if (found == seen_.end() || found->bands.empty()) return std::nullopt;
    const Vec2 moved = Vec2(camera.WorldToScreen(fighter.Position())) - found->at;
    const float widened = kBandWideningUnits * ui::DesignScale();
    const Area box = BoxRound(found->bands);
    return Box{{box.min + moved + widened, box.max + moved - widened}, found->frames};
}

void PlaceLabelsOnce(const Camera& camera, std::span<MonsterController* const> all, std::span<Object* const> people) {
    const std::vector<MonsterController*> fighters = Standing(all);
    std::vector<std::vector<Area>> bodies;
    for (MonsterController* fighter : fighters) bodies.push_back(BodyOnScreen(camera, fighter->Owner()));
    std::vector<Area> others;
    for (Object* person : people) {
        if (!person || !person->IsActiveInHierarchy()) continue;
        const std::vector<Area> body = BodyOnScreen(camera, *person, kPersonWideningUnits);
        others.insert(others.end(), body.begin(), body.end());
    }
    SpreadLabels(camera, fighters, bodies, others, BarsOnScreen(), true);
}

}  // namespace wt
