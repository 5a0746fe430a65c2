#pragma once

#include <functional>
#include <map>

#include "engine/scene/template.h"
#include "engine/ui/controls/pointer_handler.h"

namespace wt::ui {

/// Slides a child that is larger than itself, by drag, fling or wheel. Give its object a `Mask` too.
/// Content that is smaller keeps to the top left.
class ScrollView : public PointerHandler {
public:
    Ref<Rect> content;
    /// The ways that a finger may scroll it; both false locks it.
    bool horizontal = false;
    bool vertical = true;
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

    Vec2 velocity_{0};
    Vec2 draggedThisFrame_{0};
    bool dragging_ = false;
};

/// A long vertical list of equal rows, of which only those in view exist. It goes on the object of a `ScrollView`.
class RecyclingList : public Component {
public:
    AnyTemplate row;
    float rowHeight = 160;
    float gap = 16;
    /// Fills a row in for an index.
    std::function<void(Object& row, int index)> bind;

    /// Binds every row in view afresh.
    void SetCount(int count);
    void ScrollToRow(int index);

private:
    void LateUpdate() override { Refresh(); }
    void Refresh();

    int count_ = 0;
    std::map<int, Ref<Object>> shown_;
    std::vector<Ref<Object>> spare_;
};

}  // namespace wt::ui
