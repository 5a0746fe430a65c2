/*
 * Keeps the size and position of rectangles in step with their parents, anchors and content. A
 * change queues the topmost rectangle that it can affect, and the queue is flushed in the layout
 * phase, or sooner when a size or position is read. Sizes wanted by content come up through
 * `PreferredWidth` and `PreferredHeight`; final ones go down through `Arrange`, `Place` and
 * `FollowParent`. `anchorPoint_` remembers the anchor that the local position was last based on,
 * so that a rectangle keeps its offset when its anchor moves.
 */
#include "engine/ui/layout/rect.h"

#include "engine/core/diagnostics/log.h"
#include "engine/core/run/runtime.h"
#include "engine/ui/layout/layout.h"

namespace wt::ui {

/// The topmost rectangles whose layout is out of date.
class LayoutQueue {
public:
    /// While it lives, measures are kept: nothing that a layout reads changes during one.
    class Pass {
    public:
        Pass() : queue_(Runtime::Get<LayoutQueue>()) {
            // A new number for each pass tells measures of earlier ones apart, while the count of
            // open passes lets a nested one end without closing the outer.
            ++queue_.passes_;
            ++queue_.open_;
        }
        ~Pass() { --queue_.open_; }
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;

    private:
        LayoutQueue& queue_;
    };

    /// The pass under way, or 0.
    std::uint32_t Open() const { return open_ > 0 ? passes_ : 0; }

    LayoutQueue() {
        Runtime::On(Phase::Layout).Connect([this] { Flush(); });
    }

    void Add(Rect& rect) {
        if (!std::exchange(rect.queued_, true)) pending_.emplace_back(rect);
    }

    void Flush() {
        // Reading a size while arranging leads back here. It returns at once and gets the size as
        // it stands; what was queued meanwhile is handled by the loop already running.
        if (pending_.empty() || std::exchange(flushing_, true)) return;
        const Pass pass;
        // By index, because arranging may append to the vector and move its storage.
        for (std::size_t i = 0; i < pending_.size(); ++i) {
            Rect* rect = pending_[i].Get();
            if (!rect) continue;
            // It may have been hidden or have joined a layout since it was queued; in a layout,
            // its parent places it.
            if (rect->Owner().IsActiveInHierarchy() && !rect->InFlow()) {
                Log::Guarded("layout", [rect] { rect->Arrange(); });
            }
            // Cleared only after arranging, so that a rectangle marked by its own arranging is not
            // queued again.
            rect->queued_ = false;
        }
        pending_.clear();
        flushing_ = false;
    }

private:
    std::vector<Ref<Rect>> pending_;
    bool flushing_ = false;
    std::uint32_t passes_ = 0;
    int open_ = 0;
};

void FlushLayout() {
    Runtime::Get<LayoutQueue>().Flush();
}

namespace {

/// A screen's hook may ask for a size before the rectangles inside the screen have been enabled and queued themselves.
void BringUpToDate(Rect& rect) {
    // Climbs until it meets a rectangle that is enabled, marking those on the way.
    for (Rect* waking = &rect; waking && !waking->IsActiveAndEnabled() && waking->Owner().IsActiveInHierarchy();) {
        waking->MarkDirty();
        waking = waking->Owner().Parent()->TryGet<Rect>();
    }
    FlushLayout();
}

}  // namespace

Vec2 Rect::Size() {
    BringUpToDate(*this);
    return size_;
}

void Rect::SetSize(Vec2 size) {
    if (size == wanted_) return;
    wanted_ = size;
    for (const int axis : {0, 1}) {
        // A negative size means fitted to content, and a stretched axis belongs to the parent, so
        // both keep their present size for now. Asking for (-1, 80) at 300 by 50 gives 300 by 80
        // at once.
        if (size[axis] < 0 || Stretches(axis)) size[axis] = size_[axis];
    }
    Resize(size);
    MarkDirty();
}

void Rect::SetWidth(float width) {
    SetSize({width, wanted_.y});
}

void Rect::SetHeight(float height) {
    SetSize({wanted_.x, height});
}

Vec2 Rect::AnchoredPosition() {
    BringUpToDate(*this);
    return Vec2(Owner().LocalPosition()) - anchorPoint_;
}

void Rect::SetAnchoredPosition(Vec2 position) {
    anchorPoint_ = AnchorPoint();
    Owner().SetLocalPosition(Vec3(anchorPoint_ + position, Owner().LocalPosition().z));
}

void Rect::SetPivot(Vec2 pivot) {
    pivot_ = pivot;
    // The shift was worked out for the old pivot.
    pinShift_ = Vec2(0);
    FollowParent();
    // Children's anchor points are measured from this pivot, and `Resize` passes nothing on while
    // the size is unchanged.
    for (Object* child : Owner().Children()) {
        if (auto* rect = child->TryGet<Rect>()) rect->FollowParent();
    }
    MarkDirty();
}

void Rect::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    pinShift_ = Vec2(0);
    FollowParent();
    MarkDirty();
}

void Rect::Stretch(Insets insets) {
    // Comes before `SetAnchors`, which already computes the size with it.
    stretchInset_ = insets.Total();
    SetIgnoreLayout(true);
    SetAnchors(Vec2(0), Vec2(1));
    // The anchor is at the pivot's fraction of the parent. Insets of 10 left and 30 right with a
    // pivot of 0.5 give 10 - 20 = -10, the middle of the space between them.
    SetAnchoredPosition(Vec2(insets.left, insets.bottom) - stretchInset_ * pivot_);
}

void Rect::Pin(Vec2 edge, Vec2 offset) {
    SetIgnoreLayout(true);
    SetAnchor(edge);
    // Makes the rectangle's own edge meet the parent's, whatever its size. On the right edge with
    // a pivot of 0.5 the shift is -0.5, so one 100 wide has its pivot 50 inside.
    pinShift_ = pivot_ - edge;
    SetAnchoredPosition(offset);
}

void Rect::SetFlex(Vec2 flex) {
    flex_ = flex;
    MarkDirty();
}

void Rect::SetIgnoreLayout(bool ignore) {
    // Marked on both sides of the change: first for the layout it may leave, then for the one it
    // may join.
    MarkDirty();
    ignoreLayout_ = ignore;
    MarkDirty();
}

Area Rect::LocalArea() {
    // The pivot is the local origin: at 0.25, a width of 200 runs from -50 to 150.
    const Vec2 size = Size();
    return {-pivot_ * size, (1.0f - pivot_) * size};
}

Quad Rect::WorldQuad() {
    const auto [min, max] = LocalArea();
    const auto corner = [&](float x, float y) { return Vec2(Owner().ToWorld({x, y, 0})); };
    return {corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)};
}

Area Rect::WorldArea() {
    const auto [a, b, c, d] = WorldQuad();
    return {glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d))};
}

Vec2 Rect::WorldCenter() {
    return WorldQuad().At(Vec2(0.5f));
}

bool Rect::Contains(Vec2 worldPoint) {
    const Quad quad = WorldQuad();
    // The inverse turns a world point into fractions along the bottom and left sides, so the test
    // also holds for a turned rectangle. One without area has no inverse and contains nothing.
    const glm::mat2 sides(quad.bottomRight - quad.bottomLeft, quad.topLeft - quad.bottomLeft);
    if (std::abs(glm::determinant(sides)) < 1e-6f) return false;
    const Vec2 point = glm::inverse(sides) * (worldPoint - quad.bottomLeft);
    return point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1;
}

void Rect::MarkDirty() {
    if (!Owner().IsActiveInHierarchy()) return;
    // In a flow, a new size here can change the parent's size and its other children, so the work
    // starts at the first ancestor that no layout places.
    Rect* top = this;
    while (top->InFlow()) top = top->ParentRect();
    Runtime::Get<LayoutQueue>().Add(*top);
}

void Rect::Rebuild() {
    if (InFlow() && IsActive()) return ParentRect()->Rebuild();
    const LayoutQueue::Pass pass;
    for (Rect* rect : Owner().FindAllInChildren<Rect>()) {
        rect->FollowParent();
        // Those in a flow are placed by their parent's layout.
        if (rect == this || !rect->InFlow()) rect->Arrange();
    }
}

bool Rect::KeepsMeasures() {
    const std::uint32_t pass = Runtime::Get<LayoutQueue>().Open();
    // Measures from another pass are dropped. Outside a pass none are kept, as fields may change
    // between two calls.
    if (measured_.pass != pass) measured_ = {.pass = pass};
    return pass != 0;
}

float Rect::PreferredWidth() {
    if (wanted_.x >= 0) return wanted_.x;
    auto* content = Owner().TryGet<Measurable>();
    if (!content) return 0;
    if (!KeepsMeasures()) return content->PreferredWidth();
    if (!measured_.width) measured_.width = content->PreferredWidth();
    return *measured_.width;
}

float Rect::PreferredHeight(float width) {
    if (wanted_.y >= 0) return wanted_.y;
    auto* content = Owner().TryGet<Measurable>();
    if (!content) return 0;
    if (!KeepsMeasures()) return content->PreferredHeight(width);
    // A height holds only for the width it was measured at.
    if (!measured_.height || measured_.heightFor != width) {
        measured_.height = content->PreferredHeight(width);
        measured_.heightFor = width;
    }
    return *measured_.height;
}

void Rect::Place(Vec2 corner, Vec2 size) {
    // Resizing comes first because a pinned anchor point depends on the size.
    Resize(size);
    anchorPoint_ = AnchorPoint();
    // The local position is that of the pivot: corner 10, width 100 and pivot 0.5 give 60.
    Owner().SetLocalPosition(Vec3(corner + pivot_ * size, Owner().LocalPosition().z));
    if (auto* layout = Owner().TryGet<Layout>()) layout->Arrange({-pivot_ * size, (1.0f - pivot_) * size});
}

void Rect::OnParentChanged() {
    // Rebased on the new parent before following it; otherwise `Resize` would move the rectangle
    // by the difference between the two parents' anchors.
    anchorPoint_ = AnchorPoint();
    FollowParent();
    MarkDirty();
}

Rect* Rect::ParentRect() const {
    return Owner().Parent() ? Owner().Parent()->TryGet<Rect>() : nullptr;
}

bool Rect::InFlow() const {
    if (ignoreLayout_ || !ParentRect()) return false;
    const auto* layout = Owner().Parent()->TryGet<Layout>();
    return layout && layout->IsEnabled();
}

Vec2 Rect::AnchorPoint() const {
    const Rect* parent = ParentRect();
    if (!parent) return Vec2(0);
    // Relative to the parent's pivot, its local origin. Anchors 0 and 1 with a pivot of 0.5, in a
    // parent 400 wide whose pivot is 0, give 200.
    return (glm::mix(anchorMin_, anchorMax_, pivot_) - parent->pivot_) * parent->size_ + pinShift_ * size_;
}

void Rect::FollowParent() {
    const Rect* parent = ParentRect();
    Vec2 size = size_;
    for (const int axis : {0, 1}) {
        if (!parent || !Stretches(axis) || InFlow()) continue;
        // Anchors at 0.25 and 0.75 of 400 with insets of 20 leave 180; insets larger than the span
        // leave 0.
        size[axis] = std::max(0.0f, parent->size_[axis] * (anchorMax_[axis] - anchorMin_[axis]) - stretchInset_[axis]);
    }
    // Compared before `Resize` overwrites the old size. The content has to be laid out again at
    // the new one.
    if (size != size_) MarkDirty();
    Resize(size);
}

void Rect::Resize(Vec2 size) {
    const bool changed = std::exchange(size_, size) != size;
    const Vec2 point = AnchorPoint();
    // Moves by as much as the anchor point moved, which keeps the anchored position.
    Owner().SetLocalPosition(Owner().LocalPosition() + Vec3(point - std::exchange(anchorPoint_, point), 0));
    // An unchanged size ends the descent, since the children's anchors have not moved.
    if (!changed) return;
    for (Object* child : Owner().Children()) {
        if (auto* rect = child->TryGet<Rect>()) rect->FollowParent();
    }
}

void Rect::Arrange() {
    FollowParent();
    Vec2 size = size_;
    if (!Stretches(0)) size.x = PreferredWidth();
    // Comes after the width, on which the height may depend.
    if (!Stretches(1)) size.y = PreferredHeight(size.x);
    // Stored before the layout runs, because the children's anchor points read this size.
    Resize(size);
    auto* layout = Owner().TryGet<Layout>();
    if (layout && layout->IsEnabled()) layout->Arrange({-pivot_ * size, (1.0f - pivot_) * size});
}

}  // namespace wt::ui
