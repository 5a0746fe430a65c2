#pragma once

#include "engine/engine.h"

namespace wt {

/// A surf board, whose wake starts once it has landed on the water.
class SurfingVehicle : public Component {
public:
    Ref<Object> trail;

    static const Template<>& Prefab();

private:
    void OnEnable() override;
};

/// The leaps of the player and the follower at a shore. Both go straight along z, to the point's y and z.
void LeapOntoWater(Vec3 waterPoint);
/// Also ends the surfing state.
void LeapAshore(Vec3 shorePoint);

}  // namespace wt
