#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/ui/audit/bubble.h"
#include "game/ui/kit/fwd.h"

namespace wt {

/// Dims everything but one button or world object, points at it, and lets the player go on only by tapping it.
class TutUI : public Component {
public:
    Ref<ui::DimLayer> bg;
    Ref<ui::Rect> focus;
    Ref<ui::Rect> hand;
    Ref<ui::Rect> highLight;
    Ref<Object> handIcon;
    Ref<Object> handText;
    Ref<Component> handAnim;
    Ref<Object> fx;
    Ref<ui::Text> contentTxt;
    Ref<ui::Button> targetButton;
    Ref<Object> targetObject3D;
    Ref<ui::Slider> tarrgetSlider;
    float unmaskSize = 200;  ///< Side of the hole round a world object, before it grows by half.
    float hlSize = 260;      ///< Side of the ring round a world object, before it grows by half.
    Vec3 offset{0, 120, 0};  ///< From a world object's place on the screen.

    kit::Widget Layout();

    /// The tap hides the overlay, runs `action`, then clicks the button even if it is locked. `contentPos` is the
    /// text's pivot: 0.85 for a button at the right edge, 0.15 for one at the left.
    void Show(Ref<ui::Button> btn, Action action = {}, const std::string& content = {}, float contentPos = 0.5f);
    /// Points at a world object until `Hide`.
    void ShowFocus3D(ObjectArg obj, Action action, const std::string& content, float contentPos, bool turnOnHandIcon,
                     bool turnOnText, float size = 1);
    /// `Show` without the hand and the hole.
    void ShowFocus(Ref<ui::Button> btn, Action action = {});
    void Hide();
    void OnClick_ButtonForcus();
    void PlayFx();

    /// The hand as a few boxes round its fingers, palm and cuff over its whole tap, in world units.
    std::vector<Area> HandFootprint() const { return FootprintFrom(handPose_); }
    /// Round the ring at its widest pulse, in world units.
    Area RingFootprint() const;
    /// What the lesson lays over the screen while it is up, its hint and its hand, in world units; nothing otherwise.
    std::vector<Area> Covers() const;

    /// How far the hole and the ring reach past a pointed button's edges, in units, and how much the ring swells.
    static constexpr float kHoleMargin = 6;
    static constexpr float kRingWidth = 12;
    /// The ring lies just outside the hole, so that it crosses nothing that the hole leaves in sight.
    static constexpr float kRingMargin = kHoleMargin + kRingWidth;
    static constexpr float kRingPulse = 0.04f;

    /// The tapping hand's swing: from its rest, this much aside and larger, back to its fingertip on the target.
    static constexpr Vec2 kHandSwing{26, -40};
    static constexpr float kHandRestScale = 1.08f;
    static constexpr float kHandTapScale = 0.9f;

private:
    void LateUpdate() override;
    void Open(Action action, const std::string& content, float contentPos);
    void FollowTarget();
    /// Sizes the hole and the ring, in units; `radius` rounds the hole's corners.
    void FitHole(Vec2 hole, Vec2 ring, float radius);
    /// How the hand is mirrored, then turned about its fingertip, in degrees; and where on the target its fingertip
    /// rests, from the target's middle, in units.
    struct HandPose {
        Vec2 mirror{1};
        float degrees = 0;
        Vec2 tip{0};
    };

    /// Where it can, the hint also leaves `controls`, the other buttons, in sight.
    /// `hintLevels` are what the hint keeps clear of, best first.
    void PlaceHand(const std::vector<Area>& others, const std::vector<Area>& own, const std::vector<Area>& controls,
                   const std::vector<std::vector<Area>>& hintLevels);
    /// Places for the fingertip: the target's middle first, then just inside its edges and its corners.
    std::vector<Vec2> TipsOnTarget() const;
    std::vector<Area> FootprintFrom(const HandPose& pose) const;
    /// True where it hides no text, nor the hand.
    bool PlaceHint(std::vector<Area> texts);
    bool PlaceHintBeside(Vec2 hole, Vec2 room, float gap, const std::vector<Area>& texts);
    /// Above or below the hole at the hint's width, or moved from there clear of what it would hide.
    bool PlaceHintNear(Vec2 hole, Vec2 room, const std::vector<Area>& texts);
    /// Where the hint stands straight above and below the hole and its hand, from the hole, in units; none where
    /// neither fits on the screen, and the hint then stands above.
    struct HintPlaces {
        Vec2 above;
        Vec2 below;
    };
    std::optional<HintPlaces> HintPlacesNear(Vec2 hole, Vec2 room);
    bool IsHintOnScreen(Vec2 at, Vec2 hole, Vec2 room) const;
    /// Puts the hint there, and gives the area round the texts of `texts` that it hides there.
    std::optional<Area> HintHides(Vec2 at, const std::vector<Area>& texts);

    static constexpr float kHintWidth = 700;
    /// Units between the hint and the screen's edge, the ring or what it moves clear of.
    static constexpr float kHintClearance = 40;

    Action otherAction;
    Ref<ui::Rect> hint_;
    Ref<Object> handSide_;  // Mirrors or turns the hand to come at the target from another side.
    HandPose handPose_;
};

/// Marks the hand as a pointer that rests on its target, over the whole of its swing.
class PointingHand : public ui::Bubble {
public:
    PointingHand() { restsOnTarget = true; }
    std::vector<Area> Shape() override;
};

/// Passes the tap of the hand's animation on to the overlay.
class TutAnimStub : public Component {
public:
    void EventTap();

private:
    void OnAnimationEvent(std::string_view name, int value) override;
};

}  // namespace wt
