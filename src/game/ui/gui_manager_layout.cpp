// Every screen, popup and overlay of the gameplay scene, from the bottom up.

#include "engine/ui/ui.h"
#include "game/events/achievements/achievement_screen.h"
#include "game/events/daily/daily_screen.h"
#include "game/events/gift_box/gift_box_panel.h"
#include "game/minigames/ball_sort/sort_game_manager.h"
#include "game/minigames/digging/digging_screen_new_verson.h"
#include "game/minigames/digging/sites/digging_screen.h"
#include "game/minigames/fishing/fishing_screen.h"
#include "game/minigames/rps/rps_screen.h"
#include "game/minigames/running/running_screen.h"
#include "game/modes/pvp/screen/pvp_screen.h"
#include "game/modes/tower/screen/tower_screen.h"
#include "game/monsters/care/bag/bag_screen.h"
#include "game/monsters/care/dex/monster_dex_screen.h"
#include "game/monsters/care/upgrade/upgrade_screen.h"
#include "game/monsters/screens/battle_screen.h"
#include "game/services/ads/screens/ticket_controller.h"
#include "game/services/ads/screens/wait_ads_screen.h"
#include "game/shop/item_shop/shop_screen.h"
#include "game/shop/offers/user_offer_screen.h"
#include "game/shop/pack_shop/shop_screen_iap.h"
#include "game/shop/rebate/rebate_card_popup.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/ui/kit/kit.h"
#include "game/ui/overlays/custom_notify_text.h"
#include "game/ui/overlays/internet_checking_screen.h"
#include "game/ui/overlays/intro_panel.h"
#include "game/ui/rewards/collect_reward_popup.h"
#include "game/ui/rewards/fly_overs.h"
#include "game/ui/rewards/fly_ups.h"
#include "game/ui/tutorial/tut_ui.h"
#include "game/world/creation/customize_screen.h"

namespace wt {

using namespace kit;

namespace {

// Fills the pool with eight fly-ups. The lambda holds the pool by reference, so the vector must
// outlive the building; here it is a member of the manager.
template <class T>
Widget FlyUps(std::vector<Ref<T>>& pool) {
    constexpr int kPoolSize = 8;
    return Each(kPoolSize, [&pool](int) { return Make<T>().Into(pool); });
}

}  // namespace

// The order is the drawing order, so home comes first and lies beneath the new digging screen when
// both are up. Each screen lands in two places: its own member, for calls that need its type, and
// the map, for the switches. SortGameScreen is left out because SetScreen builds it from
// sortGamePrefab.
Widget GuiManager::Screens() {
    return std::vector<Widget>{
        Managed(GUIScreenType::HomeScreen, Make<HomeScreen>().Into(homeScreen)),
        Managed(GUIScreenType::BattleScreen, Make<BattleScreen>().Into(battleScreen)),
        Managed(GUIScreenType::UpgradeScreen, Make<UpgradeScreen>().Into(upgradeScreen)),
        Managed(GUIScreenType::BagScreen, Make<BagScreen>().Into(bagScreen)),
        Managed(GUIScreenType::MonsterDexScreen, Make<MonsterDexScreen>().Into(monsterDexScreen)),
        Managed(GUIScreenType::ShopScreenIAP, Make<ShopScreenIAP>().Into(shopScreenIAP)),
        Managed(GUIScreenType::TowerScreen, Make<TowerScreen>().Into(towerScreen)),
        Managed(GUIScreenType::RPSScreen, Make<RPSScreen>().Into(rpsScreen)),
        Managed(GUIScreenType::DailyScreen, Make<DailyScreen>().Into(dailyScreen)),
        Managed(GUIScreenType::AchievementScreen, Make<AchievementScreen>().Into(achievementScreen)),
        Managed(GUIScreenType::ShopScreen, Make<ShopScreen>().Into(shopScreen)),
        Managed(GUIScreenType::PvPScreen, Make<PvPScreen>().Into(pvPScreen)),
        Managed(GUIScreenType::NewDiggingScreen, Make<DiggingScreenNewVerson>().Into(newDiggingScreen)),
        Managed(GUIScreenType::DiggingScreen, Make<DiggingScreen>().Into(diggingScreen)),
        Managed(GUIScreenType::FishingScreen, Make<FishingScreen>().Into(fishingScreen)),
        Managed(GUIScreenType::RunningScreen, Make<RunningScreen>().Into(runningScreen)),
        Managed(GUIScreenType::CustomizeScreen, Make<CustomizeScreen>().Into(customizeScreen)),
    };
}

// Needs homeScreen to be filled already, since it asks that screen for its popups while the list
// is being put together. Nothing here goes through Managed, so these widgets get no entry in the
// map and SetScreens does not hide them with the screens. The two reward popups share a class but
// not an object, so the one for expiry can differ in purpose and be reached on its own.
Widget GuiManager::Popups() {
    return std::vector<Widget>{
        Layer(FlyUps(coincols), FlyUps(goldcols), FlyUps(diamondcols), FlyUps(textCols)).Name("FlyUps"),
        Make<CollectionPanel>().Into(collectionPanel),
        Make<IntroPanel>().Into(introPanel),
        homeScreen->Popups(),
        Make<RebateCardPopup>().Into(rebateCardPopup),
        Make<UserOfferScreen>().Into(userOfferScreen),
        Make<GiftBoxPanel>().Into(giftBoxScreen),
        Make<TicketController>().Into(ticketController),
        Make<CollectRewardPopup>().Into(collectionPopup),
        Make<CollectRewardPopup>(CollectRewardPopup::Purpose::Expiry).Name("ExpiredPopup").Into(expiredPopup),
        Make<TutUI>().Into(tut),
        Make<InternetCheckingScreen>().Into(internetCheckingScreen),
        Dim().Name("Fade").Tint(kClear).Order(theme::order::kFade).Hidden().Into(fadeImage),
    };
}

// The toast is stored twice from one widget: toast_ switches it on and off, and textNotify sets
// its words. Both must keep pointing at the same widget, or ShowNotifyText would write into one
// and show the other.
Widget GuiManager::Overlays() {
    return std::vector<Widget>{
        Make<WaitAdsScreen>().Into(waitAdsScreen),
        Make<CustomNotifyText>().Name("Toast").Order(theme::order::kToast).Into(toast_).Into(textNotify),
        Toast("No ad is available right now.\nPlease try again later.")
            .Name("AdsNotAvailable")
            .Order(theme::order::kToast)
            .Hidden()
            .Into(adsCheckingToast),
    };
}

// The lookup adds an empty entry that is filled when the widget is built, so no switch may happen
// in between. References to the elements of a std::map stay valid as others are added; a container
// that moves its elements would break this. Each type may be used once, as a second screen would
// take over the entry and the switches would lose the first.
Widget GuiManager::Managed(GUIScreenType type, const Widget& screen) {
    return screen.Hidden().Into(screens_[type]);
}

// Both roots start inactive, so nothing under them is live until the pointers, the map and the
// pools are complete.
GuiManager& GuiManager::Build(Object& sceneRoot) {
    Object& object = Object::CreateInactive("GuiManager", &sceneRoot);
    auto& gui = object.Add<GuiManager>();
    // Comes before activation because Awake reads the Canvas from the manager's own object.
    gui.frame = MakeCanvas(object, theme::order::kScreens);
    gui.sortGamePrefab = ballsort::SortGameManager::Prefab();
    gui.Screens().BuildIn(gui.frame);
    // Kept after the screens, as Popups() calls into homeScreen, which the line above fills.
    gui.Popups().BuildIn(gui.frame);

    // A sibling of the manager rather than a child, so hiding the manager's object leaves the
    // toasts and the ad wait screen usable.
    Object& overlays = Object::CreateInactive("Overlays", &sceneRoot);
    gui.overlayFrame = MakeCanvas(overlays, theme::order::kAdWait);
    gui.Overlays().BuildIn(gui.overlayFrame);

    // The manager wakes first, so Instance() is already set when the overlays come alive.
    object.SetActive(true);
    overlays.SetActive(true);
    return gui;
}

}  // namespace wt
