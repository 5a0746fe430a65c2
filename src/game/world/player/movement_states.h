#pragma once

#include "game/core/flow/state.h"
#include "game/world/movement/follower_steering.h"

namespace wt {

/// The joystick moves the player, and the follower comes behind.
class LeadingState : public IState {
public:
    void OnUpdate() override;
    void OnEnd() override;

protected:
    /// Shows the home screen and the follow camera, and calls the follower.
    void BeginLeading();

private:
    void SteerFollower();

    FollowerSteering steering_;
    float lostSeconds_ = 0;
    bool steppingAside_ = false;
};

class BasicMovementState : public LeadingState {
public:
    void OnBegin() override;
};

/// Riding the vehicle of the user record.
class VehicleState : public LeadingState {
public:
    void OnBegin() override;
};

/// On the water, without the follower.
class SurfingState : public IState {
public:
    void OnBegin() override;
    void OnUpdate() override;
    void OnEnd() override;
};

}  // namespace wt
