/*
 * Looks at the towers in two tours: one goes through the screens around a floor and then a full
 * fight, the other through a boss warning and a fight in which a monster falls. Both open a floor
 * with a given team, pick the line-up, start the fight and finish it, in that order, as each
 * helper works on the screen that the one before leaves.
 */
#include "engine/ui/ui.h"
#include "game/modes/tower/fight/tower_battle_controller.h"
#include "game/modes/tower/screen/tower_screen.h"
#include "playtest/plays/modes/tower.h"
#include "playtest/screens/tours.h"

namespace wt::playtest {

void TourTowers(Driver& game, const Look& look) {
    const auto show = [&](const char* target, const char* name) {
        game.TapWhenReady(target);
        game.Wait(1);
        look(name);
    };
    BootToHome(game);
    // Six monsters are given, one more than a side's five, so the line-up can be full.
    OpenTowerFloor(game, TowerType::Legend, 20, {{2, 60}, {10, 58}, {17, 58}, {36, 55}, {30, 54}, {9, 12}});
    look("floor");
    show("FloorView/Back", "selection");
    game.Tap("Selection/Legend");
    show("FloorView/Floors", "floor-list");
    game.Tap("TowerFloorList/Close");
    show("FloorView/Pass", "pass");
    game.Tap("TowerPass/Back");
    show("FloorView/BuyTicket", "ticket");
    game.Tap("TicketPopup/Close");
    TowerScreen::Current().btnClear->Click();  // The floor view keeps its button hidden.
    game.Wait(1);
    look("sweep");
    game.TapWhenReady("SweepPopup/Close");
    PickTowerLineUp(game);
    game.Wait(1);
    look("picker");
    StartTowerFight(game);
    game.Wait(2.5f);
    // Five a side is the most that a floor puts up.
    const TowerBattleController& fight = TowerBattleController::Current();
    // Stops the tour if the look would show too few: 5 against 4 makes 9, less than 10, and
    // throws.
    if (fight.playerMonsters.size() + fight.enemyMonsters.size() < 2 * kTowerSlotCount)
        throw std::runtime_error("the tower fight has fewer than ten fighters");
    look("fight");
    FinishTowerFight(game);
    look("result");
}

void TourTowerDefeat(Driver& game, const Look& look) {
    BootToHome(game);
    OpenTowerFloor(game, TowerType::Fire, 10, {{2, 5}, {16, 5}});
    game.Tap("FloorView/Ready");
    game.Wait(1);
    look("boss");
    // The warning has to be gone before the picker beneath it is tapped. The picker is then left
    // again, since PickTowerLineUp starts from the floor view, as in the tour above.
    game.Gone("BossWarning");
    game.TapWhenReady("PickupMonsterInTowerPanel/Back");
    PickTowerLineUp(game);
    game.Wait(1);
    look("picker");
    StartTowerFight(game);
    // The HUD's revive button marks the first fall; the popup comes later in the fight, and the
    // tour looks at it before finishing.
    game.Until("TowerHud/Revive");
    look("fallen");
    game.Until("RevivePopup");
    game.Wait(1);
    look("revive");
    FinishTowerFight(game);
    look("result");
}

}  // namespace wt::playtest
