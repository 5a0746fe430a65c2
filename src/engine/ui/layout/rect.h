#pragma once

#include <cstdint>
#include <optional>

#include "engine/render/draw_list.h"
#include "engine/scene/object.h"

namespace wt::ui {

struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
};

/// A component that knows how much room its rectangle should have: a text or a layout.
class Measurable {
public:
    virtual float PreferredWidth() = 0;
    virtual float PreferredHeight(float width) = 0;

protected:
    ~Measurable() = default;
};

/// The rectangle of an interface object, in canvas units with y up. Anchors and the pivot run from (0, 0) at the bottom
/// left to (1, 1). The object's local position is where the pivot is, so ordinary tweens move it.
/// Along an axis with no size given and no stretch, it is as large as its content.
class Rect : public Component {
public:
    static constexpr float kAuto = -1;

    /// Brings the layout up to date first, as do the world queries below.
    Vec2 Size();
    void SetSize(Vec2 size);
    void SetWidth(float width);
    void SetHeight(float height);
    /// What was asked for, `kAuto` where the content decides.
    Vec2 WantedSize() const { return wanted_; }

    /// The pivot's offset from its anchor.
    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 position);
    Vec2 Pivot() const { return pivot_; }
    /// These keep the anchored position. Anchors that differ along an axis stretch the rectangle between them.
    void SetPivot(Vec2 pivot);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Vec2 anchor) { SetAnchors(anchor, anchor); }
    /// Covers the parent, less the insets, outside any layout.
    void Stretch(Insets insets = {});
    /// Keeps the point `edge` of this rectangle (rather than its pivot) at `offset` from the same point of the parent,
    /// whatever its size becomes, outside any layout.
    void Pin(Vec2 edge, Vec2 offset);

    /// In a layout: along its direction, a share of the room that is left; across it, above 0 takes all the room.
    void SetFlex(Vec2 flex);
    Vec2 Flex() const { return flex_; }
    void SetIgnoreLayout(bool ignore);
    bool IgnoresLayout() const { return ignoreLayout_; }

    /// In its own coordinates.
    Area LocalArea();
    /// In world units, which on a screen canvas are screen pixels.
    Quad WorldQuad();
    Area WorldArea();
    Vec2 WorldCenter();
    bool Contains(Vec2 worldPoint);

    /// Asks for a new layout around it before the next look at it.
    void MarkDirty();
    /// Lays it and its subtree out now, even while inactive.
    void Rebuild();

    // For layouts. Within a layout pass each answer is kept, since a layout asks its children again at every level
    // above them.

    float PreferredWidth();
    float PreferredHeight(float width);
    /// Gives it a size, and puts its bottom left corner at a point of the parent's coordinates.
    void Place(Vec2 corner, Vec2 size);

private:
    friend class LayoutQueue;

    void OnEnable() override { MarkDirty(); }
    void OnParentChanged() override;
    void OnChildrenChanged() override { MarkDirty(); }

    Rect* ParentRect() const;
    bool InFlow() const;
    bool Stretches(int axis) const { return anchorMin_[axis] != anchorMax_[axis]; }
    Vec2 AnchorPoint() const;
    void FollowParent();
    void Resize(Vec2 size);
    void Arrange();

    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 pinShift_{0};  // From the pinned edge to the pivot, as a fraction of the size.
    Vec2 wanted_{kAuto};
    Vec2 stretchInset_{0};
    Vec2 flex_{0};
    Vec2 size_{0};
    Vec2 anchorPoint_{0};  // In the parent's coordinates, as last worked out.
    bool ignoreLayout_ = false;
    bool queued_ = false;

    /// What the content said in one layout pass.
    struct Measured {
        std::uint32_t pass = 0;
        std::optional<float> width;
        float heightFor = 0;
        std::optional<float> height;
    };
    Measured measured_;
    /// Forgets what is kept from an earlier pass; false outside a pass, when nothing is kept.
    bool KeepsMeasures();
};

/// Does every layout that is pending. It happens by itself once a frame.
void FlushLayout();

}  // namespace wt::ui
