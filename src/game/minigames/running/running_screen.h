#pragma once

#include "engine/ui/controls/pointer_handler.h"
#include "game/ui/kit/fwd.h"

namespace wt {

/// Measures how far a finger moves over it each frame.
class FixedTouchField : public ui::PointerHandler {
public:
    float adjusted = 0.1f;  ///< Scales canvas units.
    Vec2 TouchDist{0};
    Vec2 LastTouchDist{0};  ///< That of the last pressed frame.
    bool Pressed = false;
    Signal<> pointerDown, pointerUp, pointerHold;

    void OnPointerDown(const ui::PointerEvent& event) override;
    void OnPointerUp(const ui::PointerEvent& event) override;

private:
    void Update() override;
    void OnDisable() override;

    Vec2 PointerOld{0};
};

/// Steers by the speed of a sideways drag, or by the arrow keys.
class RunningInput : public Component {
public:
    static inline PerRun<bool> canControl;  ///< Set whenever an input is enabled.

    Ref<FixedTouchField> fixedTouchField;
    float DistanceX = 0;  ///< -1 and 1 are the sharpest turns.

    void UpdateInput();

private:
    void OnEnable() override { *canControl = true; }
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
};

/// A silent countdown over a sheet that keeps touches from the road.
class RunningUIController : public Component {
public:
    Ref<Object> blockCanvas;
    Ref<ui::Group> groupCountdown;
    Ref<ui::Text> textCountdown;

    void Init();
    /// Begins with whatever text is showing.
    void StartCountdown(Action done);
    void StartRunning();
};

}  // namespace wt
