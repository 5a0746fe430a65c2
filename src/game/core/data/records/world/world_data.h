#pragma once

#include "engine/io/json/stable_list.h"

// Every lookup here creates the entry when it is missing, and no entry is ever removed.

namespace wt {

/// The progress of one world character, or of a fishing spot's monster.
struct NPCDataRuntime {
    int id = 0;
    bool fighted = false;
    float timer = 0;  ///< Seconds until a beaten wild monster comes back.
    bool giftClaimed = false;
    int fightCount = 0;
    int winCount = 0;
    bool canPass = false;  ///< A gatekeeper has stepped aside.

    void Fields(auto& field) {
        field("id", id);
        field("fighted", fighted);
        field("timer", timer);
        field("giftClaimed", giftClaimed);
        field("fightCount", fightCount);
        field("winCount", winCount);
        field("canPass", canPass);
    }
};

/// A pick-up that lies on a map.
struct CollectableDataRuntime {
    int id = 0;
    bool isCollected = false;

    void Fields(auto& field) {
        field("id", id);
        field("isCollected", isCollected);
    }
};

using CollectableBallDataRuntime = CollectableDataRuntime;
using CollectableChestDataRuntime = CollectableDataRuntime;

/// What an outdoor map and a room both hold.
struct PlaceDataRuntime {
    StableList<NPCDataRuntime> listNpcDataRuntime;
    StableList<CollectableBallDataRuntime> listCollectableBallDataRuntime;
    StableList<CollectableChestDataRuntime> listCollectableChestDataRuntime;

    NPCDataRuntime& GetNPCDataRuntime(int id);
    CollectableBallDataRuntime& GetCollectableBallDataRuntime(int id);
    CollectableChestDataRuntime& GetCollectableChestDataRuntime(int id);

    void Fields(auto& field) {
        field("listNpcDataRuntime", listNpcDataRuntime);
        field("listCollectableBallDataRuntime", listCollectableBallDataRuntime);
        field("listCollectableChestDataRuntime", listCollectableChestDataRuntime);
    }
};

/// A room, kept under the world from which it was entered.
struct IndoorDataRuntime : PlaceDataRuntime {
    int id = 0;  ///< The room's index over all worlds.

    void Fields(auto& field) {
        field("id", id);
        PlaceDataRuntime::Fields(field);
    }
};

/// One world's outdoor map.
struct MapDataRuntime : PlaceDataRuntime {
    int id = 0;
    bool completeIntroMap = false;  ///< The player has arrived here by road.
    StableList<IndoorDataRuntime> listIndoorDataRuntime;

    IndoorDataRuntime& GetIndoorDataRuntime(int roomIndex);

    void Fields(auto& field) {
        field("id", id);
        field("completeIntroMap", completeIntroMap);
        PlaceDataRuntime::Fields(field);
        field("listIndoorDataRuntime", listIndoorDataRuntime);
    }
};

struct WorldDataRuntime {
    StableList<MapDataRuntime> listMapDataRuntime;  ///< In order of first lookup.

    MapDataRuntime& GetMapDataRuntime(int id);

    void Fields(auto& field) { field("listMapDataRuntime", listMapDataRuntime); }
};

}  // namespace wt
