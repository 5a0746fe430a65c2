#pragma once

#include "game/core/flow/state.h"
#include "game/world/areas/special_area.h"

namespace wt {

/// The end of a road, at a city's edge. That of the city arrived at also conducts the run.
class RunningAreaController : public SpecialArea {
public:
    int toCityIndex = 0;
    Ref<Object> arrowDirection;  ///< Points out of town.

    void Build();
    void Init(const SpecialAreaDataConfig& row, SpecialAreaDataRuntime* record) override;
    void OnInteractedTriggerPoint();
    void OnLeaveInteractedTriggerPoint();

    static Vec3 GetDirection() { return kForward; }
    /// Puts the player and the follower at the start line.
    void InitRun();
    /// Counts down, and lets them go.
    void StartRun();

private:
    void OnCollideWithObstacle();
    void ReachFinishLine();
    void CompleteRun();
};

/// The first journey to a city: the player runs by themselves, and a drag steers them.
class RunningState : public IState {
public:
    void SetCurrentRunningArea(RunningAreaController& area, int world);

    void OnBegin() override;
    void OnUpdate() override;
    void OnEnd() override;

private:
    static Vec3 GetMonsterInput();

    Ref<RunningAreaController> _runningAreaController;
    int worldIndex = 0;
    float mtime = 0;  // Seconds until anyone may move.
};

}  // namespace wt
