#pragma once

#include <functional>
#include <map>

#include "engine/scene/template.h"
#include "engine/ui/controls/pointer_handler.h"

namespace wt::ui {

/// Slides a child that is larger than itself, by drag, fling or wheel. Give its object a `Mask` too.
/// Content that is smaller keeps to the top left, or with `centresShortContent` to the middle of its height.
class ScrollView : public PointerHandler {
public:
    Ref<Rect> content;
    /// The ways that a finger may scroll it; both false locks it.
    bool horizontal = false;
    bool vertical = true;
    /// Content shorter than the view stands in its middle rather than at its top, as whole rows of a grid do that
    /// leave less than another row's room.
    bool centresShortContent = false;
    Signal<> onScrolled;

    /// Makes a child the content: outside any layout, and stretched across the way that it does not scroll.
    void SetContent(Rect& child);

    /// How far the content has slid from showing its top left corner, in units to the right and down.
    Vec2 Offset() const;
    void SetOffset(Vec2 offset);
    Vec2 MaxOffset() const;
    /// (0, 0) shows the content's bottom left, (1, 1) its top right. Valid right after the content changed.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    /// Brings something inside the content to the middle, as far as possible.
    void ScrollTo(Rect& item);

    bool TakesDrag(Vec2 direction) const override;
    bool IsControl() const override { return false; }
    void OnPointerDown(const PointerEvent&) override { velocity_ = Vec2(0); }
    void OnBeginDrag(const PointerEvent&) override { dragging_ = true; }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { dragging_ = false; }
    bool OnWheel(float notches) override;

private:
    void LateUpdate() override;
    void OnDisable() override;
    void Slide(Vec2 offset);

    /// How far short content stands below the view's top, with `centresShortContent`.
    float Lead() const;

    Vec2 velocity_{0};
    Vec2 draggedThisFrame_{0};
    bool dragging_ = false;
};

/// A long vertical list or grid of equal items, of which only those in view exist. It goes on the object of a
/// `ScrollView`, whose content it sizes. The items are built from `item` as needed and kept for reuse, so a list
/// of thousands costs only the few objects that fit in the view.
class RecyclingList : public Component {
public:
    AnyTemplate item;
    float itemHeight = 160;
    /// 0 stretches a lone column across the view; otherwise `columns` items of this width, centred.
    float itemWidth = 0;
    int columns = 1;
    float gap = 16;
    /// Above 0, `columns` follows the view's width: as many as it holds, never fewer than this.
    int leastColumns = 0;
    /// Fills an item in for an index.
    std::function<void(Object& item, int index)> bind;
    /// Hears that `columns` followed the view's width or that the rows shown whole changed, as a list that fills
    /// whole rows wants to; without it, the items are bound afresh when `columns` changes.
    std::function<void()> onShape;

    /// Binds every item in view afresh.
    void SetCount(int count);
    /// Builds, switched off, as many items as its view shows at once, so that its first showing builds none. For a
    /// list on a hidden screen, while the game loads.
    void BuildAhead();
    int Count() const { return count_; }
    /// The same count, bound afresh, as after the items behind the indices changed.
    void Rebind() { SetCount(count_); }
    /// The rows that the view shows whole at once.
    int RowsInView() const;
    /// Brings an item's row to the middle of the view, as far as possible.
    void ScrollToItem(int index);
    /// The object that shows an item, or null while it is out of view.
    Object* Shown(int index) const;
    /// The items in view, by index.
    const std::map<int, Ref<Object>>& AllShown() const { return shown_; }
    /// Where the middle of an item's place is, shown or not, in world space.
    Vec3 PlaceOf(int index);

private:
    void LateUpdate() override { Refresh(); }
    void Refresh();
    /// Whether `columns` changed to follow the view's width, or, for `onShape`, the rows shown whole.
    bool FollowView();
    /// Its place's top left corner, in the content's anchored coordinates from its top middle.
    Vec2 Corner(int index) const;
    void Place(Rect& rect, int index) const;
    float Pitch() const { return itemHeight + gap; }
    /// Between items of a row: with `leastColumns`, the row spreads across the view.
    float Spacing() const;

    int count_ = 0;
    int rowsInView_ = 0;
    std::map<int, Ref<Object>> shown_;
    std::vector<Ref<Object>> spare_;
};

}  // namespace wt::ui
