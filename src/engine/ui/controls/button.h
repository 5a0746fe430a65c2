#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/controls/pointer_handler.h"

namespace wt::ui {

class Button : public PointerHandler {
public:
    static constexpr float kLeastTapSide = 126;

    Signal<> onClick;
    /// `onRelease` follows every `onPress`, also when the finger slides off or the button is hidden.
    Signal<> onPress, onRelease;
    /// A tap that it swallowed while not interactable.
    Signal<> onRefused;
    bool interactable = true;  ///< While false it swallows taps.
    bool greyWhenOff = true;
    float pressedScale = 0.93f;  ///< 1 for no squash.

    /// Runs the handlers, whatever state it is in.
    void Click() const { onClick.Emit(); }
    bool IsHeld() const { return held_; }
    /// Its rectangle, enlarged to `kLeastTapSide` canvas units each way, in screen pixels.
    Area TapArea() const;

    bool IsUsable() const override { return interactable && GroupsAllow(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnDisable() override;
    void SquashTo(float factor, float seconds, Ease ease);
    void Squash(float factor);

    bool held_ = false;
    float squash_ = 1;
    Vec3 restScale_{1};
    Tween squashing_;
};

}  // namespace wt::ui
