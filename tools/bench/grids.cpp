/*
 * Registers four scenes that each bring up a list of monsters and scroll it at one shared speed.
 * What opens the list runs inside Load and counts as loading time; the scrolling callback is built
 * afterwards, when the screen is there to be looked up.
 */
#include "bench/bench.h"
#include "engine/ui/ui.h"
#include "game/modes/tower/picker/pickup_monster_in_tower_panel.h"
#include "game/monsters/battle/state/battle_state.h"
#include "game/monsters/care/dex/monster_dex_screen.h"
#include "game/monsters/care/upgrade/upgrade_screen.h"
#include "game/monsters/screens/battle_screen.h"
#include "game/monsters/screens/pickup/pickup_panel.h"
#include "game/ui/gui_manager.h"
#include "playtest/plays/modes/battle.h"
#include "playtest/plays/modes/tower.h"
#include "playtest/plays/story/start_at.h"
#include "playtest/screens/tours.h"

// Screens full of monster cards, swiped through as fast as a fling goes, so that each row that comes into view
// brings portraits that were never drawn before.
namespace wt::bench {
namespace {

constexpr int kCollection = 300;
// Over the 600 frames that Measure plays by default this travels 18,000 units, turning round at
// either end of the list.
constexpr float kFlingUnitsPerFrame = 30;

// The offset belongs to the ScrollView, which has to sit on the same object as the list.
Run::EachFrame Swiping(ui::RecyclingList& grid) {
    return Scrolling(grid.Owner().Get<ui::ScrollView>(), kFlingUnitsPerFrame);
}

const Scene kCatalogue("catalogue", [](Run& run) {
    playtest::BootToHome(run.game);
    run.Load([] { GuiManager::Instance()->ShowMonsterDexScreen(); });
    run.Measure("catalogue", Scrolling(*GuiManager::Instance()->monsterDexScreen->scrollRect, kFlingUnitsPerFrame));
});

const Scene kUpgrade("upgrade", [](Run& run) {
    playtest::BootToHome(run.game);
    // Added before Load, so that the screen opens on the full collection and the adding itself
    // stays out of the loading time.
    AddCollection(kCollection);
    run.Load([&] { run.game.Tap("HomeScreen/Upgrade"); });
    run.Measure("upgrade", Swiping(*GuiManager::Instance()->upgradeScreen->monsterGrid));
});

const Scene kLineUp("line-up", [](Run& run) {
    playtest::CloseOffers(run.game);
    AddCollection(kCollection);
    run.Load([&] {
        playtest::StartSparring({.enemies = {{23, 70}}});
        run.game.Until("PickupPanel/Ready");
    });
    run.Measure("line-up", Swiping(*BattleState::Screen().pickupPanel->cardList));
});

const Scene kTowerPicker("tower-picker", [](Run& run) {
    playtest::OpenTowerFloor(run.game, TowerType::Water, 5, {});
    AddCollection(kCollection);
    run.Load([&] {
        run.game.TapWhenReady("FloorView/Ready");
        // Loading lasts until the warning has gone, which keeps it out of the measured frames.
        run.game.Gone("BossWarning");
    });
    PickupMonsterInTowerPanel& picker = *BattleState::Screen().pickupMonsterInTowerPanel;
    // The floor was opened for Water, so the type is set to All explicitly before the list is
    // swiped.
    picker.OnClickType(static_cast<int>(TowerType::All));
    run.Measure("tower-picker", Swiping(*picker.cardRoot));
});

}  // namespace
}  // namespace wt::bench
