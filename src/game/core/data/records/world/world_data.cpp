/*
 * Looks up progress entries by id on nested levels: a world's map, a room under that map, and the
 * characters, balls and chests that either holds. Each step returns a reference, so
 * GetMapDataRuntime(2).GetIndoorDataRuntime(5) leads to the stored room itself.
 */
#include "game/core/data/records/world/world_data.h"

namespace wt {

NPCDataRuntime& PlaceDataRuntime::GetNPCDataRuntime(int id) {
    return listNpcDataRuntime.FindOrAdd(&NPCDataRuntime::id, id);
}

CollectableBallDataRuntime& PlaceDataRuntime::GetCollectableBallDataRuntime(int id) {
    return listCollectableBallDataRuntime.FindOrAdd(&CollectableDataRuntime::id, id);
}

CollectableChestDataRuntime& PlaceDataRuntime::GetCollectableChestDataRuntime(int id) {
    return listCollectableChestDataRuntime.FindOrAdd(&CollectableDataRuntime::id, id);
}

IndoorDataRuntime& MapDataRuntime::GetIndoorDataRuntime(int roomIndex) {
    return listIndoorDataRuntime.FindOrAdd(&IndoorDataRuntime::id, roomIndex);
}

MapDataRuntime& WorldDataRuntime::GetMapDataRuntime(int id) {
    return listMapDataRuntime.FindOrAdd(&MapDataRuntime::id, id);
}

}  // namespace wt
