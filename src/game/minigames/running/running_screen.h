#pragma once

#include "engine/ui/controls/pointer_handler.h"
#include "game/ui/kit/fwd.h"

namespace wt {

/// Measures how far a finger moves over it each frame.
class FixedTouchField : public ui::PointerHandler {
public:
    float adjusted = 0.1f;  ///< Scales canvas units.
    Vec2 TouchDist{0};
    bool Pressed = false;

    void OnPointerDown(const ui::PointerEvent& event) override;
    void OnPointerUp(const ui::PointerEvent&) override { Pressed = false; }

private:
    void Update() override;
    void OnDisable() override { Pressed = false; }

    Vec2 PointerOld{0};
};

/// Steers by the speed of a sideways drag, or by the arrow keys.
class RunningInput : public Component {
public:
    Ref<FixedTouchField> fixedTouchField;
    float DistanceX = 0;  ///< -1 and 1 are the sharpest turns.

    void UpdateInput();

private:
    void OnDisable() override { DistanceX = 0; }
};

/// What lies over a run: the countdown, the steering and the flash of a collision.
class RunningScreen : public Component {
public:
    Ref<RunningInput> runningInput;
    Ref<ui::Group> groupCountdown;
    Ref<ui::Text> textCountdown;
    Ref<ui::Box> imageFlash;
    Ref<Object> hint;
    Ref<kit::Meter> progress;

    kit::Widget Layout();

    void InitRunning();
    void StartCountdown(Action done);
    void StartRunning();
    void ReachFinishLine();
    void DoFlashScreen(float seconds, Action done);

private:
    void OnEnable() override;
    void Update() override;
    Routine IECountDown(Action done);
};

}  // namespace wt
