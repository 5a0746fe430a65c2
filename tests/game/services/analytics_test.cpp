/*
 * Checks what is reported and remembered around play: sessions and days, remote settings, offers,
 * mode events, reminders and purchases. Most tests launch the game, act through the hub or the
 * store, and then read the calls kept by spy. Several launch again to show what was saved, since
 * recorded calls start afresh with a run while player data and Prefs stay.
 */
#include "game/services/analytics/attribution.h"
#include "game/services/host/native_manager.h"
#include "game/services/store/store.h"
#include "services_fixture.h"

namespace wt {
namespace {

using testing::ElementsAre;
using Services = ServicesTest;

constexpr int kOfferTrainer = 14;

TEST_F(Services, SessionsAndDaysAreCountedAcrossRuns) {
    Launch();
    // The order is part of the check, and First_open must appear in this first run and not in the
    // next.
    EXPECT_THAT(spy->Names("analytics"),
                ElementsAre("checkDependencies", "First_open", "Session_Start_Detail", "Session_Start", "Days_Played",
                            "setCollectionEnabled", "setUserProperty", "QRV_CP00", "AdsInter_CallLoad",
                            "AdsReward_CallLoad", "AdsInter_LoadDone", "AdsReward_LoadDone"));
    EXPECT_EQ(spy->Count("setUninstallToken"), 1);
    Launch();
    EXPECT_EQ(spy->Count("First_open") + spy->Count("Days_Played") + spy->Count("QRV_CP00"), 0);
    // The total counts the sessions before this one, so the second run reports 1.
    EXPECT_EQ(spy->Last("Session_Start_Detail"), R"({"total_session":1})");

    // Together these make 45 minutes, reported once.
    for (const float minutes : {29, 2, 14}) runtime->Step(minutes * 60);
    EXPECT_EQ(spy->Count("TimeSS_Count"), 1);
    Launch("{}", 11);
    EXPECT_EQ(spy->Last("Days_Played"), R"({"DayPlay":2})");
    // Play time starts from zero in a new run. Had the earlier 45 minutes been carried over, 59
    // more would have passed the 60 mark and sent an event here.
    runtime->Step(59 * 60);
    EXPECT_EQ(spy->Count("TimeSS_Count"), 0);
    runtime->Step(60);
    EXPECT_EQ(spy->Last("TimeSS_Count"), R"({"TimeCount":60})");

    // Stored text that cannot be read must not stop the launch; counting begins again at session
    // 1.
    Prefs::SetString("Firebase_checkpoint_event", "{damaged");
    Launch();
    EXPECT_EQ(spy->Last("Session_Start"), R"({"session":1})");
}

TEST_F(Services, ABadRemoteListKeepsItsEarlierValueAndTheRestIsRead) {
    Launch(R"({"remote":{"level_To_DisableAdsUpgrade":"40.9","check_points":"a,b","user_free_offer":"1,2,3,4,5,6,x",
               "user_reward1_offer":"9, 8,7,6,5,4,3,2","ads_unlock_slot_pet":"1,1",
               "reward_win_checkpoint_food":"40,50,60,70"}})");
    // A newly built manager holds the built-in values, against which the refused lists are
    // compared.
    const FirebaseManager authored;
    // The fraction is cut off, as rounding would give 41.
    EXPECT_EQ(Hub().levelToDisableAdsUpgrade, 40);
    EXPECT_EQ(Hub().checkPoints, authored.checkPoints);
    // One entry that is not a number refuses the whole list, even though the six before it are
    // fine.
    EXPECT_EQ(Hub().userFreeOffer, authored.userFreeOffer);
    EXPECT_EQ(Hub().adsUnlockSlotPet, authored.adsUnlockSlotPet);
    // Spaces are accepted, and the eighth value is dropped because the list holds seven.
    EXPECT_THAT(Hub().userReward1Offer, ElementsAre(9, 8, 7, 6, 5, 4, 3));
    EXPECT_THAT(Hub().rewardWinCheckpointFood, ElementsAre(40, 50, 60, 70));
}

TEST_F(Services, TheOfferFollowsStoryBagSegmentAndCheckpoint) {
    using Offer = FirebaseManager::Offer;
    Launch(R"({"remote":{"check_points":"A,B,C,D,E,F,G","user_reward1_offer":"9,8,7,6,5,4,3"}})");
    std::vector<std::pair<Offer::Kind, int>> chosen;
    Hub().offerChosen.Connect([&](const Offer& offer) { chosen.emplace_back(offer.kind, offer.id); });
    // Nothing is offered before the trainer is beaten, and afterwards a name outside the list has
    // no earlier offer to repeat.
    Hub().ShowPopupOffer("A");
    BeatTrainer(kOfferTrainer);
    Hub().ShowPopupOffer("3_0_-1");
    EXPECT_TRUE(chosen.empty());

    DataManager::InstanceUserOffer().userType = UserType::UserReward1;
    // C is third in the list, and the third id for this user type is 7. The unlisted name that
    // follows then brings that offer up again.
    Hub().ShowPopupOffer("C");
    Hub().ShowPopupOffer("3_0_-1");
    DataManager::InstanceOtherDataRuntime().Add_to_zephdex = true;
    // With no balls left, the offer of balls takes the place of the one D would have given.
    DataManager::InstanceUserData().bag.RemoveAllItems({ItemID::Ball_0, ItemID::Ball_1, ItemID::Ball_2});
    Hub().ShowPopupOffer("D");
    EXPECT_THAT(chosen, ElementsAre(std::pair(Offer::Kind::Checkpoint, 7), std::pair(Offer::Kind::Again, 0),
                                    std::pair(Offer::Kind::Balls, 0)));
    Launch();
    // C alone is marked: A came before the trainer was beaten, and D gave way to the balls.
    EXPECT_THAT(DataManager::InstanceUserOffer().checkpointsPassed, ElementsAre(0, 0, 1, 0, 0, 0, 0));
}

TEST_F(Services, TheRemoveAdsOfferComesBackAfterTwoInterstitialsAndThenThree) {
    Launch();
    Hub().Event_FirstInterAdsOpen();
    for (const int expected : {2, 3, 3}) {
        Hub().Event_ResetShowRemoveAdsOffer();
        int shown = 0;
        // The limit of 9 ends the loop if the offer never becomes ready, so the test fails instead
        // of hanging.
        for (; shown < 9 && !Hub().firebaseCached.readyToShowAdsRemoveOffer; ++shown)
            Hub().Event_CheckShowRemoveAdsOffer();
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(Services, ModeEventsCarryTheirParameters) {
    Launch();
    spy->calls.clear();
    // Each start is reported, but the checkpoint event comes once for level 3 and not at all for 2
    // or 21.
    for (const int level : {3, 3, 2, 21}) Hub().TowerLevelStart("Fire", level);
    EXPECT_THAT(spy->Names("analytics"), ElementsAre("Tower_Level_Start", "Checkpoint_Start_Tower_3",
                                                     "Tower_Level_Start", "Tower_Level_Start", "Tower_Level_Start"));
    Hub().TowerLevelFailed("Fire", 3);
    Hub().TowerLevelCompleted("Fire", 3);
    // The first result stands: the later win sends no second checkpoint event, so the last one
    // still says False.
    EXPECT_EQ(spy->Last("Checkpoint_End_Tower_3"), R"({"Tower":"Fire","Is_win":"False"})");
    Hub().Event_MonsterRaceStart(7);
    EXPECT_EQ(spy->Last("Race_Start"), R"({"LevelRace":"07"})");

    Hub().Event_BattleStart(false);
    AppMetricaManager::Instance()->WinBattle("12");
    // Asked for again here, the id must be the same one that the event carried.
    const std::string uuid = DeviceUUID::GetOrCreateUUID();
    EXPECT_THAT(uuid, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_EQ(spy->Last("Win_Battle"), R"({"uuid":")" + uuid +
                                           R"(","eventID":"event_win_battle","battleID":"12","day":1,"session":1,)"
                                           R"("battleStart":1,"firstType":"Water"})");
}

TEST_F(Services, RemindersAreSetAtEachLossOfFocus) {
    Launch();
    for (const bool focused : {false, true, false}) Runtime::SetFocused(focused);
    // Two losses of focus set two reminders each; regaining focus adds none.
    EXPECT_EQ(spy->Count("callCreateNotificationAt"), 4);
    EXPECT_EQ(spy->Last("callCreateNotificationAt"),
              R"({"args":["Wildtrail","Open the game and solve puzzle with friends","20:00:00","1"]})");

    NativeManager::Instance()->sendEvent("e", {{"a", "1"}, {"b", "2"}});
    EXPECT_EQ(spy->calls.back().params.At("args").AsArray()[1].AsString(),
              R"([{"key":"a", "value":"1"},{"key":"b", "value":"2"}])");
}

TEST_F(Services, APurchaseIsGrantedOnceAndSavedEvenDuringAnotherSave) {
    Launch();
    const auto buy = [] {
        Store::Buy(ShopProductNames::diamond_3, [] { DataManager::InstanceUserData().AddDiamond(500, 0, ""); });
    };
    const int diamonds = DataManager::InstanceUserData().diamond;
    buy();
    Tap("Cancel");
    EXPECT_FALSE(Store::IsOwned(ShopProductNames::diamond_3));

    Vendors::Get().ChangeSetting("store", "buy");
    // Starts a save before buying, so the purchase falls while that save may still be running.
    DataManager::Instance()->SaveDataRuntimeAsync();
    buy();
    // A second request before any time passes must not pay twice: the balance rises by 500 and the
    // money spent is a single price.
    buy();
    runtime->Run(0.1f);

    // The new run reads the saved data, so the checks below prove that the purchase was written
    // and not just held in memory.
    Launch();
    EXPECT_EQ(DataManager::InstanceUserData().diamond, diamonds + 500);
    EXPECT_FLOAT_EQ(DataManager::InstanceUserOffer().moneySpent, 4.99f);
    EXPECT_TRUE(Store::IsOwned(ShopProductNames::diamond_3));
}

}  // namespace
}  // namespace wt
