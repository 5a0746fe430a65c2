#include "bench/bench.h"
#include "engine/ui/ui.h"
#include "game/monsters/care/dex/monster_dex_screen.h"
#include "game/ui/gui_manager.h"
#include "playtest/screens/tours.h"

namespace wt::bench {
namespace {

/// Opens the catalogue and scrolls through it, so that portraits are drawn for the first time as it goes.
const Scene kCatalogue("catalogue", [](Run& run) {
    playtest::BootToHome(run.game);
    run.Load([] { GuiManager::Instance()->ShowMonsterDexScreen(); });
    run.Measure("catalogue", [](int frame) {
        constexpr float kUnitsPerFrame = 30;
        GuiManager::Instance()->monsterDexScreen->scrollRect->SetOffset({0, frame * kUnitsPerFrame});
    });
});

}  // namespace
}  // namespace wt::bench
