/*
 * Opens the settings, rating, ad and store popups on the whole interface and checks what reaches
 * the spy, the user data and the layout audit. Launch comes first in each test, since it creates
 * the runtime and the spy that the tap helpers use. Popups move over time, so the runtime is run
 * between a tap and the checks that depend on the movement.
 */
#include "engine/core/run/time.h"
#include "engine/render/screen.h"
#include "engine/ui/ui.h"
#include "game/services/ads/screens/ad_offer_popup.h"
#include "game/services/rating/rate_manager.h"
#include "game/services/store/store.h"
#include "game/ui/home/home_screen.h"
#include "game/ui/popups/coming_soon_popup.h"
#include "game/ui/popups/setting_popup.h"
#include "services_fixture.h"

namespace wt {
namespace {

using testing::ElementsAre;

/// The services under the whole interface.
class ServicePopups : public ServicesTest {
protected:
    void BuildGui(Object& root) override { GuiManager::Build(root); }

    static HomeScreen& Home() { return *GuiManager::Instance()->homeScreen; }

    // Opens the settings only when they are closed, so a test can call it repeatedly. The spy is
    // emptied last, so later checks see only the calls that follow.
    void TapInSettings(std::string_view button) {
        if (!Home().settingPopup->IsActive()) Home().settingPopup->Show();
        Tap(button);
        runtime->Run(0.6f);
        spy->calls.clear();
    }
};

TEST_F(ServicePopups, OnlyAGoodRatingLeadsToTheStorePage) {
    Launch();
    // Three stars must leave no openUrl call, which Last reports as an empty string; four must
    // open the page. TapInSettings empties the spy, so neither pass sees the other's calls.
    for (const int stars : {3, 4}) {
        TapInSettings("Rate us");
        Tap(fmt::format("Star{}", stars));
        Tap("Rate");
        EXPECT_TRUE(Home().comingSoonPopup->IsActive());
        runtime->Run(6);
        EXPECT_EQ(spy->Last("openUrl"), stars == 4 ? R"({"url":"market://details?id=org.wildtrail.game"})" : "");
        EXPECT_TRUE(DataManager::InstanceUserOffer().HasRateGame);
    }
    // The thank-you and the coming-soon notice share one popup, so its usual text has to be back
    // when it is next shown.
    Home().comingSoonPopup->Show();
    EXPECT_THAT(Home().comingSoonPopup->textComingSoon->GetText(), testing::HasSubstr("three cities"))
        << "the thank-you has given the popup back";
}

TEST_F(ServicePopups, ThePanelTakesFeedbackOrStartsAReview) {
    Launch();
    TapInSettings("Feedback");
    Tap("Star2");
    Tap("Send");
    runtime->Run(0.3f);
    EXPECT_EQ(spy->Last("Game_rate_feedback"), R"({"Stars":2,"Text":""})");
    EXPECT_EQ(spy->Last("AdsInter_TriggerShow"), R"({"Placement":"rate"})");

    const auto giveFiveStars = [this] {
        TapInSettings("Feedback");
        Tap("Star5");
        return spy->Names("host");
    };
    // The order of these three matters: the first launches a review without a new request, the
    // second has to request one, and with online off the request ends at openUrl instead.
    EXPECT_THAT(giveFiveStars(), ElementsAre("launchReview"));
    EXPECT_THAT(giveFiveStars(), ElementsAre("requestReview", "launchReview"));
    Vendors::Get().ChangeSetting("online", "false");
    EXPECT_THAT(giveFiveStars(), ElementsAre("requestReview", "openUrl"));
}

TEST_F(ServicePopups, TheRatingPanelLeavesEvenWhenAPopupStopsTheWorldAsItSlidesAway) {
    Launch();
    TapInSettings("Feedback");
    Object* panel = GuiManager::Instance()->frame->Find("RateManager");
    ASSERT_TRUE(panel && panel->IsActive());
    panel->Get<RateManager>().HidePopup();
    // The panel is still leaving when time stops, so its exit has to finish without scaled time.
    Home().settingPopup->Show();
    Time::SetScale(0);  // as the world stands under a popup in play
    runtime->Run(1);
    EXPECT_FALSE(panel->IsActive()) << "a panel frozen on its way out covers every control";
    Tap("Close");
    runtime->Run(0.6f);
    EXPECT_FALSE(Home().settingPopup->IsActive());
    Time::SetScale(1);
}

TEST_F(ServicePopups, TheTimedOfferAndTheTicketPackPay) {
    Launch(R"({"ads":"pay","store":"fail"})");
    UserDataRuntime& user = DataManager::InstanceUserData();
    // Starting amounts are kept, so the checks measure gains: 200 food, and 50 tickets after one
    // failed and one confirmed purchase.
    const int food = user.food;
    const int tickets = user.bag.GetItemCount(ItemID::Ads_Ticket);
    Home().offerPopup->SetActive(true);
    Tap("GetNow");
    EXPECT_FALSE(Home().offerPopup->IsActive());
    EXPECT_EQ(user.food, food + 200);

    GuiManager::Instance()->ticketController->TicketPopupInit();
    GuiManager::Instance()->ticketController->OnClick_GoToPurchase();
    Tap("Buy");
    EXPECT_TRUE(GuiManager::Instance()->NotifyStatus());
    Vendors::Get().ChangeSetting("store", "ask");
    Tap("Buy");
    Tap("Confirm");
    EXPECT_EQ(user.bag.GetItemCount(ItemID::Ads_Ticket), tickets + 50);
}

TEST_F(ServicePopups, EachFitsEveryScreenShape) {
    VendorPresenter::Answer ignore = [](bool) {};
    const std::vector<Action> openers = {
        [] { GuiManager::Instance()->ticketController->TicketPopupInit(); },
        [] {
            DataManager::InstanceUserData().bag.AddItem(ItemID::Ads_Ticket, 120);
            GuiManager::Instance()->ticketController->TicketPopupInit();
        },
        [] { GuiManager::Instance()->waitAdsScreen->ShowScreen(false); },
        [] { Home().offerPopup->SetActive(true); },
        [] { Store::Buy(ShopProductNames::Remove_ads_special, {}); },
        [&] { Vendors::Get().presenter->ShowAd(true, ignore); },
        [&] { Vendors::Get().presenter->ShowConsentForm(ignore); },
        [this] { TapInSettings("Rate us"); },
        [this] { TapInSettings("Feedback"); },
        [this] {
            TapInSettings("Feedback");
            Tap("Star3");
        },
    };
    for (const int height : {960, 1260, 720}) {
        for (size_t i = 0; i < openers.size(); ++i) {
            Launch();
            // The interface is already built when the size changes, so its layout has to follow
            // the change. The fresh launch before it keeps one opener's popup from lying over the
            // next.
            Screen::SetWindowSize({540, height});
            openers[i]();
            runtime->Run(2);
            EXPECT_THAT(ui::AuditLayout(), testing::IsEmpty()) << "popup " << i << " at height " << height;
        }
    }
}

}  // namespace
}  // namespace wt
