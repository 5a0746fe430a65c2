#include "engine/ui/controls/scroll_view.h"

#include <cmath>

#include "engine/core/run/time.h"

namespace wt::ui {
namespace {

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
    if (object.Parent()) RebuildIfHidden(*object.Parent());
    auto* rect = object.TryGet<Rect>();
    if (rect && !object.IsActive()) rect->Rebuild();
}

}  // namespace

void ScrollView::SetContent(Rect& child) {
    content = child;
    child.SetIgnoreLayout(true);
    child.SetPivot({horizontal ? 0 : 0.5f, vertical ? 1 : 0.5f});
    child.SetAnchors({0, vertical ? 1 : 0}, {horizontal ? 0 : 1, 1});
    child.SetAnchoredPosition({0, 0});
}

Vec2 ScrollView::Offset() const {
    const Area view = Owner().Get<Rect>().LocalArea();
    const Area bounds = BoundsOf(*content);
    return {view.min.x - bounds.min.x, bounds.max.y - view.max.y};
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
    const Vec2 change = glm::clamp(offset, Vec2(0), MaxOffset()) - Offset();
    if (glm::length(change) < 0.01f) return;
    content->Owner().SetLocalPosition(content->Owner().LocalPosition() + Vec3(change * kOffsetSign, 0));
    onScrolled.Emit();
}

Vec2 ScrollView::NormalizedPosition() const {
    return {InverseLerp(0, MaxOffset().x, Offset().x), 1 - InverseLerp(0, MaxOffset().y, Offset().y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    RebuildIfHidden(Owner());
    SetOffset(Vec2(position.x, 1 - position.y) * MaxOffset());
}

void ScrollView::ScrollTo(Rect& item) {
    RebuildIfHidden(Owner());
    const Vec2 fromMiddle = ToLocal(item.WorldCenter()) - ToLocal(Owner().Get<Rect>().WorldCenter());
    SetOffset(Offset() - fromMiddle * kOffsetSign);
}

bool ScrollView::TakesDrag(Vec2 direction) const {
    const bool sideways = std::abs(direction.x) > std::abs(direction.y);
    return content && (sideways ? horizontal : vertical);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Vec2 moved = ToLocal(event.position) - ToLocal(event.position - event.delta);
    draggedThisFrame_ = moved * kOffsetSign * Vec2(horizontal, vertical);
    Slide(Offset() + draggedThisFrame_);
}

bool ScrollView::OnWheel(float notches) {
    if (!content || (!vertical && !horizontal)) return false;
    SetOffset(Offset() - Vec2(!vertical, vertical) * (notches * kWheelNotchUnits));
    return true;
}

void ScrollView::LateUpdate() {
    const float delta = Time::RealDelta();
    if (!content || delta <= 0) return;
    if (dragging_) {
        velocity_ = Lerp(velocity_, std::exchange(draggedThisFrame_, Vec2(0)) / delta, 15 * delta);
        return;
    }
    velocity_ *= std::pow(kFlingKeptPerSecond, delta);
    Slide(Offset() + velocity_ * delta);
}

void ScrollView::OnDisable() {
    dragging_ = false;
    velocity_ = Vec2(0);
}

void RecyclingList::SetCount(int count) {
    count_ = count;
    for (const auto& [index, object] : std::exchange(shown_, {})) spare_.push_back(object);
    Owner().Get<ScrollView>().content->SetHeight(static_cast<float>(count) * (rowHeight + gap) + gap);
    Refresh();
}

void RecyclingList::ScrollToRow(int index) {
    const float middle = (static_cast<float>(index) + 0.5f) * (rowHeight + gap);
    Owner().Get<ScrollView>().SetOffset({0, middle - Owner().Get<Rect>().Size().y / 2});
    Refresh();
}

void RecyclingList::Refresh() {
    const auto& view = Owner().Get<ScrollView>();
    const float pitch = rowHeight + gap;
    const int first = std::max(0, FloorToInt(view.Offset().y / pitch));
    const int last = std::min(count_ - 1, FloorToInt((view.Offset().y + Owner().Get<Rect>().Size().y) / pitch));
    std::erase_if(shown_, [&](const auto& entry) {
        const bool gone = entry.first < first || entry.first > last;
        if (gone) spare_.push_back(entry.second);
        return gone;
    });

    for (int index = first; index <= last; ++index) {
        if (shown_.contains(index)) continue;
        Object& object = spare_.empty() ? row.BuildObject(view.content) : *spare_.back();
        if (!spare_.empty()) spare_.pop_back();
        auto& rect = object.Get<Rect>();
        rect.SetIgnoreLayout(true);
        rect.SetAnchors({0, 1}, {1, 1});
        rect.SetHeight(rowHeight);
        rect.SetAnchoredPosition({0, -gap - static_cast<float>(index) * pitch - rowHeight * (1 - rect.Pivot().y)});
        shown_[index] = object;
        object.SetActive(true);
        bind(object, index);
    }
    for (const auto& object : spare_) object->SetActive(false);
}

}  // namespace wt::ui
