#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/controls/pointer_handler.h"

namespace wt::ui {

/// Makes every button inside it, also one added later, wait under a finger that taps on (see `Button::IsSettling`).
class TapGuard : public Component {};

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
    void Click();
    bool IsHeld() const { return held_; }
    /// For what a result or a change of state puts on the screen: shown under a finger that was tapping at something
    /// else, it waits for the finger to rest (see `IsSettling`). So it does inside a `TapGuard`, as it
    /// stood when it was last shown.
    bool WaitsUnderTaps() const { return guarded_; }
    /// It now asks for something else than when the finger last took it, such as a price in another currency: if it
    /// waits under taps, it waits as one that has just come up does.
    void ComeUpAnew();
    /// Its rectangle, enlarged to `kLeastTapSide` canvas units each way, in screen pixels.
    Area TapArea() const;

    /// A tap this soon after a button came up was not aimed at it: nobody reads a new button so fast.
    static constexpr double kReflexSeconds = 1;

    /// It came up where the finger last tapped at something else, such as a result panel's button over the attack
    /// that was tapped, or an ad's button in place of the feed that was. It takes no taps, and does not squash under
    /// them, until it has stood `kReflexSeconds` and the finger has left that spot alone for
    /// `PointerRouter::kRestSeconds`: a finger that taps on at a steady pace is still tapping at what stood there. It
    /// looks live all the while.
    bool IsSettling() const override;
    bool IsUsable() const override { return interactable && !IsSettling() && GroupsAllow(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void SquashTo(float factor, float seconds, Ease ease);
    void Squash(float factor);

    bool held_ = false;
    bool pressRefused_ = false;  ///< The press came while it was settling, so its release is no tap.
    bool guarded_ = false;
    double shownAt_ = 0;       ///< Real seconds.
    double renewedAt_ = -1e9;  ///< Real seconds: taps that it took before then meant something else.
    float squash_ = 1;
    Vec3 restScale_{1};
    Tween squashing_;
};

}  // namespace wt::ui
