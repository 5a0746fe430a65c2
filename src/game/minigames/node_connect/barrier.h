#pragma once

#include "game/world/areas/special_area.h"

namespace wt {

class MapLayoutDecorGameObject;
struct UnlockedDoorDataRuntime;

/// Laser beams across the way, until their puzzle has been solved.
class Barrier : public Component {
public:
    /// Makes a decor piece a barrier, 3 wide along x, that is approached from -z.
    static void Build(MapLayoutDecorGameObject& piece);

    int barrierID = 0;  ///< Within its world.
    int levelID = 0;
    bool isUnlocked = false;
    Ref<Object> laser, col, unlockArea, controlPanel;

    void OnStart() { CheckState(); }
    void CheckState();
    void UnlockDoor();
};

/// The spot in front of a barrier.
class UnlockDoorAreaController : public SpecialArea {
public:
    Ref<Barrier> barrier;

    void Build();
    void OnInteractedTriggerPoint();
    void OnLeaveTriggerPoint();
};

}  // namespace wt
