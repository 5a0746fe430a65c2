#include "engine/ui/audit/list_checks.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "engine/render/screen.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/layout.h"

namespace wt::ui::audit {
namespace {

/// The scrolling lists that some shown piece lies in.
std::set<ScrollView*> ListsOf(const std::vector<Piece>& pieces) {
    std::set<ScrollView*> lists;
    for (const Piece& piece : pieces) {
        for (Object* object = piece.Owner().Parent(); object; object = object->Parent()) {
            auto* view = object->TryGet<ScrollView>();
            if (view && view->content && view->vertical) lists.insert(view);
        }
    }
    return lists;
}

/// Drawn over by something that lets nothing of the row show, such as a page laid over the screen it came from.
bool IsHidden(const std::vector<Piece>& pieces, Object& row, const Area& area) {
    constexpr float kOpaque = 0.95f;
    bool past = false;
    for (const Piece& piece : pieces) {
        past = past || piece.Owner().IsInside(row);
        if (!past || piece.kind != Kind::Plate || piece.Owner().IsInside(row)) continue;
        const float alpha = piece.element->alpha * piece.element->graphic->color.a;
        if (alpha >= kOpaque && Holds(piece.area, area, SlackPixels())) return true;
    }
    return false;
}

float Width(const Area& area) {
    return area.max.x - area.min.x;
}

/// The nearest panel that the list lies on. A row beyond the panel's edge is apart from the list's rows.
Object* PanelOf(const std::vector<Piece>& pieces, Object& list) {
    for (Object* object = list.Parent(); object; object = object->Parent()) {
        for (const Piece& piece : pieces) {
            if (&piece.Owner() == object && piece.kind == Kind::Plate) return object;
        }
    }
    return nullptr;
}

/// A plate of another part of the list's panel, no taller than a few rows, that begins within a row's height past
/// `edge` of the list, going the way of `down`, and spans most of the row.
const Piece* RowPast(const std::vector<Piece>& pieces, Object& list, const Area& row, float edge, bool down) {
    const float reach = row.max.y - row.min.y;
    Object* panel = PanelOf(pieces, list);
    for (const Piece& piece : pieces) {
        if (piece.kind != Kind::Plate || piece.Owner().IsInside(list) || list.IsInside(piece.Owner())) continue;
        if (!panel || !piece.Owner().IsInside(*panel)) continue;
        const Area& area = piece.area;
        const float start = down ? edge - area.max.y : area.min.y - edge;
        const float span = Width(Intersect(area, {{row.min.x, area.min.y}, {row.max.x, area.max.y}}));
        if (start >= -SlackPixels() && start <= reach && span >= Width(row) / 2 && area.max.y - area.min.y < 3 * reach)
            return &piece;
    }
    return nullptr;
}

/// Of the screen's width: a grid on a narrower plate, as on a card or a button, has its own rules for margins.
constexpr float kWidePanel = 0.6f;

/// The object whose children are the cells of a grid that `object` lays out or recycles, if it does.
Object* CellsOf(Object& object) {
    if (auto* list = object.TryGet<RecyclingList>(); list && list->itemWidth > 0 && list->columns > 1)
        return &object.Get<ScrollView>().content->Owner();
    auto* layout = object.TryGet<Layout>();
    return layout && layout->kind == Layout::Kind::Grid && layout->columns > 1 ? &object : nullptr;
}

/// Where a grid's shown cells lie: all of them together, the largest, and their left edges and the tops of their rows.
struct ShownCells {
    std::optional<Area> span;
    Vec2 largest{0};
    std::vector<float> lefts, tops;
};

ShownCells MeasureCells(Object& cells) {
    ShownCells shown;
    for (Object* child : cells.Children()) {
        auto* rect = child->TryGet<Rect>();
        if (!rect || !child->IsActiveInHierarchy()) continue;
        const Area area = rect->WorldArea();
        shown.span = shown.span ? Area{glm::min(shown.span->min, area.min), glm::max(shown.span->max, area.max)} : area;
        shown.largest = glm::max(shown.largest, area.max - area.min);
        shown.lefts.push_back(area.min.x);
        if (std::ranges::find(shown.tops, area.max.y) == shown.tops.end()) shown.tops.push_back(area.max.y);
    }
    return shown;
}

/// Each grid that some shown piece lies in, with the object of its cells.
std::set<std::pair<Object*, Object*>> GridsOf(const std::vector<Piece>& pieces) {
    std::set<std::pair<Object*, Object*>> grids;
    for (const Piece& piece : pieces) {
        for (Object* object = piece.Owner().Parent(); object; object = object->Parent()) {
            if (Object* cells = CellsOf(*object)) grids.insert({object, cells});
        }
    }
    return grids;
}

/// Whether a text or a picture of the screen lies in the cell: a place that shows nothing is an empty one.
bool ShowsSomething(const std::vector<Piece>& pieces, const Object& cell) {
    return std::ranges::any_of(pieces, [&](const Piece& piece) {
        return (piece.kind == Kind::Text || piece.kind == Kind::Picture) && piece.Owner().IsInside(cell);
    });
}

}  // namespace

void CheckBareRowsCut(const std::vector<Piece>& pieces, Faults& faults) {
    for (ScrollView* view : ListsOf(pieces)) {
        if (!CellsOf(view->Owner()) && !CellsOf(view->content->Owner())) continue;
        const Area shown = view->Owner().Get<Rect>().WorldArea();
        // By the top of their cells, in whole pixels: the rows that the list's foot cuts, and whether any of their
        // cells shows something.
        std::map<long, bool> cut;
        for (Object* cell : view->content->Owner().Children()) {
            auto* rect = cell->TryGet<Rect>();
            if (!rect || !cell->IsActiveInHierarchy()) continue;
            const Area area = rect->WorldArea();
            if (area.min.y >= shown.min.y - SlackPixels() || area.max.y <= shown.min.y + SlackPixels()) continue;
            cut[std::lround(area.max.y)] |= ShowsSomething(pieces, *cell);
        }
        if (std::ranges::any_of(cut, [](const auto& row) { return !row.second; }))
            faults.push_back(
                fmt::format("{}: a row of empty places is cut by the foot of the list", view->Owner().Path()));
    }
}

void CheckNarrowGrids(const std::vector<Piece>& pieces, Faults& faults) {
    for (const auto& [grid, cells] : GridsOf(pieces)) {
        Object* panel = PanelOf(pieces, *grid);
        if (!panel) continue;
        auto [span, cellSize, lefts, tops] = MeasureCells(*cells);
        const float cell = cellSize.x;
        const Area plate = panel->Get<Rect>().WorldArea();
        if (!span || tops.size() < 2 || Width(plate) < kWidePanel * Screen::Size().x) continue;
        // From one column to the next: a cell and the gap between cells.
        std::ranges::sort(lefts);
        float step = 0;
        for (std::size_t i = 1; i < lefts.size() && step <= SlackPixels(); ++i) step = lefts[i] - lefts[i - 1];
        if (step <= SlackPixels()) continue;
        const float bare = std::min(span->min.x - plate.min.x, plate.max.x - span->max.x);
        if (2 * bare >= step + (step - cell))
            faults.push_back(
                fmt::format("{}: its cells leave {:.0f} px bare on each side of its panel {}, room for "
                            "another column",
                            grid->Path(), bare, panel->Path()));
    }
}

void CheckBareGridFeet(const std::vector<Piece>& pieces, Faults& faults) {
    for (const auto& [grid, cells] : GridsOf(pieces)) {
        Object* panel = PanelOf(pieces, *grid);
        if (!panel || Width(panel->Get<Rect>().WorldArea()) < kWidePanel * Screen::Size().x) continue;
        auto [span, cellSize, lefts, tops] = MeasureCells(*cells);
        const float height = cellSize.y;
        if (!span) continue;
        // The foot of the panel's content: its cells and what lies under them, not the plates that they lie on.
        float lowest = span->min.y;
        for (const Piece& piece : pieces) {
            if (piece.kind == Kind::Other || &piece.Owner() == panel || !piece.Owner().IsInside(*panel)) continue;
            if (!piece.Owner().IsInside(*cells) && Holds(piece.area, *span, SlackPixels())) continue;
            lowest = std::min(lowest, piece.area.min.y);
        }
        std::ranges::sort(tops, std::greater());
        const float pitch = tops.size() > 1 ? tops[0] - tops[1] : height;
        const Area plate = panel->Get<Rect>().WorldArea();
        const float bare = lowest - plate.min.y;
        if (bare > 2 * pitch - height) {
            faults.push_back(
                fmt::format("{}: its panel {} runs on bare for {:.0f} units under its last row, room for "
                            "another",
                            grid->Path(), panel->Path(), bare / DesignScale()));
            continue;
        }
        // Short of a row, the room should lie on both sides of the rows, not all of it under them: the nearest of
        // the panel's other parts over them, as a heading, or else its top.
        float over = plate.max.y;
        for (const Piece& piece : pieces) {
            if (piece.kind == Kind::Other || &piece.Owner() == panel || !piece.Owner().IsInside(*panel)) continue;
            if (piece.area.min.y >= span->max.y - SlackPixels()) over = std::min(over, piece.area.min.y);
        }
        const float head = over - span->max.y;
        if (bare - head > pitch / 2)
            faults.push_back(
                fmt::format("{}: its rows keep to the top of their panel {}, {:.0f} units bare under "
                            "them and {:.0f} over them",
                            grid->Path(), panel->Path(), bare / DesignScale(), head / DesignScale()));
    }
}

void CheckListEnds(const std::vector<Piece>& pieces, Faults& faults) {
    for (ScrollView* view : ListsOf(pieces)) {
        Object& list = view->Owner();
        const Area shown = list.Get<Rect>().WorldArea();
        for (Object* child : view->content->Owner().Children()) {
            auto* rect = child->TryGet<Rect>();
            if (!rect || !child->IsActiveInHierarchy()) continue;
            const Area row = rect->WorldArea();
            if (IsHidden(pieces, *child, Intersect(row, shown))) continue;
            for (const bool down : {true, false}) {
                const float edge = down ? shown.min.y : shown.max.y;
                if (row.min.y >= edge - SlackPixels() || row.max.y <= edge + SlackPixels()) continue;
                if (const Piece* next = RowPast(pieces, list, row, edge, down))
                    faults.push_back(fmt::format("{}: is cut off by the end of its list, {} {}", child->Path(),
                                                 down ? "just above" : "just below", next->Name()));
            }
        }
    }
}

}  // namespace wt::ui::audit
