/*
 * Sets characters down and works out the poses they start from, reading the city or room currently
 * built. PlaceBeside goes through Place, so both kinds of character are moved the same way.
 */
#include "game/core/flow/placement.h"

#include "game/monsters/body/monster_controller.h"
#include "game/world/areas/travel_areas.h"
#include "game/world/maps/indoor_map_controller.h"
#include "game/world/maps/main_map_controller.h"
#include "game/world/maps/world_map_controller.h"
#include "game/world/movement/base_controller.h"
#include "game/world/movement/follower_steering.h"

namespace wt {

void Place(BaseController& character, const Pose& pose) {
    character.SetPosition(pose.position);
    character.SetRotation(pose.rotation);
}

void PlaceBeside(MonsterController& monster, const Pose& person, Vec3 offset) {
    Place(monster, {person.position + OffsetBeside(offset, monster.bodyRadius), person.rotation});
}

Quat FacingTheCamera() {
    return Euler(0, 180, 0);
}

Pose CityStart(const WorldMapController& world) {
    return {world.mainMapController->StartPos, Euler(world.mainMapController->StartEulerAngle)};
}

Pose RoomEntrance(const WorldMapController& world) {
    const IndoorMapController& room = *world.indoorMapController;
    // The room's own object stands in when it has no exit area. Only a position is returned, so
    // the rotation stays at Pose's default, kNoRotation.
    const Object& spot = room.MoveOutDoorAreaController ? room.MoveOutDoorAreaController->Owner() : room.Owner();
    return {spot.Position()};
}

}  // namespace wt
