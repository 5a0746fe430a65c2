#pragma once

#include <array>

#include "engine/core/lifetime/signal.h"
#include "engine/math/math.h"

// What the game's modes may ask of a character. Directions are on the ground, and at most 1 long.

namespace wt {

/// A body that is led around: the follower, trainers and wild monsters.
class IFollow {
public:
    virtual void StartFollow() = 0;
    virtual void UpdateInput(Vec3 direction) = 0;
    virtual void SetInstantPosition(Vec3 position) = 0;
    virtual void DoJumpBooster(float height) = 0;
    virtual void SetBonusSpeed(float bonusSpeed) = 0;

protected:
    ~IFollow() = default;
};

class IBasicMovement {
public:
    virtual void StartBasicMovement() = 0;
    virtual void UpdateInput(Vec3 direction) = 0;

protected:
    ~IBasicMovement() = default;
};

class IVehicle {
public:
    /// By equipment id; one that is no vehicle changes nothing.
    virtual void StartVehicleMovement(int vehicleID) = 0;
    virtual void UpdateInput(Vec3 direction) = 0;

protected:
    ~IVehicle() = default;
};

class IRunning {
public:
    /// Stands at the start line.
    virtual void InitRunning(Vec3 start, Quat rotation, Action onCollideWithObstacle, Action onReachFinishLine) = 0;
    virtual void StartRunning() = 0;
    virtual void OnCollideWitObstacle() = 0;
    virtual void OnCollideWithJumpBooster(float height) = 0;
    virtual void UpdateInput(Vec3 direction) = 0;
    virtual void OnCollideWithFinishLine() = 0;
    /// Arrives at `position`, with the follower behind.
    virtual void CompleteRunning(Vec3 position) = 0;

protected:
    ~IRunning() = default;
};

class IFishing {
public:
    virtual void StartFishingMode(Vec3 position, Quat rotation) = 0;
    virtual void EndFishingMode() = 0;
    virtual void StartFishing() = 0;
    virtual void EndFishing() = 0;
    virtual void UpdateFishing() = 0;
    virtual void PullFishing() = 0;

protected:
    ~IFishing() = default;
};

class IDigging {
public:
    virtual void StartDiggingMode(Vec3 /*position*/, Quat /*rotation*/) {}
    virtual void CompleteDigging(Vec3 /*position*/, Quat /*rotation*/) {}
    virtual void FinishDiggingMode() {}

protected:
    ~IDigging() = default;
};

/// Someone in an arena. People throw balls and monsters fight: each leaves the other's moves as they are here.
class IBattle {
public:
    /// `indexHp` picks the colour of a monster's health bar.
    virtual void StartBattle(Vec3 position, Quat rotation, float indexHp) = 0;
    virtual void EndBattle() = 0;
    virtual void ThrowBall(bool /*isPlayer*/, int /*id*/, int /*level*/) {}
    virtual void NormalAttack(IBattle& /*target*/) {}
    virtual void SpecialAttack(IBattle& /*target*/) {}
    virtual void Mega() {}
    virtual float GetDamage(float /*damage*/, float /*couterValue*/, bool /*isCrit*/) { return 0; }
    virtual void ResetTurn() {}
    /// The species and the level.
    virtual void LoadData(std::array<int, 2> /*records*/) {}

protected:
    ~IBattle() = default;
};

}  // namespace wt
