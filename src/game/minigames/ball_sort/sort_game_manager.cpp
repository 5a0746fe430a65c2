/*
 * Swaps the world view for the ball-sort screen and back. Activating the manager's object runs
 * ShowScreen through OnEnable, while leaving goes through HideScreen, which brings the travellers
 * and the map back and then switches the object off itself. The spot in the city merely shows and
 * hides a button on the home screen as the player arrives and leaves.
 */
#include "game/minigames/ball_sort/sort_game_manager.h"

#include "game/core/flow/gameplay_manager.h"
#include "game/minigames/ball_sort/board/board_manager.h"
#include "game/minigames/ball_sort/screen/ui_controller.h"
#include "game/monsters/body/monster_controller.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/ui/kit/kit.h"
#include "game/world/maps/main_map_controller.h"
#include "game/world/maps/world_map_controller.h"
#include "game/world/player/player_controller.h"

namespace wt::ballsort {
namespace {

void ShowTravellers(GameplayManager& game, bool shown) {
    game.player->SetActive(shown);
    // The follower may be missing and is then skipped, whereas the player must exist.
    if (game.monster) game.monster->SetActive(shown);
}

}  // namespace

Template<> SortGameManager::Prefab() {
    return {"SortGame", [](Object& root) {
                auto& manager = root.Add<SortGameManager>();
                // The capture binds to the component that the reference names, so the action stays
                // valid after this lambda returns, as long as the manager lives.
                const Action exit = [&manager] { manager.HideScreen(); };
                const Object& screen = kit::Make<UIController>(exit).BuildIn(kit::MakeCanvas(root));
                manager.boardManager = screen.Get<UIController>().board;
            }};
}

void SortGameManager::ShowScreen() {
    GameplayManager& game = *GameplayManager::Instance();
    ShowTravellers(game, false);
    game.worldMapController->mainMapController->HideMap();
    game.ChangeState(GameplayManager::GameState::None);
}

void SortGameManager::HideScreen() {
    GameplayManager& game = *GameplayManager::Instance();
    ShowTravellers(game, true);
    game.worldMapController->mainMapController->ShowMap();
    // The object has to go inactive here, or the next activation would not run OnEnable and with
    // it ShowScreen.
    SetActive(false);
    GuiManager::Instance()->BaseOnClickBack();
    game.ChangeVehicleState();
}

void MonsterSortingAreaController::Build() {
    BuildSpot({.icon = "action_sort", .color = theme::kPink, .label = "Monster Sort", .keeper = "people/sorter"},
              &MonsterSortingAreaController::OnInteractedTriggerPoint,
              &MonsterSortingAreaController::OnLeaveTriggerPoint);
}

void MonsterSortingAreaController::OnInteractedTriggerPoint() {
    ShowButton(&HomeScreen::monsterSortBtn, true);
}

void MonsterSortingAreaController::OnLeaveTriggerPoint() {
    ShowButton(&HomeScreen::monsterSortBtn, false);
}

}  // namespace wt::ballsort
