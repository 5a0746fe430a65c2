#pragma once

// The areas that take the player somewhere, or tell them that the road ends.

#include "game/world/areas/special_area.h"

namespace wt {

/// The door of a building.
class MoveIndoorAreaController : public SpecialArea {
public:
    int toIndoorIndex = 0;

    void Build();
    void Init(const SpecialAreaDataConfig& row, SpecialAreaDataRuntime* record) override;
    void StartInteractingDiggingArea();
    void StopInteractingDiggingArea();
};

/// The way out of a room.
class MoveOutdoorAreaController : public SpecialArea {
public:
    void Build();
    void StartInteractingDiggingArea();
    void StopInteractingDiggingArea();
};

/// The end of the last road.
class ComingSoonArea : public SpecialArea {
public:
    void Build();
    void StartInteractingDiggingArea();
    void StopInteractingDiggingArea();
};

/// Where a course of hook poles begins.
class JumpAreaController : public SpecialArea {
public:
    void Build();
    void OnInteractedTriggerPoint();
    void OnLeaveTriggerPoint();
};

/// One shore of a surfing lane. The water lies along its forward.
class SurfingAreaController : public SpecialArea {
public:
    Ref<TriggerPoint> pointStart;  ///< On the shore.
    Ref<TriggerPoint> pointEnd;    ///< Where the player lands on the water; its volume lies nearer the shore.

    void Build();
    void OnShowSurfing();
    void OnOffSurfing();
    void Surfing();
    void OnEndSurfing();
};

}  // namespace wt
