/*
 * Pins the JSON text of each saved record by a round trip: a sparse text is parsed into a record,
 * the record is written back, and the result must match a literal character by character. One
 * comparison thus fixes key names, key order, defaults and the way numbers are printed. The tests
 * share no state and differ only in the record type and the two texts. A record whose lists start
 * empty needs a seeded input; one without such lists gets by with an empty object.
 */
#include <gtest/gtest.h>

#include "engine/io/json/record_json.h"
#include "game/core/data/data_manager.h"

// Players' saves hold these keys in this order, with these defaults. A failure here means that they would break.

namespace wt {
namespace {

/// `entries` puts one default entry into each list of records, so that their keys show too.
template <class Record>
void ExpectFormat(std::string_view entries, std::string_view expected) {
    // Keys absent from `entries` take the record's defaults, so `[{}]` becomes a list with one
    // default entry. The comparison is between whole strings: two swapped keys, an added key, or
    // `0` where `0.0` stood each fail it. Callers must name `Record` themselves, because neither
    // parameter lets the compiler deduce it.
    EXPECT_EQ(ToJson(FromJson<Record>(entries)), expected);
}

// Only the lists that start empty are seeded. Lists with preset contents show up unasked, such as
// `adsWatchedBikes` with its six zeros and `mulList` with 1 to 50. Lists left out of the input,
// such as `badges`, come back as `[]`, so for them the test fixes the key and the empty default
// but not the form of an entry.
TEST(SaveFormat, User) {
    // The compiler joins neighbouring raw strings with nothing between them, so each piece has to
    // carry its own commas and quotes. A list may even be split in the middle: `[-1,-1,-1,-1,` and
    // `-1]` together make the five entries of `monsterSaveLineupTower`.
    ExpectFormat<UserDataRuntime>(
        R"({"characterInfo":{"MonsterList":[{}]},"unlockedMonsters":[{}],"monsterLineup":[{}],)"
        R"("bag":{"monsterDex":[{}],"itemDatas":[{}],"equipmentDatas":[{}]},"eggBag":{"eggs":[{}],)"
        R"("eggPieces":[{}]},"receivedOnScreen":[{}]})",
        R"({"uniqueMonsterCode":20,"isPassNPCCheckpoint":false,"userName":"","coin":0,"food":0,"diamond":0,)"
        R"("currentMonsterFollow":-1,"fishingProgress":0,"isMale":false,"firstMonsterFollow":-1,"foodIn":0,)"
        R"("foodOut":0,"coinIn":0,"coinOut":0,"diamondIn":0,"diamondOut":0,"currentColorID":0,"currentHatID":-1,)"
        R"("currentSkinID":-1,"currentRodID":-1,"currentVehicleID":-1,"defaultSkinID":0,)"
        R"("characterInfo":{"playerID":-1,"avtID":-1,"leaderBoardRank":0,"rankPoint":-1,"playerName":"",)"
        R"("MonsterList":[{"monster_id":0,"monster_level":0}]},"hasClaimPvPRewardIdList":[],)"
        R"("hasClaimPvPRewardIdListCheck":[],"lastTimeUserEnterGame":"","savedFormationBattle":[],)"
        R"("monsterSlotUnlockedIds":[],"unlockedMonsters":[{"id":0,"level":0,"uniqueID":0,"progress":0}],)"
        R"("monsterLineup":[{"id":0,"level":0,"uniqueID":0}],"bag":{"monsterDex":[{"id":0,"levels":[]}],)"
        R"("badges":[],"itemDatas":[{"id":0,"count":0}],"equipments":[],"equipmentDatas":[{"id":0,)"
        R"("haveExpired":false,"expiredDate":""}]},"eggBag":{"eggs":[{"id":0,"progressTime":-1.0,"count":0,)"
        R"("maxTime":60.0}],"eggPieces":[{"id":0,"count":0,"maxProgress":0}]},"adsWatchedCount":0,)"
        R"("adsWatchedBikes":[0,0,0,0,0,0],"currentDiggingMap":[],"diggingGiftBoxNotClaimedYet":[],)"
        R"("diggingGiftBoxRewardTypeNotClaimedYet":[],"grapplingHookUnlocked":false,"currentEnergyCount":50,)"
        R"("maxEnergy":50,"currentLevel":1,"ticketAdsCount":0,"offerTime":0.0,"suggested":false,)"
        R"("subpackClaimed":false,"intersCappingAdjusted":0.5,"indexFloorWater":0,"indexFloorFire":0,)"
        R"("indexFloorIce":0,"indexFloorLeaf":0,"indexFloorElectric":0,"indexFloorLegend":0,)"
        R"("indexFloorWaterPassFreeClaimed":0,"indexFloorFirePassFreeClaimed":0,"indexFloorIcePassFreeClaimed":0,)"
        R"("indexFloorLeafPassFreeClaimed":0,"indexFloorElectricPassFreeClaimed":0,)"
        R"("indexFloorLegendPassFreeClaimed":0,"indexFloorWaterPassPremiumClaimed":0,)"
        R"("indexFloorFirePassPremiumClaimed":0,"indexFloorIcePassPremiumClaimed":0,)"
        R"("indexFloorLeafPassPremiumClaimed":0,"indexFloorElectricPassPremiumClaimed":0,)"
        R"("indexFloorLegendPassPremiumClaimed":0,"indexFloorWaterStart":0,"indexFloorFireStart":0,)"
        R"("indexFloorIceStart":0,"indexFloorLeafStart":0,"indexFloorElectricStart":0,"indexFloorLegendStart":0,)"
        R"("indexFloorWaterEnd":0,"indexFloorFireEnd":0,"indexFloorIceEnd":0,"indexFloorLeafEnd":0,)"
        R"("indexFloorElectricEnd":0,"indexFloorLegendEnd":0,"characterRank":-1,"xmasEventData":{"totalStep":0,)"
        R"("roundCount":0,"currentBlock":0,"monopolyCoin":0,"monopolyDice":0,"monopolyItem":0,)"
        R"("candyRwd_MilestoneCoefficient":0,"candyRwd_DiceCoefficient":0,"candyRwd_WinterCoinCoefficient":0,)"
        R"("candyRwd_IsDiceRwd":true,"totalDiceUsed":0,"totalDayPlayMonopoly":0,"mulList":[1,2,5,10,20,50],)"
        R"("achievementClaimed":[],"dateTime":{"timeResetShop":"","cDay":-1,"cMonth":-1,"cYear":-1},)"
        R"("shopData":{"shopSlotCounterList":[0,0,0,0,0,0],"slotHasBuyList":[],"specialItemsHasBuy":[]},)"
        R"("dailyMission":{"missionHasClaimedList":[],"dailyRwdClaimedCounter":[0,0,0,0],)"
        R"("specialRwdClaimedCounter":0,"specialDiceRwdClaimedCounter":0,"specialCoinRwdClaimedCounter":0,)"
        R"("totalDiceUsedToday":0},"monopolyFirstEvent":{"isCompleteMonopolyTut":false,"isShowOfferToday":false,)"
        R"("firstRollOnDay":false,"firstOpenMonopoly":false,"firstRoundDone":false,"firstOpenMonopolyOnDay":false},)"
        R"("diceIn":0,"diceOut":0,"winterCoinIn":0,"winterCoinOut":0},"monsterSaveLineupTower":[-1,-1,-1,-1,)"
        R"(-1],"amountMonsterLineupTower":0,"unopenedBoxKind":-1,"unopenedBoxCount":0,)"
        R"("receivedOnScreen":[{"isMonster":false,"data0":0,"data1":0,"bagAssetType":0}]})");
}

// The seeds go two levels deep: one map, and in it one entry for each of its lists. The indoor
// entry is seeded with `{}` only, so its own three lists print as `[]`. Number forms count as
// well: `timer` must print as `0.0` and `fightCount` as `0`, so changing a field between a float
// and an integer shows here.
TEST(SaveFormat, World) {
    ExpectFormat<WorldDataRuntime>(
        R"({"listMapDataRuntime":[{"listNpcDataRuntime":[{}],"listCollectableBallDataRuntime":[{}],)"
        R"("listCollectableChestDataRuntime":[{}],"listIndoorDataRuntime":[{}]}]})",
        R"({"listMapDataRuntime":[{"id":0,"completeIntroMap":false,"listNpcDataRuntime":[{"id":0,"fighted":false,)"
        R"("timer":0.0,"giftClaimed":false,"fightCount":0,"winCount":0,"canPass":false}],)"
        R"("listCollectableBallDataRuntime":[{"id":0,"isCollected":false}],)"
        R"("listCollectableChestDataRuntime":[{"id":0,"isCollected":false}],"listIndoorDataRuntime":[{"id":0,)"
        R"("listNpcDataRuntime":[],"listCollectableBallDataRuntime":[],"listCollectableChestDataRuntime":[]}]}]})");
}

// There is no list to seed, so an empty object brings out all keys. The two ID defaults differ: a
// text without them reads as world 0 and indoor -1, and swapping either for the other would change
// what such a text means.
TEST(SaveFormat, Transform) {
    ExpectFormat<TransformDataRuntime>(
        R"({})", R"({"worldPos":{"x":0.0,"y":0.0,"z":0.0},"indoorPos":{"x":0.0,"y":0.0,"z":0.0},"canSurf":false,)"
                 R"("currentWorldID":0,"currentIndoorID":-1})");
}

// Keys are compared letter by letter, so `ammount` and the capital `X` and `Y` have to stay as
// they stand even if the field behind them is renamed. Note the default of `isFirstTimeEnterSite`:
// an entry that lacks the key reads as true, unlike the other flags in this record.
TEST(SaveFormat, SpecialArea) {
    ExpectFormat<SpecialAreaDataRuntime>(
        R"({"listDiggingDataRuntime":[{"diggingSiteDatas":[{}]}],"listMonsterRaceDataRuntime":[{}],)"
        R"("listFishingAreaDataRuntime":[{}],"listRPSAreaDataRuntime":[{}],"unlockedDoorDataRuntimes":[{}]})",
        R"({"listDiggingDataRuntime":[{"worldID":0,"diggingSiteDatas":[{"X":0,"Y":0,"rewardID":0,)"
        R"("diggingSiteState":0,"bagAssetType":0,"ammount":0,"doneDiggingTime":""}],"diggingTime":0,)"
        R"("lastTimeEnterDiggingSite":"","isFirstTimeEnterSite":true}],"listMonsterRaceDataRuntime":[{"worldID":0,)"
        R"("level":0}],"listFishingAreaDataRuntime":[{"worldID":0,"dataRuntime":{"id":0,"fighted":false,)"
        R"("timer":0.0,"giftClaimed":false,"fightCount":0,"winCount":0,"canPass":false}}],)"
        R"("listRPSAreaDataRuntime":[{"id":0,"worldID":0,"winCount":0}],"unlockedDoorDataRuntimes":[{"worldID":0,)"
        R"("doorUnlocked":[]}],"rpsAreaGlobalAreaDataRuntime":{"firstTimeInDay":false,"lastTimeEnterRPS":""}})");
}

// `dailyQuestDataRuntime` has no keys of its own, yet it is written as `{}` and not left out.
// Dropping the empty object would change the text and fail here.
TEST(SaveFormat, Daily) {
    ExpectFormat<DailyDataRuntime>(
        R"({})",
        R"({"dailyRewardDataRuntime":{"reciveCount":0,"hasClaimedRewardToday":false},"dailyQuestDataRuntime":{}})");
}

// The seeded entry names no id and is still kept: it reads as id 0 with both counts at zero, where
// a stricter parser might have dropped it or refused the text.
TEST(SaveFormat, Achievements) {
    ExpectFormat<AchievementListDataRuntime>(
        R"({"listAchievementCompletionData":[{}]})",
        R"({"listAchievementCompletionData":[{"id":0,"completion":0,"reciveReward":0}]})");
}

// The defaults are not uniform: `tutBattle` starts true, `tutCameraGym1` false, and `tutEgg` is
// the number 0. Since a missing key takes its default, flipping one here would also change how an
// existing save without that key loads. `battleSpeed` starts at 1.0, so a text that lacks it does
// not read as zero speed.
TEST(SaveFormat, Other) {
    ExpectFormat<OtherDataRuntime>(
        R"({})",
        R"({"maxWorldID":-1,"tutBattle":true,"tutFood":true,"tutUpgrade":true,"tutUpgradeCount":0,"tutMap":true,)"
        R"("tutCatch":true,"tutEgg":0,"tutBike":0,"tutSkill":true,"tutSuperCrit":true,"tutMove":true,)"
        R"("tutCameraGym1":false,"tutCameraLegend":false,"tutCameraGym2":false,"tutTowerDone":false,)"
        R"("indexTutTowerDone":0,"notifyMonsterDex":false,"notifyBag":false,"notifyDaily":false,)"
        R"("notifyAchievement":false,"notifyUpgrade":false,"battleSpeed":1.0,"pvpUnlocked":false,)"
        R"("noelUnlocked":false,"towerUnlocked":false,"amountOpenTower":0,"leaderboardDatas":[],)"
        R"("_nextTimeToResetTicket":"","_nextTimeToResetRank":"","_nextTimeToResetLeaderBoard":"",)"
        R"("amountWatchAdsBuyTicket":0,"_nextTimeToResetTicketTower":"","amountWatchAdsBuyTicketTower":[],)"
        R"("isFirstTimeEnterDiggingSite":true,"doneTutDigging":false,"Tutorial_battle_1_finish":false,)"
        R"("Tutorial_battle_2_finish":false,"Mathew_finish":false,"Tutorial_upgrade_monsters_click":false,)"
        R"("Tutorial_upgrade_monster_feed":false,"Tutorial_upgrade_monster_level_up":false,)"
        R"("Tutorial_upgrade_monster_back":false,"NPC_DrMark":false,"Tutorial_Map_collect":false,)"
        R"("Tutorial_Map_view_1":false,"Tutorial_Map_view_2":false,"Tutorial_Map_back_1":false,)"
        R"("Tutorial_Map_back_2":false,"Monsters_1_start":false,"Monsters_1_finish":false,)"
        R"("Catch_click_button":false,"Add_to_zephdex":false,"End_Jasmine":false,"End_Jasmine_openbox":false,)"
        R"("Game_rate_display":false,"Game_rate_close":false,"Monsters_2_start":false,"Monsters_2_finish":false,)"
        R"("Ball_Collect_display":false,"Ball_Collect_close":false,"Monsters_3_start":false,)"
        R"("Monsters_3_finish":false,"Erik_box":false,"NPC_Wally_start":false,"NPC_Wally_end":false,)"
        R"("Bike_receive":false,"Bike_equip":false,"Bike_back":false,"Map1_Home1_enter":false,)"
        R"("Map1_Home1_back":false,"Map1_Shop_enter":false,"Map1_Shop_back":false,"Map1_Minigame_enter":false,)"
        R"("Map1_minigame_back":false,"Map1_Home2_enter":false,"Map1_Home2_back":false,"Map1_gym1_enter":false,)"
        R"("Map1_gym1_back":false,"Map1_gym1_back_finish":false,"Map1_Wally_lock":false,"Map1_Wally_pass":false,)"
        R"("blocksHasDigged":0,"shooted_Digging_start_level_n":false,"shooted_Digging_finish_level_n":false,)"
        R"("shooted_Digging_layers_n_level_n":false,"tutFoodPicked":0,"bikeLessonDue":false,"towerLessonDue":false,)"
        R"("achievementLessonDue":false,"lastWordsOwedBy":""})");
}

// `checkpointsPassed` shows its seven flags without a seed because the default record already
// holds them. A change in their number alters the text and fails here, as does a change in the
// capital letter of `HasRateGame`.
TEST(SaveFormat, Offer) {
    ExpectFormat<UserOffer>(
        R"({})", R"({"userType":0,"totalRewardCount":0,"dailyRewardCount":0,"moneySpent":0.0,"HasRateGame":false,)"
                 R"("checkpointsPassed":[false,false,false,false,false,false,false]})");
}

}  // namespace
}  // namespace wt
