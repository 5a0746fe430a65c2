/*
 * Finds the saved progress of a mini-game area by its key and returns a reference into the owning
 * list, so a caller edits the stored record in place. Three of the lists are keyed by world alone
 * and go through FindOrAdd. Fishing and betting areas are keyed by id and world together, so they
 * search with a predicate and append on a miss.
 */
#include "game/core/data/records/world/special_area_data.h"

#include "game/core/data/records/record_rules.h"

namespace wt {

void UnlockedDoorDataRuntime::UnlockDoor(int doorID) {
    AddIdOnce(doorUnlocked, doorID);
}

bool UnlockedDoorDataRuntime::IsDoorUnlooked(int doorID) const {
    return HasId(doorUnlocked, doorID);
}

DiggingDataRuntime& SpecialAreaDataRuntime::GetDiggingDataRuntime(int worldID) {
    return listDiggingDataRuntime.FindOrAdd(&DiggingDataRuntime::worldID, worldID);
}

MonsterRaceDataRuntime& SpecialAreaDataRuntime::GetMonsterRaceDataRuntime(int worldID) {
    return listMonsterRaceDataRuntime.FindOrAdd(&MonsterRaceDataRuntime::worldID, worldID);
}

FishingAreaDataRuntime& SpecialAreaDataRuntime::GetFishingAreaDataRuntime(int id, int worldID) {
    FishingAreaDataRuntime* found = listFishingAreaDataRuntime.Find(
        [=](const FishingAreaDataRuntime& spot) { return spot.worldID == worldID && spot.dataRuntime.id == id; });
    // The new entry must carry both keys, or the next call would miss it and append another: id 3
    // in world 2 becomes worldID 2 with dataRuntime.id 3.
    return found ? *found : listFishingAreaDataRuntime.push_back({.worldID = worldID, .dataRuntime = {.id = id}});
}

RPSAreaDataRuntime& SpecialAreaDataRuntime::GetRPSAreaDataRuntime(int id, int worldID) {
    RPSAreaDataRuntime* found = listRPSAreaDataRuntime.Find(
        [=](const RPSAreaDataRuntime& area) { return area.worldID == worldID && area.id == id; });
    return found ? *found : listRPSAreaDataRuntime.push_back({.id = id, .worldID = worldID});
}

UnlockedDoorDataRuntime& SpecialAreaDataRuntime::GetUnlockedBarrierDataRuntime(int worldID) {
    return unlockedDoorDataRuntimes.FindOrAdd(&UnlockedDoorDataRuntime::worldID, worldID);
}

}  // namespace wt
