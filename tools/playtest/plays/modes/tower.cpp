/*
 * Takes a tower floor from setup to result in four steps, called in the order they are defined:
 * open the floor, fill the line-up, start the fight, finish it. The fight's progress is read from
 * the tower controller's stateGame, the rest from the panels on the screen.
 */
#include "playtest/plays/modes/tower.h"

#include "engine/ui/ui.h"
#include "game/core/data/data_manager.h"
#include "game/modes/tower/fight/tower_battle_controller.h"
#include "game/modes/tower/picker/pickup_monster_in_tower_panel.h"
#include "game/modes/tower/rules/tower_rules.h"
#include "game/modes/tower/screen/tower_screen.h"
#include "game/monsters/battle/state/battle_state.h"
#include "game/monsters/screens/battle_screen.h"
#include "game/ui/gui_manager.h"

namespace wt::playtest {

using StateGame = TowerBattleController::StateGame;

void OpenTowerFloor(Driver& game, TowerType type, int floor, const std::vector<EnemyDataConfig::Monster>& team) {
    UserDataRuntime& user = DataManager::InstanceUserData();
    for (const auto* owned : user.UnlockedMonstersSort()) user.RemoveMonster(owned->uniqueID);
    for (const auto& [id, level] : team) user.AddMonster(id, level);
    DataManager::InstanceOtherDataRuntime().tutTowerDone = true;
    // Floors count from 1, so opening floor 5 records 4 as cleared.
    towers::FloorsCleared(type) = floor - 1;
    GuiManager::Instance()->ShowTowerScreen();
    TowerScreen::Current().SetUI2(type);
    game.Wait(0.5f);
}

void PickTowerLineUp(Driver& game) {
    game.TapWhenReady("FloorView/Ready");
    game.Gone("BossWarning");
    game.Wait(0.5f);
    const PickupMonsterInTowerPanel& picker = *BattleState::Screen().pickupMonsterInTowerPanel;
    // Stops at the end of the cards or when the picker has no slot index left to give, so a team
    // larger than the open slots leaves its last cards unplaced.
    for (int index = 0; index < std::ssize(picker.monsterCards) && picker.GetIndexCardToPickup() >= 0; ++index) {
        if (!picker.IsPlaced(picker.monsterCards[index])) game.Tap(game.DragIntoReach(*picker.cardRoot, index));
    }
}

void StartTowerFight(Driver& game) {
    game.TapWhenReady("PickupMonsterInTowerPanel/Ready");
    game.Until([] { return TowerBattleController::Current().stateGame == StateGame::Playing; }, "the fight");
}

// Call it after StartTowerFight: before the state is Playing, the first wait would end at once.
// The win is read last, after any revive is declined and the result panel is up.
bool FinishTowerFight(Driver& game) {
    constexpr float kLongestFightSeconds = 120;
    game.Until([] { return TowerBattleController::Current().stateGame != StateGame::Playing; }, "the fight's end",
               kLongestFightSeconds);
    if (game.Sees("RevivePopup")) game.TapWhenReady("RevivePopup/Give up");
    game.Until("EndTower");
    game.Wait(1.5f);
    return TowerBattleController::Current().stateGame == StateGame::Win;
}

}  // namespace wt::playtest
