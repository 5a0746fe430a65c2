#include "game/modes/tower/fight/fighter_labels.h"

#include <algorithm>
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

/// Units of the screen's design between two labels, so that their outlines stay apart.
constexpr float kGapUnits = 12;
/// The share of its width by which a label may step aside rather than rise into a column over the heap, or to keep off
/// the face or the body of another fighter.
constexpr float kSidestepShare = 0.4f;
/// Units of the screen's design on each side of a cell of a fighter's outline, and the bands that it is cut in.
constexpr float kOutlineCellUnits = 6;
constexpr int kBodyBands = 6;
/// The most of the screen that a piece of the interface may cover and still count as a bar or a button, rather than a
/// layer that catches taps over the whole arena.
constexpr float kMostBarShare = 0.3f;
/// Units of the screen's design under the bars at the top that are kept for the numbers that hop up.
constexpr float kToastRoomUnits = 110;

/// Bands across what the fighter's model covers on the screen, in pixels, bottom first; none when some of it lies
/// behind the camera.
std::vector<Area> BodyOnScreen(const Camera& camera, Object& fighter) {
    std::vector<Area> bands;
    for (MeshRenderer* mesh : fighter.FindAllInChildren<MeshRenderer>()) {
        // A part thinner than a cell, such as a tail or a spear, may fall between the middles of the cells: each band
        // is widened by one.
        const float cell = kOutlineCellUnits * ui::DesignScale();
        for (const Area& band : OutlineOf(camera, *mesh, cell).Bands(kBodyBands))
            bands.push_back({band.min - 2 * cell, band.max + 2 * cell});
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

/// The screen's bars, buttons and cards that take taps.
std::vector<Area> BarsOnScreen() {
    const Vec2 size = ui::ScreenArea().max - ui::ScreenArea().min;
    std::vector<Area> bars;
    for (const ui::Element& element : ui::OnScreen()) {
        if (!element.graphic || !element.takesHits || ui::TextOf(element) || !ui::IsShown(element)) continue;
        const Area area = ui::ShownArea(element);
        const Vec2 extent = area.max - area.min;
        if (extent.x * extent.y <= kMostBarShare * size.x * size.y) bars.push_back(area);
    }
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

}  // namespace

void PlaceFighterLabels(const Camera& camera, std::span<MonsterController* const> fighters) {
    const float gap = kGapUnits * ui::DesignScale();
    const float screenWidth = static_cast<float>(camera.PixelSize().x);
    std::vector<MonsterCanvas*> canvases;
    std::vector<Area> labels, faces, bodies;
    std::vector<int> bodyOf;
    std::vector<Vec2> shifts;  // Sideways, in pixels, and the pixels in a unit of the canvas.
    std::vector<float> ranks;
    const auto wasBelow = std::make_unique<bool[]>(fighters.size());
    for (MonsterController* fighter : fighters) {
        if (!fighter->Owner().IsActiveInHierarchy()) continue;
        MonsterCanvas& canvas = *fighter->monsterCanvas;
        const auto place = canvas.LabelOnScreen(camera);
        // One that shows no label, as a fallen one does, still stands in the way of the others' labels.
        const std::vector<Area> body = BodyOnScreen(camera, fighter->Owner());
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
    const float width = labels.empty() ? 0 : labels[0].max.x - labels[0].min.x;
    const towers::Sidestep aside{kSidestepShare * width, {gap, screenWidth - gap}};
    const std::vector<Area> bars = BarsOnScreen();
    const std::vector<Area> fixed = ClosedToLabels(bars);
    const std::vector<Vec2> moves = towers::SpreadLabels(labels, gap, ranks, aside,
                                                         {.faces = faces,
                                                          .bodies = bodies,
                                                          .bodyOf = bodyOf,
                                                          .wasBelow = {wasBelow.get(), canvases.size()},
                                                          .fixed = fixed});
    std::vector<Area> placed;
    for (std::size_t i = 0; i < canvases.size(); ++i) {
        canvases[i]->SetOffset((Vec2(shifts[i].x, 0) + moves[i]) / shifts[i].y);
        placed.push_back({labels[i].min + moves[i], labels[i].max + moves[i]});
    }
    // A number that hops up keeps clear of the labels, and of the bars as well.
    std::vector<Area>& clearOf = *WorldToastPanel::keepClearOf;
    clearOf = placed;
    clearOf.insert(clearOf.end(), bars.begin(), bars.end());
    *WorldToastPanel::bars = bars;
    WorldToastPanel::MakeWay(camera, placed);
}

}  // namespace wt
