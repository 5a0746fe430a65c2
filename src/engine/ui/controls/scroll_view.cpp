/*
 * Slides a content rectangle inside a view, and fills long lists with only the objects that the
 * view can show. Positions are kept as an offset from the content's start, which is read back from
 * the content's real place rather than stored, so layout and scrolling cannot disagree. Drags, the
 * wheel, flings and calls from code all end in one clamped move. The list turns that offset into a
 * range of rows, takes objects that left the range and binds them to the items that entered it.
 */
#include "engine/ui/controls/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/run/time.h"
#include "engine/ui/layout/layout.h"

namespace wt::ui {
namespace {

// A fling keeps 6% of its speed after one second, and 0.36% after two.
constexpr float kFlingKeptPerSecond = 0.06f;
constexpr float kWheelNotchUnits = 160;
/// Takes a move of the content to the change of offset that it makes, and back.
const Vec2 kOffsetSign{-1, 1};

/// The content's bounds in the view's coordinates.
Area BoundsOf(Rect& content) {
    const Area area = content.LocalArea();
    const Vec2 position = content.Owner().LocalPosition();
    const Vec2 scale = content.Owner().LocalScale();
    return {position + area.min * scale, position + area.max * scale};
}

/// Hidden trees are not laid out, but a list may be scrolled just before its screen is shown.
void RebuildIfHidden(Object& object) {
    if (object.IsActiveInHierarchy()) return;
    // Parents go first, since a child's size may depend on theirs. The climb ends at the first
    // object that is showing.
    if (object.Parent()) RebuildIfHidden(*object.Parent());
    auto* rect = object.TryGet<Rect>();
    if (rect && !object.IsActive()) rect->Rebuild();
}

}  // namespace

void ScrollView::SetContent(Rect& child) {
    content = child;
    child.SetIgnoreLayout(true);
    // `horizontal` and `vertical` must be set before this call. A vertical view pins the content
    // to its top edge and stretches it across the width, a horizontal one pins it to the left edge
    // and stretches it over the height, and with both it hangs from the top left corner.
    child.SetPivot({horizontal ? 0 : 0.5f, vertical ? 1 : 0.5f});
    child.SetAnchors({0, vertical ? 1 : 0}, {horizontal ? 0 : 1, 1});
    child.SetAnchoredPosition({0, 0});
}

// The space above short content that is centred: content 600 high in a view 1000 high gets 200.
// `Offset` adds it back, so that such content rests at offset 0.
float ScrollView::Lead() const {
    if (!centresShortContent || !vertical) return 0;
    const Area bounds = BoundsOf(*content);
    return std::max(Owner().Get<Rect>().Size().y - (bounds.max.y - bounds.min.y), 0.0f) / 2;
}

Vec2 ScrollView::Offset() const {
    const Area view = Owner().Get<Rect>().LocalArea();
    const Area bounds = BoundsOf(*content);
    return {view.min.x - bounds.min.x, bounds.max.y - view.max.y + Lead()};
}

Vec2 ScrollView::MaxOffset() const {
    const Area bounds = BoundsOf(*content);
    return glm::max(bounds.max - bounds.min - Owner().Get<Rect>().Size(), 0.0f);
}

void ScrollView::SetOffset(Vec2 offset) {
    RebuildIfHidden(Owner());
    velocity_ = Vec2(0);
    Slide(offset);
}

void ScrollView::Slide(Vec2 offset) {
    // The target is clamped before it is compared, so a push against either end moves nothing and
    // raises no signal.
    const Vec2 change = glm::clamp(offset, Vec2(0), MaxOffset()) - Offset();
    if (glm::length(change) < 0.01f) return;
    content->Owner().SetLocalPosition(content->Owner().LocalPosition() + Vec3(change * kOffsetSign, 0));
    onScrolled.Emit();
}

Vec2 ScrollView::NormalizedPosition() const {
    // Vertically 1 is the top and 0 the bottom: 200 down out of 800 gives 0.75.
    return {InverseLerp(0, MaxOffset().x, Offset().x), 1 - InverseLerp(0, MaxOffset().y, Offset().y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    // `SetOffset` rebuilds as well, but `MaxOffset` is read before that call and needs the sizes
    // already.
    RebuildIfHidden(Owner());
    SetOffset(Vec2(position.x, 1 - position.y) * MaxOffset());
}

void ScrollView::ScrollTo(Rect& item) {
    RebuildIfHidden(Owner());
    const Vec2 fromMiddle = ToLocal(item.WorldCenter()) - ToLocal(Owner().Get<Rect>().WorldCenter());
    // An item 300 units below the middle raises the offset by 300. Near the ends the clamp keeps
    // it off the middle.
    SetOffset(Offset() - fromMiddle * kOffsetSign);
}

bool ScrollView::TakesDrag(Vec2 direction) const {
    const bool sideways = std::abs(direction.x) > std::abs(direction.y);
    return content && (sideways ? horizontal : vertical);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // Taking the difference of two converted points cancels the view's own position and leaves the
    // move in its units.
    const Vec2 moved = ToLocal(event.position) - ToLocal(event.position - event.delta);
    draggedThisFrame_ = moved * kOffsetSign * Vec2(horizontal, vertical);
    Slide(Offset() + draggedThisFrame_);
}

bool ScrollView::OnWheel(float notches) {
    if (!content || (!vertical && !horizontal)) return false;
    // A positive notch goes back towards the start. With both directions on, the wheel moves the
    // content vertically.
    SetOffset(Offset() - Vec2(!vertical, vertical) * (notches * kWheelNotchUnits));
    return true;
}

void ScrollView::LateUpdate() {
    const float delta = Time::RealDelta();
    if (!content || delta <= 0) return;
    if (dragging_) {
        // Blends in a quarter of the newest speed at 60 frames a second. A frame without a drag
        // counts as zero, so a finger that stops before it lifts leaves little fling.
        velocity_ = Lerp(velocity_, std::exchange(draggedThisFrame_, Vec2(0)) / delta, 15 * delta);
        return;
    }
    velocity_ *= std::pow(kFlingKeptPerSecond, delta);
    // This runs at zero speed too, which pulls the view back into range when its content has
    // shrunk.
    Slide(Offset() + velocity_ * delta);
}

void ScrollView::OnDisable() {
    dragging_ = false;
    velocity_ = Vec2(0);
}

bool RecyclingList::FollowView() {
    bool changed = false;
    if (leastColumns > 0 && itemWidth > 0) {
        // A gap is kept at either side of the rows.
        const int fit = CellsAcross(Owner().Get<Rect>().Size().x - 2 * gap, itemWidth, gap, leastColumns);
        changed = std::exchange(columns, fit) != fit;
    }
    if (onShape) changed = std::exchange(rowsInView_, RowsInView()) != rowsInView_ || changed;
    return changed;
}

float RecyclingList::Spacing() const {
    if (leastColumns <= 0) return gap;
    // What a row leaves of the view's width is shared between its items and its ends, up to a few gaps.
    const float spare = Owner().Get<Rect>().Size().x - static_cast<float>(columns) * itemWidth;
    // Three items 280 wide in a view of 1000 leave 160 for four spaces, so 40 each; with a gap of
    // 20 the limits are 20 and 60.
    return std::clamp(spare / static_cast<float>(columns + 1), gap, 3 * gap);
}

int RecyclingList::RowsInView() const {
    return std::max(1, FloorToInt((Owner().Get<Rect>().Size().y - gap) / Pitch()));
}

void RecyclingList::SetCount(int count) {
    count_ = count;
    // An index may now stand for another item, so every object is given up and bound again.
    for (const auto& [index, object] : std::exchange(shown_, {})) spare_.push_back(object);
    // Rounds up: 7 items in 3 columns need 3 rows.
    const int rows = (count + columns - 1) / columns;
    Owner().Get<ScrollView>().content->SetHeight(static_cast<float>(rows) * Pitch() + gap);
    Refresh();
}

void RecyclingList::BuildAhead() {
    const auto& view = Owner().Get<ScrollView>();
    RebuildIfHidden(Owner());
    const int rows = FloorToInt(Owner().Get<Rect>().Size().y / Pitch()) + 1;
    // Objects already in use count too, so a repeated call builds only what is lacking.
    while (std::ssize(spare_) + std::ssize(shown_) < rows * columns) {
        spare_.emplace_back(item.BuildObject(view.content));
    }
}

void RecyclingList::ScrollToItem(int index) {
    const float middle = static_cast<float>(index / columns) * Pitch() + gap + itemHeight / 2;
    Owner().Get<ScrollView>().SetOffset({0, middle - Owner().Get<Rect>().Size().y / 2});
    Refresh();
}

// Null for an item out of view. The object may serve another index after the next scroll.
Object* RecyclingList::Shown(int index) const {
    const auto found = shown_.find(index);
    return found == shown_.end() ? nullptr : found->second.Get();
}

Vec2 RecyclingList::Corner(int index) const {
    const float top = -gap - static_cast<float>(index / columns) * Pitch();
    if (itemWidth <= 0) return {0, top};
    const float spacing = Spacing();
    const float rowWidth = static_cast<float>(columns) * (itemWidth + spacing) - spacing;
    // Measured from the content's top middle. With 3 columns of 280 and a spacing of 40 the row is
    // 920 wide, so its items start at -460, -140 and 180.
    return {-rowWidth / 2 + static_cast<float>(index % columns) * (itemWidth + spacing), top};
}

// Worked out from the index alone, so it also answers for items that have no object at the moment.
Vec3 RecyclingList::PlaceOf(int index) {
    Rect& content = *Owner().Get<ScrollView>().content;
    const Area area = content.LocalArea();
    const Vec2 topMiddle{(area.min.x + area.max.x) / 2, area.max.y};
    const Vec2 fromCorner{itemWidth <= 0 ? 0 : itemWidth / 2, -itemHeight / 2};
    return content.Owner().ToWorld(Vec3(topMiddle + Corner(index) + fromCorner, 0));
}

void RecyclingList::Refresh() {
    // An empty list, such as one let go as its screen closes, has no rows to keep whole.
    if (count_ > 0 && FollowView()) {
        // Other columns put the items elsewhere, so the list is redone as a whole and this pass
        // ends.
        onShape ? onShape() : Rebind();
        return;
    }
    const auto& view = Owner().Get<ScrollView>();
    const int firstRow = std::max(0, FloorToInt(view.Offset().y / Pitch()));
    const int lastRow = FloorToInt((view.Offset().y + Owner().Get<Rect>().Size().y) / Pitch());
    const int first = firstRow * columns;
    // With a pitch of 100, an offset of 250 and a view 400 high, rows 2 to 6 show, which in 3
    // columns are items 6 to 20. An empty list gives -1, and the loop below does not run.
    const int last = std::min(count_ - 1, (lastRow + 1) * columns - 1);
    // Objects are let go before any are fetched, so that one scrolled out at one end can serve at
    // the other.
    std::erase_if(shown_, [&](const auto& entry) {
        const bool gone = entry.first < first || entry.first > last;
        if (gone) spare_.push_back(entry.second);
        return gone;
    });

    for (int index = first; index <= last; ++index) {
        if (shown_.contains(index)) continue;
        Object& object = spare_.empty() ? item.BuildObject(view.content) : *spare_.back();
        if (!spare_.empty()) spare_.pop_back();
        Place(object.Get<Rect>(), index);
        // Recorded before `bind` runs, so that `Shown` already finds the object from inside it.
        shown_[index] = object;
        object.SetActive(true);
        bind(object, index);
    }
    // Hidden last, so that an object reused in this pass is not switched off and on again.
    for (const auto& object : spare_) object->SetActive(false);
}

void RecyclingList::Place(Rect& rect, int index) const {
    const Vec2 corner = Corner(index);
    rect.SetIgnoreLayout(true);
    if (itemWidth <= 0) {
        rect.SetAnchors({0, 1}, {1, 1});
    } else {
        rect.SetAnchor({0.5f, 1});
        rect.SetWidth(itemWidth);
    }
    rect.SetHeight(itemHeight);
    const float x = itemWidth <= 0 ? 0 : corner.x + itemWidth * rect.Pivot().x;
    // The corner is moved to the pivot: a corner at -20, a height of 100 and a pivot of 0.5 give
    // -70.
    rect.SetAnchoredPosition({x, corner.y - itemHeight * (1 - rect.Pivot().y)});
}

}  // namespace wt::ui
