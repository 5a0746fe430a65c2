#pragma once

#include <string>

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
    float unmaskSize = 200;
    float hlSize = 260;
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

private:
    void LateUpdate() override;
    void Open(Action action, const std::string& content, float contentPos, float holeScale);
    void FollowTarget();
    void PlaceHint();
    bool PlaceHintBeside(Vec2 hole, Vec2 room, float gap);

    static constexpr float kHintWidth = 700;

    Action otherAction;
    Ref<ui::Rect> hint_;
};

/// Passes the tap of the hand's animation on to the overlay.
class TutAnimStub : public Component {
public:
    void EventTap();

private:
    void OnAnimationEvent(std::string_view name, int value) override;
};

}  // namespace wt
