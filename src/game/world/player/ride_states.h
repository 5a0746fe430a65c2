#pragma once

// States for a rider who knows a single vehicle, with a follower that heads straight for them. The avatar knows all
// vehicles, and rides in `VehicleState` instead.

#include "game/core/flow/state.h"
#include "game/world/movement/follower_steering.h"

namespace wt {

// Markers on the avatar's mounts.
class BikeController : public Component {};
class ScooterController : public Component {};
class RideDragonController : public Component {};

class IRider {
public:
    virtual void UpdateInput(Vec3 direction) = 0;

protected:
    ~IRider() = default;
};

class IBicycle : public IRider {
public:
    virtual void StartBicycleMovement() = 0;

protected:
    ~IBicycle() = default;
};

class IScooter : public IRider {
public:
    virtual void StartScooterMovement() = 0;

protected:
    ~IScooter() = default;
};

class IRideDragon : public IRider {
public:
    virtual void StartRideDragonMovement() = 0;

protected:
    ~IRideDragon() = default;
};

/// The rider must outlive the state.
class SingleRideState : public IState {
public:
    void OnBegin() override;
    void OnUpdate() override;
    void OnEnd() override { rider_.UpdateInput(kZero); }

protected:
    /// The follower rests within the squared distance `restSquared`.
    SingleRideState(IRider& rider, Action startRide, float restSquared)
        : rider_(rider), startRide_(std::move(startRide)), restSquared_(restSquared) {}

private:
    IRider& rider_;
    Action startRide_;
    float restSquared_;
};

class BicycleState : public SingleRideState {
public:
    explicit BicycleState(IBicycle& rider)
        : SingleRideState(
              rider, [&rider] { rider.StartBicycleMovement(); }, 0.4f) {}
};

class ScooterState : public SingleRideState {
public:
    explicit ScooterState(IScooter& rider)
        : SingleRideState(
              rider, [&rider] { rider.StartScooterMovement(); }, 1.5f) {}
};

class RideDragonState : public SingleRideState {
public:
    explicit RideDragonState(IRideDragon& rider)
        : SingleRideState(
              rider, [&rider] { rider.StartRideDragonMovement(); }, 0.4f) {}
};

}  // namespace wt
