#pragma once

#include "engine/math/math.h"

namespace wt {

class BaseController;
class MonsterController;
class WorldMapController;

/// Where a character stands, and which way it faces.
struct Pose {
    Vec3 position{0};
    Quat rotation = kNoRotation;
};

void Place(BaseController& character, const Pose& pose);

/// Where the follower stands from the player at a start, in world axes.
inline const Vec3 kFollowerOffset{0.4f, 0, 0.2f};

/// The monster at `offset` from where the person stands, in the same turn; but never so near that one shows inside
/// the other: along the same line, it keeps the gap of two bodies side by side.
void PlaceBeside(MonsterController& monster, const Pose& person, Vec3 offset);

Quat FacingTheCamera();
/// The start pose of the city that is built.
Pose CityStart(const WorldMapController& world);
/// On the exit of the room that is built.
Pose RoomEntrance(const WorldMapController& world);

}  // namespace wt
