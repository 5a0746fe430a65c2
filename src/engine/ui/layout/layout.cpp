/*
 * Measures the children that are in its flow and places them inside the padding. Widths are
 * settled before heights, since a child's height may depend on its width. `PreferredWidth` and
 * `PreferredHeight` report the room wanted to the owner's `Rect`; `Arrange` then measures again in
 * the room actually given and hands each child its place, which arranges nested layouts in turn.
 * Up is positive, so lines run down from the top by subtraction.
 */
#include "engine/ui/layout/layout.h"

#include <algorithm>

#include "engine/math/math.h"

namespace wt::ui {

void Layout::OnEnable() {
    Owner().Get<Rect>().MarkDirty();
}

std::vector<Layout::Item> Layout::Items() const {
    std::vector<Item> items;
    for (Object* child : Owner().Children()) {
        Rect* rect = child->IsActive() ? child->TryGet<Rect>() : nullptr;
        if (!rect || rect->IgnoresLayout()) continue;
        // The height stays 0 until `Measure` knows the width. A grid never asks its children: all
        // get the cell's size.
        items.push_back({rect, kind == Kind::Grid ? cell : Vec2(rect->PreferredWidth(), 0)});
    }
    return items;
}

int CellsAcross(float room, float cell, float gap, int least) {
    if (cell + gap <= 0) return least;
    // The last cell needs no gap after it, so one gap is added to the room: 340 with cells of 100
    // and gaps of 20 gives 360 / 120 = 3.
    return std::max(least, FloorToInt((room + gap) / (cell + gap)));
}

int Layout::ColumnsIn(float innerWidth) const {
    return widens ? CellsAcross(innerWidth, cell.x, gap.x, columns) : columns;
}

int Layout::LinesIn(float height) const {
    const float room = height - padding.Total().y + gap.y;
    return std::max(1, FloorToInt(room / (cell.y + gap.y)));
}

Vec2 Layout::Extent(const std::vector<Item>& items, int lineLength) const {
    if (items.empty()) return Vec2(0);
    const int count = static_cast<int>(items.size());
    // Rounds the lines up: 7 items in lines of 3 take 3 lines. The width is that of a full line,
    // even when the items do not fill one.
    if (kind == Kind::Grid) return Vec2(lineLength, (count + lineLength - 1) / lineLength) * (cell + gap) - gap;
    Vec2 sum = gap * static_cast<float>(count - 1);
    Vec2 most(0);
    for (const Item& item : items) {
        sum += item.size;
        most = glm::max(most, item.size);
    }
    return {kind == Kind::Row ? sum.x : most.x, kind == Kind::Column ? sum.y : most.y};
}

// Flexible items split what the others leave. With none, and too little room across, content-sized ones give way.
void Layout::Share(std::vector<Item>& items, int axis, float room) const {
    float shares = 0;
    float yielding = 0;
    for (Item& item : items) {
        shares += item.rect->Flex()[axis];
        // Flexible items start from nothing, so their sizes follow their flex alone. This comes
        // before `yielding` is summed and the extent is taken, which must not count their
        // preferred sizes.
        if (item.rect->Flex()[axis] > 0) item.size[axis] = 0;
        if (item.rect->WantedSize()[axis] < 0) yielding += item.size[axis];
    }
    const float spare = room - Extent(items)[axis];
    for (Item& item : items) {
        // In a room of 500 with two gaps of 10 and a fixed item of 180, 300 is spare, and flexes
        // of 1 and 2 get 100 and 200.
        if (spare > 0 && shares > 0) item.size[axis] += spare * item.rect->Flex()[axis] / shares;
        // The small tolerance keeps rounding errors from shrinking anything. When 40 is missing,
        // content-sized widths of 100 and 300 are scaled by 0.9 to 90 and 270; widths that were
        // set stay.
        if (spare < -0.01f && axis == 0 && yielding > 0 && item.rect->WantedSize().x < 0) {
            item.size.x *= std::max(0.0f, 1 + spare / yielding);
        }
    }
}

std::vector<Layout::Item> Layout::Measure(float innerWidth) const {
    std::vector<Item> items = Items();
    if (kind == Kind::Grid) return items;
    if (kind == Kind::Row) Share(items, 0, innerWidth);
    for (Item& item : items) {
        const bool tooWide = item.rect->WantedSize().x < 0 && item.size.x > innerWidth;
        // Outside a row each item has the width to itself: flexible ones take it all and
        // content-sized ones are held to it, while a set width may stick out.
        if (kind != Kind::Row && (item.rect->Flex().x > 0 || tooWide)) item.size.x = std::max(innerWidth, 0.0f);
        item.size.y = item.rect->PreferredHeight(item.size.x);
    }
    return items;
}

float Layout::PreferredWidth() {
    return Extent(Items()).x + padding.Total().x;
}

float Layout::PreferredHeight(float width) {
    const float inner = width - padding.Total().x;
    return Extent(Measure(inner), ColumnsIn(inner)).y + padding.Total().y;
}

void Layout::Arrange(const Area& area) {
    const Vec2 corner = area.min + Vec2(padding.left, padding.bottom);
    const Vec2 room = area.max - area.min - padding.Total();
    std::vector<Item> items = Measure(room.x);
    if (kind == Kind::Column) Share(items, 1, room.y);
    for (Item& item : items) {
        if ((kind == Kind::Row || kind == Kind::Stack) && item.rect->Flex().y > 0) item.size.y = room.y;
    }

    const int lineLength = ColumnsIn(room.x);
    const Vec2 extent = Extent(items, lineLength);
    // `align` divides the spare room, and adding the extent's height goes from its bottom to its
    // top. With a room 300 high, an extent of 200 and an align of 0.5, the top is 250 above the
    // corner.
    const Vec2 topLeft = corner + (room - extent) * align + Vec2(0, extent.y);
    Vec2 pen = topLeft;
    for (int index = 0; const auto& [rect, size] : items) {
        // Aligned alone both ways first, as a stack needs; the other kinds then replace the axis
        // or axes along which items follow one another.
        Vec2 place = corner + (room - size) * align;
        if (kind == Kind::Row) place.x = pen.x;
        if (kind == Kind::Column) place.y = pen.y - size.y;
        if (kind == Kind::Grid)
            place = topLeft + Vec2(index % lineLength, -(index / lineLength)) * (cell + gap) - Vec2(0, cell.y);
        rect->Place(place, size);
        pen += Vec2(size.x + gap.x, -size.y - gap.y);
        ++index;
    }
}

}  // namespace wt::ui
