#include "bench/bench.h"
#include "playtest/screens/tours.h"

namespace wt::bench {
namespace {

/// Long enough for a screen's opening to settle before it closes.
constexpr int kOpenFrames = 45;
constexpr int kClosedFrames = 25;

/// Opens each screen and popup of the home screen's menus in turn, and closes it again.
const Scene kHomeScreens("home-screens", [](Run& run) {
    // The boot screen's end, and the offers that greet a returning player, closed one by one.
    run.Load([&] { playtest::BootToHome(run.game); });
    std::vector<TapStep> steps;
    const auto visit = [&](const std::string& button, const std::string& exit) {
        steps.push_back({"HomeScreen/" + button, kOpenFrames});
        steps.push_back({exit, kClosedFrames});
    };
    for (const char* screen : {"Upgrade", "Bag", "Daily", "Achievement", "PvP"}) {
        visit(screen, std::string(screen) + "Screen/Back");
    }
    visit("Shop", "ShopScreenIAP/Back");
    visit("Tower", "TowerScreen/Back");
    visit("Packs", "SpecialPack/Close");
    visit("Rebate", "RebateCardPopup/Close");
    visit("Settings", "SettingPopup/Close");
    const int frames = std::ssize(steps) / 2 * (kOpenFrames + kClosedFrames);
    run.Measure("home-screens", Tapping(run.game, std::move(steps)), frames);
});

}  // namespace
}  // namespace wt::bench
