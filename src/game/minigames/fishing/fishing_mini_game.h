#pragma once

#include "game/ui/kit/fwd.h"

namespace wt {

/// The player's bar: a body that slides between two stops, pulled down by its weight. Lengths are canvas units.
class CatchingBar : public Component {
public:
    float halfHeight = 85;
    float travel = 235;  ///< From the track's middle to either stop.
    float gravity = 900;
    float drag = 2.2f;  ///< A second.
    float velocity = 0;

    /// An upward force on its unit mass, for one physics step.
    void AddForce(float force);

private:
    void Update() override;
};

/// Makes the fish wander up and down the track.
class FishEvasion : public Component {
public:
    float moveSpeed = 2;  ///< The fraction of the remaining way that it covers in a second.
    float minWaitTime = 0.1f;
    float maxWaitTime = 0.7f;
    int step = 6;  ///< The longest move, in steps of 50 units.
    float maxUp = 270;
    float maxDown = -270;
    Vec3 currentDestination{0};
    bool waiting = false;

private:
    void OnEnable() override;
    void Update() override;
    void PickDestination();
    Routine IEWait();
};

/// The catch panel: hold to raise the bar, and keep it on the fish until the gauge is full.
class FishingMiniGame : public Component {
public:
    bool IsCatchComplete = false;  ///< Caught or lost.
    Ref<CatchingBar> catchingbar;
    Vec3 catchingBarLoc{0};
    Ref<kit::Meter> catchProgressBar;
    Ref<ui::Box> background;
    Ref<FishEvasion> fish;
    bool inTrigger = false;
    bool isFishing = false;       ///< The attempt can now be lost.
    float catchPercentage = 0;    ///< 0..100.
    float catchMultiplier = 10;   ///< Gained or lost in a second.
    float catchingForce = 95000;  ///< For each second of holding.

    kit::Widget Layout();

    void Init(Action onSuccess, Action onFail);
    void StartCatchFish();
    void PullRod();
    void FishCaught();
    void LoseFish();
    void FishInBar() { inTrigger = true; }
    void FishOutOfBar() { inTrigger = false; }
    void PullFishToLand();
    /// Shrinks and places the gauge at the screen's left so that it leaves the angler and the partner in view.
    void KeepClearOfAngler();
    /// Carries `x` from the range a..b over to c..d.
    static float Map(float a, float b, float c, float d, float x) { return (d - c) * ((x - a) / (b - a)) + c; }

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void EndAttempt();

    Action _onSuccessFish, _onFailFish;
};

/// Tells the panel when the fish meets the bar and leaves it. Hiding the fish counts as leaving.
class FishingMinigame_FishTrigger : public Component {
public:
    bool beingCaught = false;
    Ref<FishingMiniGame> minigameController;

private:
    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override { SetContact(false); }
    void SetContact(bool touching);
};

}  // namespace wt
