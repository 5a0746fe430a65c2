#pragma once

#include "game/core/flow/state.h"
#include "game/world/areas/special_area.h"

namespace wt {

class IFishing;
class IFollow;
class NpcMonsterNormal;

/// A place on the shore, with a wild monster hidden under the water.
class FishingAreaController : public SpecialArea {
public:
    Ref<NpcMonsterNormal> npcMonsterNormal;

    void Build();
    void Init(const SpecialAreaDataConfig& row, SpecialAreaDataRuntime* record) override;
    void OnInteractedTriggerPoint();
    void OnLeaveInteractedTriggerPoint();
    void ShowMarker(bool shown) { marker->SetActive(shown); }

    Vec3 GetFishingPosition() const { return Owner().Position(); }
    Vec3 GetFishingDirection() const { return _fishingDirection; }
    Quat GetFishingRotation() const { return LookRotation(_fishingDirection); }

private:
    Vec3 _fishingDirection{0, 0, 1};
};

/// The player stands at a spot with the line out.
class FishingState : public IState {
public:
    Ref<FishingAreaController> FishingArea;  ///< The spot entered last.

    /// The monster that bites at the current spot.
    static NpcMonsterNormal& HookedMonster();

    void SetCurrentFishArea(FishingAreaController& spot) { FishingArea = spot; }
    void OnBegin() override;
    void OnUpdate() override;
    void OnEnd() override;

private:
    IFishing* fishing = nullptr;
    IFollow* monsterFollow = nullptr;
};

/// Starts fishing when the button beside it is pressed, rod or no rod.
class FishingHandler : public Component {
private:
    void Awake() override;
    void OnPointerDown();
};

}  // namespace wt
