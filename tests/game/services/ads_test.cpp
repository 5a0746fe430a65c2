/*
 * Plays rewarded, interstitial and app-open ads through AdsController and checks what the player
 * gets, which events are sent and when the next ad is due. Launch starts a run with settings that
 * decide how the ad service behaves; saved data carries over to the next Launch, while recorded
 * calls start afresh. Callbacks made by Note add their word to notes, so its text shows which
 * callbacks ran and in what order. Time moves by runtime->Run, which makes the waits exact.
 */
#include "game/services/ads/ads_controller.h"
#include "game/services/ads/max_instances.h"
#include "game/services/store/store.h"
#include "services_fixture.h"

namespace wt {
namespace {

using testing::ElementsAre;

constexpr int kInterstitialTrainer = 9;

class Ads : public ServicesTest {
protected:
    static AdsController& Wrapper() { return *AdsController::Instance(); }

    // Opens the choice of ad, ticket or close, with "grant" noted for the reward and "close" for
    // the closing callback.
    void OpenGate(const char* placement = "Box") {
        GuiManager::Instance()->ticketController->ShowRewardNewVersion(Note("grant"), placement, "x2 reward",
                                                                       Note("close"));
    }

    // The state that must return after an ad: no pause, no ad flag, nothing left on screen, and no
    // app-open ad set off by coming back from the ad.
    void ExpectPlayable() {
        EXPECT_FALSE(Runtime::IsPaused());
        EXPECT_FALSE(DataManager::IsShowAds());
        EXPECT_TRUE(ui::VisibleItems().empty());
        EXPECT_EQ(spy->Count("AdsAOA_TriggerShow"), 0);
    }
};

TEST_F(Ads, EveryRewardedOutcomePaysOnceOrNotAtAll) {
    // A paid ad closes before it grants. A failed one still counts as a view although it pays
    // nothing. The two device settings at the end grant at once, without an ad or a counted view.
    const struct {
        const char* settings;
        const char* notes;
        int viewsCounted;
        bool toast;
    } cases[] = {
        {R"({"ads":"pay"})", "close grant", 1, false}, {R"({"ads":"close"})", "close", 0, false},
        {R"({"ads":"fail"})", "close", 1, false},      {R"({"ads":"none"})", "close", 0, true},
        {R"({"online":false})", "close", 0, true},     {R"({"memoryMb":2048})", "grant", 0, false},
        {R"({"sdkLevel":25})", "grant", 0, false},
    };
    for (const auto& outcome : cases) {
        SCOPED_TRACE(outcome.settings);
        Launch(outcome.settings);
        notes.clear();
        // The count is saved across launches, so the difference is compared rather than the total.
        const int viewsBefore = DataManager::InstanceUserOffer().totalRewardCount;
        OpenGate("");
        Tap("WatchAd");
        EXPECT_EQ(GuiManager::Instance()->adsCheckingToast->IsActive(), outcome.toast);
        runtime->Run(6);
        EXPECT_EQ(notes, outcome.notes);
        EXPECT_EQ(DataManager::InstanceUserOffer().totalRewardCount - viewsBefore, outcome.viewsCounted);
        ExpectPlayable();
    }
}

TEST_F(Ads, TheCardPaysOnlyAfterItsCountdown) {
    Launch();
    OpenGate();
    Tap("WatchAd");
    EXPECT_TRUE(DataManager::IsShowAds());
    // Closed before the countdown ends; the 5 seconds that follow show that no grant arrives late.
    Tap("Close");
    runtime->Run(5);
    EXPECT_EQ(std::exchange(notes, {}), "close");

    OpenGate();
    Tap("WatchAd");
    runtime->Run(3);
    Tap("Continue");
    EXPECT_EQ(notes, "close grant");
    ExpectPlayable();
}

TEST_F(Ads, APaidAdReportsItsFunnelInOrder) {
    Launch(R"({"ads":"pay"})");
    Hub().Event_LogCheckPoint("3_0_-1");
    // Drops the start-up events so that the list below holds the ad's own events alone.
    spy->calls.clear();
    for (int ad = 1; ad <= 6; ++ad) {
        EXPECT_TRUE(Wrapper().ShowReward({}, "Box"));
        runtime->Run(0.1f);
        // The exact list is compared for the first ad, which alone can send First_ads. The others
        // bring the total to six, so that the event for five views is seen to be sent once.
        if (ad > 1) continue;
        EXPECT_THAT(
            spy->Names("analytics"),
            ElementsAre("AdsReward_ClickButton", "AdsReward_PassedLogic", "AdsReward_CallShow", "First_ads",
                        "AdsReward_Displayed", "ad_impression", "AdsReward_ReceivedReward", "AdsReward_Closed"));
    }
    EXPECT_EQ(spy->Last("AdsReward_Closed"), R"({"Placement":"Box","LastCheckPoint":"3_0_-1"})");
    EXPECT_EQ(spy->Last("AF_AdsReward_Closed"), R"({"Placement":"Box"})");
    EXPECT_EQ(spy->Count("AF_AdsReward_Watch5"), 1);
    EXPECT_NEAR(Wrapper().timeShowTowerValue, Hub().timeShowTowerInter, 1) << "the capping factor is now 1";
}

TEST_F(Ads, TheGateTakesATicketOnlyWhenThereIsOne) {
    Launch();
    UserBagDataRuntime& bag = DataManager::InstanceUserData().bag;
    // Any tickets the player already has are removed, so one use must bring the count to exactly
    // 0.
    bag.RemoveAllItems({ItemID::Ads_Ticket});
    bag.AddItem(ItemID::Ads_Ticket, 1);
    OpenGate();
    Tap("UseTicket");
    EXPECT_EQ(bag.GetItemCount(ItemID::Ads_Ticket), 0);

    OpenGate();
    runtime->Run(0.5f);
    // Without tickets the button has no point where it could be tapped, which leaves the ad or
    // closing.
    EXPECT_FALSE(ui::TapPointOf(*Scenes::FindByName("UseTicket")));
    Tap("Close");
    EXPECT_EQ(notes, "grant close");
    EXPECT_EQ(spy->Count("AdsReward_ClickButton"), 0);
    ExpectPlayable();
}

TEST_F(Ads, AnInterstitialAlwaysLetsItsCallerGoOnOnce) {
    for (const char* settings :
         {R"({"ads":"pay"})", R"({"ads":"close"})", R"({"ads":"fail"})", R"({"ads":"none"})", R"({"memoryMb":0})"}) {
        SCOPED_TRACE(settings);
        Launch(settings);
        // False means that the caller has to wait for the ad; a skipped request returns true. The
        // callback runs in both cases, even when the ad fails or there is none.
        EXPECT_FALSE(Wrapper().ShowInter(Note("first"), "", /*forceInter=*/true));
        runtime->Run(0.9f);
        EXPECT_EQ(notes, "");
        EXPECT_TRUE(ui::HitAt({1, 1})) << "the overlay blocks taps";
        runtime->Run(0.3f);
        EXPECT_EQ(std::exchange(notes, {}), "first");
        ExpectPlayable();
    }

    Launch();
    Wrapper().ShowInter(Note("first"), "", true);
    Wrapper().ShowInter(Note("second"), "", true);
    runtime->Run(1.2f);
    Tap("Close");
    // A request made while another is under way does not queue behind it: its callback runs first,
    // and the earlier one still gets its own after the card is closed.
    EXPECT_EQ(notes, "second first");
}

TEST_F(Ads, InterstitialsWaitForTheStoryAndTheirOwnCoolDown) {
    Launch(R"({"ads":"pay","remote":{"time_show_first_inters":100,"time_show_inters":120,"time_inters_monopoly":2,
               "time_inters_tower":40}})");
    EXPECT_NEAR(Wrapper().timeShowInterValue, 100, 1);
    runtime->Run(1);
    EXPECT_TRUE(Wrapper().InterPause(true, false));
    BeatTrainer(kInterstitialTrainer);
    EXPECT_TRUE(Wrapper().ShowInter(Note("skipped"), "Win_Trainer"));
    EXPECT_TRUE(Wrapper().InterPause(false, true));
    EXPECT_FALSE(Wrapper().ShowInter(Note("shown"), "Board", false, /*isMonopoly=*/true));
    runtime->Run(1.2f);
    EXPECT_EQ(notes, "skipped shown");
    // The factor of 2 for this mode halves both waits, 120 to 60 and 40 to 20.
    EXPECT_NEAR(Wrapper().timeShowInterValue, 60, 1);
    EXPECT_NEAR(Wrapper().timeShowTowerValue, 20, 1);
    EXPECT_TRUE(Hub().firebaseCached.readyToShowAdsRemoveOffer);
}

TEST_F(Ads, ABoughtRemoveAdsPackLeavesOnlyRewardedAds) {
    Launch(R"({"ads":"pay","store":"buy","appOpenUnit":"open"})");
    const auto leaveAndReturn = [this] {
        Runtime::SetPaused(true);
        Runtime::SetPaused(false);
        runtime->Run(0.3f);
    };
    leaveAndReturn();
    EXPECT_EQ(spy->Count("AdsAOA_CallShow"), 1);
    Store::Buy(ShopProductNames::Remove_ads_special, {});
    runtime->Run(0.1f);

    // The second run has no purchase of its own, so the pack must come from saved data. It stops
    // even a forced interstitial, while the rewarded ad still pays.
    Launch(R"({"ads":"pay","appOpenUnit":"open"})");
    leaveAndReturn();
    EXPECT_TRUE(Wrapper().ShowInter(Note("skipped"), "", /*forceInter=*/true));
    Wrapper().ShowReward(Note("grant"), "Box");
    runtime->Run(0.2f);
    EXPECT_EQ(notes, "skipped grant");
    ExpectPlayable();
}

TEST_F(Ads, LoadingBacksOffAndRecovers) {
    Launch(R"({"ads":"none"})");
    runtime->Run(6);
    EXPECT_EQ(spy->Count("AdsInter_LoadFail"), 1) << "the retry after 2 s meets the 5 s guard";
    // A load by hand gives the second failure, and its own retry also falls within the guard.
    // After the third failure the wait is 8 seconds: 7.8 still show three, and 0.4 more bring the
    // fourth.
    Wrapper().maxInstances->LoadInterstitial();
    runtime->Run(6);
    Wrapper().maxInstances->LoadInterstitial();
    runtime->Run(7.8f);
    EXPECT_EQ(spy->Last("AF_AdsInter_LoadFail"), R"({"failcount":"3","errormsg":"NoFill"})");
    runtime->Run(0.4f);
    EXPECT_EQ(spy->Count("AdsInter_LoadFail"), 4);

    Vendors::Get().ChangeSetting("ads", "pay");
    EXPECT_TRUE(Wrapper().ShowReward({}, "Box"));
}

TEST_F(Ads, ARewardedInterstitialIsLoadedAgainUntilItCanBeShown) {
    Launch(R"({"ads":"none"})");
    MaxInstances& mediation = *Wrapper().maxInstances;
    // Counts by format because the other ad formats record loads under the same name.
    const auto loads = [this] {
        return std::ranges::count_if(spy->calls, [](const ServiceCall& call) {
            return call.name == "load" &&
                   call.params.Find("format")->AsString() == NameOf(AdFormat::RewardedInterstitial);
        });
    };
    mediation.LoadRewardedInterstitialAd();
    runtime->Run(5);
    EXPECT_EQ(loads(), 2);
    EXPECT_FALSE(mediation.ShowRewardedInterstitialAd("Break"));

    Vendors::Get().ChangeSetting("ads", "pay");
    runtime->Run(30);
    // The load pending from before succeeds, and the rest of the 30 seconds adds no further one.
    EXPECT_EQ(loads(), 3);
    EXPECT_TRUE(mediation.ShowRewardedInterstitialAd("Break"));
    runtime->Run(0.2f);
    ExpectPlayable();
}

TEST_F(Ads, ConsentIsAskedOncePerInstall) {
    Launch(R"({"consent":"required"})");
    Tap("Decline");
    EXPECT_THAT(spy->Names("consent"), ElementsAre("requestUpdate", "loadForm", "showForm", "answered"));
    Launch(R"({"consent":"required"})");
    // The answer was saved, so the form is loaded again but not shown.
    EXPECT_THAT(spy->Names("consent"), ElementsAre("requestUpdate", "loadForm"));
    Launch();
    EXPECT_THAT(spy->Names("consent"), ElementsAre("requestUpdate"));
}

}  // namespace
}  // namespace wt
