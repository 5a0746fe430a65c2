#pragma once

#include <string>
#include <vector>

namespace wt {

/// Steps of the opening that are reported once per install: each is set when its event has been sent.
struct FirstOpenEvent {
    bool loadingScreen = false;
    bool cutScene1Screen = false;
    bool genderScreen = false;
    bool chooseCharacterScreen = false;
    bool chooseMonsterScreen = false;
    bool chooseNameScreen = false;
    bool map1Screen = false;
    bool firstBattle = false;
    bool firstWinNPC = false;
    bool theThirdAppleCollected = false;
    bool theFirstFeedX1 = false;
    bool firstTalkToDrMark = false;
    bool clickedMap = false;
    bool firstPickupScreenCatchMode = false;
    bool firstWinMonster = false;
    bool firstSuccessCatchMonster = false;
    bool catchedFireLegend = false;
    bool catchedGrassLegend = false;
    bool catchedWaterLegend = false;
    bool map1Done = false;
    bool map2Done = false;
    bool map3Done = false;

    void Fields(auto& field) {
        field("loadingScreen", loadingScreen);
        field("cutScene1Screen", cutScene1Screen);
        field("genderScreen", genderScreen);
        field("chooseCharacterScreen", chooseCharacterScreen);
        field("chooseMonsterScreen", chooseMonsterScreen);
        field("chooseNameScreen", chooseNameScreen);
        field("map1Screen", map1Screen);
        field("firstBattle", firstBattle);
        field("firstWinNPC", firstWinNPC);
        field("theThirdAppleCollected", theThirdAppleCollected);
        field("theFirstFeedX1", theFirstFeedX1);
        field("firstTalkToDrMark", firstTalkToDrMark);
        field("clickedMap", clickedMap);
        field("firstPickupScreenCatchMode", firstPickupScreenCatchMode);
        field("firstWinMonster", firstWinMonster);
        field("firstSuccessCatchMonster", firstSuccessCatchMonster);
        field("catchedFireLegend", catchedFireLegend);
        field("catchedGrassLegend", catchedGrassLegend);
        field("catchedWaterLegend", catchedWaterLegend);
        field("map1Done", map1Done);
        field("map2Done", map2Done);
        field("map3Done", map3Done);
    }
};

/// What the analytics remember between runs. It is kept in the preferences, so it outlives a reset.
struct FirebaseCached {
    std::vector<std::string> start_checkpoints;
    std::vector<std::string> end_checkpoints;
    std::vector<int> timeCountCacheds;  ///< Play-time marks already reported, in minutes.
    std::vector<bool> reachedRank;
    int sessionStart = 0;
    int battleStart = 0;
    int battleStart_PvP = 0;
    int currentD = -1;  ///< The last counted play day.
    int currentM = -1;
    int currentY = -1;
    int totalDay = 0;
    std::string lastPoint = "none";  ///< The last world character met.
    int levelFishing = 0;
    bool firstAds = false;
    bool firstInterAds = false;
    int interAdsCount = 0;  ///< Interstitials since the remove-ads offer was last made ready.
    bool readyToShowAdsRemoveOffer = false;
    int rewardWatchedCount = 0;
    FirstOpenEvent firstOpenEvent;

    /// A fresh record when none is stored, or the stored one does not parse.
    static FirebaseCached Load();
    void Save() const;

    /// Appends `count` ranks that are not reached yet, and saves.
    void InitRank(int count);
    /// Marks every rank as not reached, and saves.
    void ResetRank();

    void Fields(auto& field) {
        field("start_checkpoints", start_checkpoints);
        field("end_checkpoints", end_checkpoints);
        field("timeCountCacheds", timeCountCacheds);
        field("reachedRank", reachedRank);
        field("sessionStart", sessionStart);
        field("battleStart", battleStart);
        field("battleStart_PvP", battleStart_PvP);
        field("currentD", currentD);
        field("currentM", currentM);
        field("currentY", currentY);
        field("totalDay", totalDay);
        field("lastPoint", lastPoint);
        field("levelFishing", levelFishing);
        field("firstAds", firstAds);
        field("firstInterAds", firstInterAds);
        field("interAdsCount", interAdsCount);
        field("readyToShowAdsRemoveOffer", readyToShowAdsRemoveOffer);
        field("rewardWatchedCount", rewardWatchedCount);
        field("firstOpenEvent", firstOpenEvent);
    }
};

}  // namespace wt
