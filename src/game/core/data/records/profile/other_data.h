#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/data/records/profile/player_info.h"

namespace wt {

/// One-shot flags of the opening story's analytics events: each is set once its event has been sent.
struct FunnelFlags {
    bool Tutorial_battle_1_finish = false;
    bool Tutorial_battle_2_finish = false;
    bool Mathew_finish = false;
    bool Tutorial_upgrade_monsters_click = false;
    bool Tutorial_upgrade_monster_feed = false;
    bool Tutorial_upgrade_monster_level_up = false;
    bool Tutorial_upgrade_monster_back = false;
    bool NPC_DrMark = false;
    bool Tutorial_Map_collect = false;
    bool Tutorial_Map_view_1 = false;
    bool Tutorial_Map_view_2 = false;
    bool Tutorial_Map_back_1 = false;
    bool Tutorial_Map_back_2 = false;
    bool Monsters_1_start = false;
    bool Monsters_1_finish = false;
    bool Catch_click_button = false;
    bool Add_to_zephdex = false;
    bool End_Jasmine = false;
    bool End_Jasmine_openbox = false;
    bool Game_rate_display = false;
    bool Game_rate_close = false;
    bool Monsters_2_start = false;
    bool Monsters_2_finish = false;
    bool Ball_Collect_display = false;
    bool Ball_Collect_close = false;
    bool Monsters_3_start = false;
    bool Monsters_3_finish = false;
    bool Erik_box = false;
    bool NPC_Wally_start = false;
    bool NPC_Wally_end = false;
    bool Bike_receive = false;
    bool Bike_equip = false;
    bool Bike_back = false;
    bool Map1_Home1_enter = false;
    bool Map1_Home1_back = false;
    bool Map1_Shop_enter = false;
    bool Map1_Shop_back = false;
    bool Map1_Minigame_enter = false;
    bool Map1_minigame_back = false;
    bool Map1_Home2_enter = false;
    bool Map1_Home2_back = false;
    bool Map1_gym1_enter = false;
    bool Map1_gym1_back = false;
    bool Map1_gym1_back_finish = false;
    bool Map1_Wally_lock = false;
    bool Map1_Wally_pass = false;

    void Fields(auto& field) {
        field("Tutorial_battle_1_finish", Tutorial_battle_1_finish);
        field("Tutorial_battle_2_finish", Tutorial_battle_2_finish);
        field("Mathew_finish", Mathew_finish);
        field("Tutorial_upgrade_monsters_click", Tutorial_upgrade_monsters_click);
        field("Tutorial_upgrade_monster_feed", Tutorial_upgrade_monster_feed);
        field("Tutorial_upgrade_monster_level_up", Tutorial_upgrade_monster_level_up);
        field("Tutorial_upgrade_monster_back", Tutorial_upgrade_monster_back);
        field("NPC_DrMark", NPC_DrMark);
        field("Tutorial_Map_collect", Tutorial_Map_collect);
        field("Tutorial_Map_view_1", Tutorial_Map_view_1);
        field("Tutorial_Map_view_2", Tutorial_Map_view_2);
        field("Tutorial_Map_back_1", Tutorial_Map_back_1);
        field("Tutorial_Map_back_2", Tutorial_Map_back_2);
        field("Monsters_1_start", Monsters_1_start);
        field("Monsters_1_finish", Monsters_1_finish);
        field("Catch_click_button", Catch_click_button);
        field("Add_to_zephdex", Add_to_zephdex);
        field("End_Jasmine", End_Jasmine);
        field("End_Jasmine_openbox", End_Jasmine_openbox);
        field("Game_rate_display", Game_rate_display);
        field("Game_rate_close", Game_rate_close);
        field("Monsters_2_start", Monsters_2_start);
        field("Monsters_2_finish", Monsters_2_finish);
        field("Ball_Collect_display", Ball_Collect_display);
        field("Ball_Collect_close", Ball_Collect_close);
        field("Monsters_3_start", Monsters_3_start);
        field("Monsters_3_finish", Monsters_3_finish);
        field("Erik_box", Erik_box);
        field("NPC_Wally_start", NPC_Wally_start);
        field("NPC_Wally_end", NPC_Wally_end);
        field("Bike_receive", Bike_receive);
        field("Bike_equip", Bike_equip);
        field("Bike_back", Bike_back);
        field("Map1_Home1_enter", Map1_Home1_enter);
        field("Map1_Home1_back", Map1_Home1_back);
        field("Map1_Shop_enter", Map1_Shop_enter);
        field("Map1_Shop_back", Map1_Shop_back);
        field("Map1_Minigame_enter", Map1_Minigame_enter);
        field("Map1_minigame_back", Map1_minigame_back);
        field("Map1_Home2_enter", Map1_Home2_enter);
        field("Map1_Home2_back", Map1_Home2_back);
        field("Map1_gym1_enter", Map1_gym1_enter);
        field("Map1_gym1_back", Map1_gym1_back);
        field("Map1_gym1_back_finish", Map1_gym1_back_finish);
        field("Map1_Wally_lock", Map1_Wally_lock);
        field("Map1_Wally_pass", Map1_Wally_pass);
    }
};

/// Flags and counters. Write the fields directly: a save notices any change, and skips the file when there is none.
struct OtherDataRuntime : FunnelFlags {
    int maxWorldID = -1;  ///< Raise it through `SetMaxWorldID`.

    // A tutorial flag is true while its step is still to be shown.
    bool tutBattle = true;
    bool tutFood = true;
    bool tutUpgrade = true;
    int tutUpgradeCount = 0;
    bool tutMap = true;
    bool tutCatch = true;
    int tutEgg = 0;  ///< At step 1 new eggs hatch at once.
    int tutBike = 0;
    bool tutSkill = true;
    bool tutSuperCrit = true;
    bool tutMove = true;
    bool tutCameraGym1 = false;
    bool tutCameraLegend = false;
    bool tutCameraGym2 = false;
    bool tutTowerDone = false;
    int indexTutTowerDone = 0;

    // The red dots of the home screen.
    bool notifyMonsterDex = false;
    bool notifyBag = false;
    bool notifyDaily = false;
    bool notifyAchievement = false;
    bool notifyUpgrade = false;

    float battleSpeed = 1;
    bool pvpUnlocked = false;
    bool noelUnlocked = false;
    bool towerUnlocked = false;
    int amountOpenTower = 0;
    std::vector<PlayerInfo> leaderboardDatas;

    // Reset times are in the form of `DateTime::ToString`, or empty.
    std::string _nextTimeToResetTicket;
    std::string _nextTimeToResetRank;
    std::string _nextTimeToResetLeaderBoard;
    int amountWatchAdsBuyTicket = 0;
    std::string _nextTimeToResetTicketTower;
    std::vector<int> amountWatchAdsBuyTicketTower;  ///< By `TowerIndex`; empty until the tower screen fills it.

    bool isFirstTimeEnterDiggingSite = true;
    bool doneTutDigging = false;
    int blocksHasDigged = 0;
    bool shooted_Digging_start_level_n = false;
    bool shooted_Digging_finish_level_n = false;
    bool shooted_Digging_layers_n_level_n = false;

    int tutFoodPicked = 0;  ///< The apples of the food tutorial picked up so far, a bit for each.

    // Lessons that a story gift brings, owed from when the gift is paid until the player has done what they point at:
    // a game left on the gift's popup, on the words after it or in the lesson shows them again at the next start.
    bool bikeLessonDue = false;
    bool towerLessonDue = false;
    bool achievementLessonDue = false;
    /// The key of the story person whose words after a win, which send the player on, are still to be read; empty
    /// when none. They are owed from the payment of the prize, so a quit on the win panel or the gift's popup loses
    /// neither them nor what follows them.
    std::string lastWordsOwedBy;

    bool IsChanged = false;  ///< Not saved: has the next save write the file even if nothing differs.

    /// Keeps the highest world ever reached.
    void SetMaxWorldID(int worldID) { maxWorldID = std::max(maxWorldID, worldID); }

    void Fields(auto& field) {
        field("maxWorldID", maxWorldID);
        field("tutBattle", tutBattle);
        field("tutFood", tutFood);
        field("tutUpgrade", tutUpgrade);
        field("tutUpgradeCount", tutUpgradeCount);
        field("tutMap", tutMap);
        field("tutCatch", tutCatch);
        field("tutEgg", tutEgg);
        field("tutBike", tutBike);
        field("tutSkill", tutSkill);
        field("tutSuperCrit", tutSuperCrit);
        field("tutMove", tutMove);
        field("tutCameraGym1", tutCameraGym1);
        field("tutCameraLegend", tutCameraLegend);
        field("tutCameraGym2", tutCameraGym2);
        field("tutTowerDone", tutTowerDone);
        field("indexTutTowerDone", indexTutTowerDone);
        field("notifyMonsterDex", notifyMonsterDex);
        field("notifyBag", notifyBag);
        field("notifyDaily", notifyDaily);
        field("notifyAchievement", notifyAchievement);
        field("notifyUpgrade", notifyUpgrade);
        field("battleSpeed", battleSpeed);
        field("pvpUnlocked", pvpUnlocked);
        field("noelUnlocked", noelUnlocked);
        field("towerUnlocked", towerUnlocked);
        field("amountOpenTower", amountOpenTower);
        field("leaderboardDatas", leaderboardDatas);
        field("_nextTimeToResetTicket", _nextTimeToResetTicket);
        field("_nextTimeToResetRank", _nextTimeToResetRank);
        field("_nextTimeToResetLeaderBoard", _nextTimeToResetLeaderBoard);
        field("amountWatchAdsBuyTicket", amountWatchAdsBuyTicket);
        field("_nextTimeToResetTicketTower", _nextTimeToResetTicketTower);
        field("amountWatchAdsBuyTicketTower", amountWatchAdsBuyTicketTower);
        field("isFirstTimeEnterDiggingSite", isFirstTimeEnterDiggingSite);
        field("doneTutDigging", doneTutDigging);
        FunnelFlags::Fields(field);
        field("blocksHasDigged", blocksHasDigged);
        field("shooted_Digging_start_level_n", shooted_Digging_start_level_n);
        field("shooted_Digging_finish_level_n", shooted_Digging_finish_level_n);
        field("shooted_Digging_layers_n_level_n", shooted_Digging_layers_n_level_n);
        field("tutFoodPicked", tutFoodPicked);
        field("bikeLessonDue", bikeLessonDue);
        field("towerLessonDue", towerLessonDue);
        field("achievementLessonDue", achievementLessonDue);
        field("lastWordsOwedBy", lastWordsOwedBy);
    }
};

}  // namespace wt
