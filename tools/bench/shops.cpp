/*
 * Benches three screens by steering them with a callback that Run::Measure calls before each
 * frame. SwipingShown makes the callback that scrolls, Tapping the one that changes pages, and
 * Both joins them so that pages change while the swipe goes on. The scenes boot to the home first,
 * open their screen inside Run::Load so that the opening is timed, and then measure.
 */
#include "bench/bench.h"
#include "engine/ui/ui.h"
#include "game/core/data/asset_manager.h"
#include "game/monsters/care/bag/bag_screen.h"
#include "game/shop/item_shop/shop_screen.h"
#include "game/shop/pack_shop/shop_screen_iap.h"
#include "game/ui/gui_manager.h"
#include "playtest/screens/tours.h"

// The screens of goods: each shows its pages in turn while a finger swipes through them.
namespace wt::bench {
namespace {

constexpr float kSwipeUnitsPerFrame = 20;
constexpr int kFramesPerPage = 120;
constexpr int kLargestStock = 2;

/// Swipes through whichever scroll view under `screen` is in view.
Run::EachFrame SwipingShown(Object& screen) {
    // Looks the views up afresh in each frame, so a page that a tap has opened since is swiped as
    // well.
    return [screen = Ref(screen)](int frame) {
        for (ui::ScrollView* view : screen->FindAllInChildren<ui::ScrollView>()) {
            // This callback is made anew for each call and keeps no state; the frame number alone
            // tells it how far the swipe is.
            Scrolling(*view, kSwipeUnitsPerFrame)(frame);
        }
    };
}

// Takes both callbacks over, since the result outlives this call. Within a frame `first` is done
// before `second` starts.
Run::EachFrame Both(Run::EachFrame first, Run::EachFrame second) {
    return [first = std::move(first), second = std::move(second)](int frame) {
        first(frame);
        second(frame);
    };
}

const Scene kBag("bag", [](Run& run) {
    playtest::BootToHome(run.game);
    run.Load([&] { run.game.Tap("HomeScreen/Bag"); });
    Object& bag = GuiManager::Instance()->bagScreen->Owner();
    // The steps carry 120, 60, 30 and 120 frames, 330 in all.
    run.Measure("bag", Both(SwipingShown(bag), Tapping(run.game, {{"BagScreen/Items", kFramesPerPage},
                                                                  {"BagScreen/Badges", kFramesPerPage / 2},
                                                                  {"Back", kFramesPerPage / 4},
                                                                  {"BagScreen/Equipment", kFramesPerPage}})));
});

const Scene kPackShop("shop-packs", [](Run& run) {
    playtest::BootToHome(run.game);
    run.Load([&] { run.game.Tap("HomeScreen/Shop"); });
    std::vector<TapStep> tabs;
    for (const char* tab : {"Boxes", "Items", "Diamonds", "Packs"})
        tabs.push_back({std::string("ShopScreenIAP/") + tab, kFramesPerPage});
    run.Measure("shop-packs",
                Both(SwipingShown(GuiManager::Instance()->shopScreenIAP->Owner()), Tapping(run.game, std::move(tabs))));
});

/// The largest of the shopkeepers' stocks.
const Scene kShopStock("shop-stock", [](Run& run) {
    playtest::BootToHome(run.game);
    GuiManager& gui = *GuiManager::Instance();
    // The stock is set before the screen is shown, and both count towards the load.
    run.Load([&] {
        gui.shopScreen->InitShop(AssetManager::GetShopItemDataSO(kLargestStock));
        gui.ShowShopScreen();
    });
    run.Measure("shop-stock", SwipingShown(gui.shopScreen->Owner()));
});

}  // namespace
}  // namespace wt::bench
