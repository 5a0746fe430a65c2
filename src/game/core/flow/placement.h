#pragma once

#include "engine/math/math.h"

namespace wt {

class BaseController;
class WorldMapController;

/// Where a character stands, and which way it faces.
struct Pose {
    Vec3 position{0};
    Quat rotation = kNoRotation;
};

void Place(BaseController& character, const Pose& pose);

Quat FacingTheCamera();
/// The start pose of the city that is built.
Pose CityStart(const WorldMapController& world);
/// On the exit of the room that is built.
Pose RoomEntrance(const WorldMapController& world);

}  // namespace wt
