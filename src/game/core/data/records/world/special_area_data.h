/*
 * Defines the saved records of the mini-game areas, gathered under SpecialAreaDataRuntime. Its
 * lookups pick one record by world, or by id and world, and a record made by a lookup starts from
 * the member defaults given here. Each record's Fields hands its members, with their names, to a
 * visitor supplied by the caller. Moments in time are held as text and turned into DateTime only
 * by the getters and setters.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/io/json/stable_list.h"
#include "engine/platform/date_time.h"
#include "game/core/data/ids.h"
#include "game/core/data/records/world/world_data.h"

namespace wt {

enum class DiggingSiteState { Normal, IsDigging, IsDugUnClaim, IsDugClaimed };

/// One site of a digging grid.
struct DiggingSiteData {
    int X = 0;
    int Y = 0;
    int rewardID = 0;
    DiggingSiteState diggingSiteState = DiggingSiteState::Normal;
    BagAssetType bagAssetType = BagAssetType::Item;
    int ammount = 0;
    std::string doneDiggingTime;  ///< In the form of `DateTime::ToBinaryText`.

    // The auto parameter makes this a template, so one listing serves any visitor that can be
    // called with a name and a member. A member left out here stays invisible to every visitor,
    // and the text, not the C++ name, is what the visitor sees as the key.
    void Fields(auto& field) {
        field("X", X);
        field("Y", Y);
        field("rewardID", rewardID);
        field("diggingSiteState", diggingSiteState);
        field("bagAssetType", bagAssetType);
        field("ammount", ammount);
        field("doneDiggingTime", doneDiggingTime);
    }
};

struct DiggingDataRuntime {
    int worldID = 0;
    StableList<DiggingSiteData> diggingSiteDatas;  ///< Empty until the first entry.
    int diggingTime = 0;
    std::string lastTimeEnterDiggingSite;
    // Starts true, so the entry that a lookup has just created counts as a world whose site was
    // never entered.
    bool isFirstTimeEnterSite = true;

    DateTime GetLastTimeEnterDiggingSite() const { return DateTime::FromBinaryText(lastTimeEnterDiggingSite); }
    // Must stay the counterpart of the getter above: text written in another form could not be
    // read back by FromBinaryText.
    void SetLastTimeEnterDiggingSite(DateTime time) { lastTimeEnterDiggingSite = time.ToBinaryText(); }

    void Fields(auto& field) {
        field("worldID", worldID);
        field("diggingSiteDatas", diggingSiteDatas);
        field("diggingTime", diggingTime);
        field("lastTimeEnterDiggingSite", lastTimeEnterDiggingSite);
        field("isFirstTimeEnterSite", isFirstTimeEnterSite);
    }
};

struct MonsterRaceDataRuntime {
    int worldID = 0;
    int level = 0;  ///< The next one to play.

    void Fields(auto& field) {
        field("worldID", worldID);
        field("level", level);
    }
};

// Wraps the character record instead of repeating its fight fields. The world is held beside it
// because NPCDataRuntime has none, and the lookup compares both.
struct FishingAreaDataRuntime {
    int worldID = 0;
    NPCDataRuntime dataRuntime;  ///< Its id is the spot's.

    void Fields(auto& field) {
        field("worldID", worldID);
        field("dataRuntime", dataRuntime);
    }
};

// The same id may occur in several worlds, since an entry is matched on id and worldID together.
// Keep id declared before worldID: the lookup builds new entries with designated initializers,
// which must follow the order of declaration.
struct RPSAreaDataRuntime {
    int id = 0;
    int worldID = 0;
    int winCount = 0;

    void Fields(auto& field) {
        field("id", id);
        field("worldID", worldID);
        field("winCount", winCount);
    }
};

/// The puzzle doors opened in one world.
struct UnlockedDoorDataRuntime {
    int worldID = 0;
    std::vector<int> doorUnlocked;

    void UnlockDoor(int doorID);
    bool IsDoorUnlooked(int doorID) const;

    void Fields(auto& field) {
        field("worldID", worldID);
        field("doorUnlocked", doorUnlocked);
    }
};

/// What all betting areas share.
struct RPSAreaGlobalAreaDataRuntime {
    bool firstTimeInDay = false;
    std::string lastTimeEnterRPS;

    DateTime GetLastTimeEnterRPS() const { return DateTime::FromBinaryText(lastTimeEnterRPS); }
    void SetLastTimeEnterRPS(DateTime time) { lastTimeEnterRPS = time.ToBinaryText(); }

    void Fields(auto& field) {
        field("firstTimeInDay", firstTimeInDay);
        field("lastTimeEnterRPS", lastTimeEnterRPS);
    }
};

/// The progress of the mini-game areas. Every lookup creates the entry when it is missing.
struct SpecialAreaDataRuntime {
    // The lookups return references into these lists, so removing an entry would leave a reference
    // that a caller still holds dangling.
    StableList<DiggingDataRuntime> listDiggingDataRuntime;
    StableList<MonsterRaceDataRuntime> listMonsterRaceDataRuntime;
    StableList<FishingAreaDataRuntime> listFishingAreaDataRuntime;
    StableList<RPSAreaDataRuntime> listRPSAreaDataRuntime;
    StableList<UnlockedDoorDataRuntime> unlockedDoorDataRuntimes;
    RPSAreaGlobalAreaDataRuntime rpsAreaGlobalAreaDataRuntime;

    DiggingDataRuntime& GetDiggingDataRuntime(int worldID);
    MonsterRaceDataRuntime& GetMonsterRaceDataRuntime(int worldID);
    FishingAreaDataRuntime& GetFishingAreaDataRuntime(int id, int worldID);
    RPSAreaDataRuntime& GetRPSAreaDataRuntime(int id, int worldID);
    UnlockedDoorDataRuntime& GetUnlockedBarrierDataRuntime(int worldID);

    // Passes whole lists and a nested record, so the visitor itself has to descend into the Fields
    // of each entry.
    void Fields(auto& field) {
        field("listDiggingDataRuntime", listDiggingDataRuntime);
        field("listMonsterRaceDataRuntime", listMonsterRaceDataRuntime);
        field("listFishingAreaDataRuntime", listFishingAreaDataRuntime);
        field("listRPSAreaDataRuntime", listRPSAreaDataRuntime);
        field("unlockedDoorDataRuntimes", unlockedDoorDataRuntimes);
        field("rpsAreaGlobalAreaDataRuntime", rpsAreaGlobalAreaDataRuntime);
    }
};

}  // namespace wt
