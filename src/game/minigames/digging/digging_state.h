#pragma once

#include <utility>
#include "game/core/flow/state.h"
#include "game/world/areas/special_area.h"

namespace wt {

class DiggingSiteController;
class VirtualCamera;
struct DiggingDataRuntime;

/// The way into the pit. It also carries the grid of timed dig sites.
class DiggingAreaController : public SpecialArea {
public:
    /// Turns the player's tutorial arrow to the city's digging area, if it has one.
    static void PointPlayerAtIt();

    Ref<VirtualCamera> diggingCamera;
    Ref<Object> diggingPoint, diggingSiteFloor;
    Ref<DiggingSiteController> diggingSiteController;

    void Build();
    void Init(const SpecialAreaDataConfig& row, SpecialAreaDataRuntime* record) override;
    void StartInteractingDiggingArea();
    void StopInteractingDiggingArea();
    /// Show the grid, and put it away.
    void StartDigging();
    void EndDigging();

private:
    DiggingDataRuntime* record_ = nullptr;
};

/// The player looks down on the grid of dig sites.
class DiggingState : public IState {
public:
    void SetCurrentDiggingArea(Ref<DiggingAreaController> area) { area_ = std::move(area); }
    void OnBegin() override;
    void OnUpdate() override {}
    void OnEnd() override;

private:
    Ref<DiggingAreaController> area_;
    Ref<DiggingAreaController> started_;  // The player may be found outside the area meanwhile.
};

}  // namespace wt
