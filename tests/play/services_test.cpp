/*
 * Plays the rating popup, the feedback panel and the timed ad offer on a booted game, and checks
 * which calls reach the device and the services as recorded by the spy. Each test starts from a
 * fresh game, and Open empties the record once it has tapped its button, so expectations see what
 * happened after that.
 */
#include <gmock/gmock.h>

#include "game/core/data/data_manager.h"
#include "game/services/ads/ad_offer_popup.h"
#include "game/services/rating/rate_manager.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
#include "playtest/driver.h"
#include "support/service_spy.h"

namespace wt {
namespace {

using testing::ElementsAre;

class ServicesInPlay : public testing::Test {
protected:
    ServicesInPlay() { game.Boot(); }

    void Open(std::string_view settingsButton) {
        // A button that can be tapped already means Settings is still up from an earlier round.
        if (!game.CanTap(settingsButton)) game.TapWhenReady("Settings");
        game.TapWhenReady(settingsButton);
        spy.calls.clear();
    }

    playtest::Driver game{{.profile = "after-tutorial"}};
    ServiceSpy spy;
};

TEST_F(ServicesInPlay, OnlyAGoodRatingLeadsToTheStorePage) {
    for (const int stars : {3, 4}) {
        Open("Rate us");
        game.TapWhenReady(fmt::format("RatePopup/Star{}", stars));
        game.TapWhenReady("RatePopup/Rate");
        game.Until("ComingSoonPopup");
        game.Gone("ComingSoonPopup");
        // Both ratings pass through the same thank-you popup and count as rated; 3 stars must
        // leave no openUrl behind, which Last reports as an empty string.
        EXPECT_EQ(spy.Last("openUrl"), stars == 4 ? R"({"url":"market://details?id=org.wildtrail.game"})" : "");
        EXPECT_TRUE(DataManager::InstanceUserOffer().HasRateGame);
    }
}

TEST_F(ServicesInPlay, ThePanelTakesFeedbackOrStartsAReview) {
    Open("SettingPopup/Feedback");
    game.TapWhenReady("RateManager/Star2");
    game.TapWhenReady("RateManager/Send");
    game.Gone("RateManager");
    EXPECT_EQ(spy.Last("Game_rate_feedback"), R"({"Stars":2,"Text":""})");
    EXPECT_EQ(spy.Last("AdsInter_TriggerShow"), R"({"Placement":"rate"})");

    const auto giveFiveStars = [this] {
        Open("SettingPopup/Feedback");
        game.TapWhenReady("RateManager/Star5");
        game.Gone("RateManager");
        return spy.Names("host");
    };
    EXPECT_THAT(giveFiveStars(), ElementsAre("launchReview"));
    // The second visit has to request a review again before launching it; the first needed no
    // request after Open had emptied the record.
    EXPECT_THAT(giveFiveStars(), ElementsAre("requestReview", "launchReview"));

    // Offline the request fails: the store page opens, and no review is launched.
    game.Device("online", "false");
    spy.calls.clear();
    // The panel has closed by now, so it is looked up and asked directly.
    Scenes::Find<RateManager>(Search::All)->RateAndReview();
    game.Wait(0.5f);
    EXPECT_THAT(spy.Names("host"), ElementsAre("requestReview", "openUrl"));
}

TEST_F(ServicesInPlay, TheTimedOfferPaysItsFoodForAnAd) {
    const int food = DataManager::InstanceUserData().food;
    GuiManager::Instance()->homeScreen->offerPopup->SetActive(true);
    game.TapWhenReady("GetNow");
    game.TapWhenReady("AdCard/Continue");
    game.Gone("AdOfferPopup");
    EXPECT_EQ(DataManager::InstanceUserData().food, food + 200);
}

}  // namespace
}  // namespace wt
