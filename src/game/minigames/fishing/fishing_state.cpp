/*
 * Connects a fishing spot in the world with the state that runs the fishing. Stepping on a spot
 * records it in `FishingState` and shows the home screen's button; `FishingHandler` turns a press
 * of that button into the state change. `OnBegin` then places the player and the follower and
 * casts at once. The recorded spot is shared by all of this and is not cleared on leaving, so
 * `HookedMonster` still works after the state has ended.
 */
#include "game/minigames/fishing/fishing_state.h"

#include "engine/ui/controls/button.h"
#include "game/core/data/asset_manager.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/minigames/fishing/fishing_screen.h"
#include "game/monsters/body/monster_controller.h"
#include "game/services/analytics/firebase_manager.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/ui/theme.h"
#include "game/world/camera/camera_controller.h"
#include "game/world/characters/npc_monsters.h"
#include "game/world/movement/follower_steering.h"
#include "game/world/player/player_controller.h"

namespace wt {
namespace {

constexpr float kFollowerStepSeconds = 0.3f;
constexpr float kLeanToCamera = 1.6f;  // A share of the back: 1.6 turns it nearly 60 degrees.

/// The follower steps to the angler's back, on the shore: beside them it stands in the line or in front of them.
/// It leans towards the camera, out from under the reeling meter along the screen's side.
void StandBehind(const PlayerController& angler, MonsterController& follower, Vec3 facing) {
    const Vec3 back = -Normalized(Flat(facing));
    // The lean grows as the angler turns side-on to `kForward`. Facing along it gives a lean of 0
    // and a place straight behind. Facing square to it gives one part back and 1.6 parts lean, an
    // angle of about 58 degrees. The sum is never zero, since the lean is gone when the two are in
    // line.
    const Vec3 way = Normalized(back - kForward * kLeanToCamera * (1 - std::abs(glm::dot(back, kForward))));
    const Vec3 spot = angler.Owner().Position() + way * SideBySideGap(follower.bodyRadius);
    // The follower keeps its own height; only x and z come from the angler.
    follower.SetPosition({spot.x, follower.Owner().Position().y, spot.z}, kFollowerStepSeconds);
    follower.SetRotation(LookRotation(Flat(facing)), kFollowerStepSeconds);
}

}  // namespace

void FishingAreaController::Build() {
    BuildSpot({.icon = "action_fishing", .color = theme::kInfo, .label = "Fishing"},
              &FishingAreaController::OnInteractedTriggerPoint, &FishingAreaController::OnLeaveInteractedTriggerPoint);
    // `Init` uses this monster, so `Build` must run first.
    npcMonsterNormal = BuildFishingMonster(Owner());
    npcMonsterNormal->pulledOut.Connect(
        [](const EnemyDataConfig& lineUp) { GuiManager::Instance()->fishingScreen->ShowCritlingStats(lineUp); });
}

void FishingAreaController::Init(const SpecialAreaDataConfig& row, SpecialAreaDataRuntime* record) {
    SpecialArea::Init(row, record);
    _fishingDirection = row.value2;
    // `value3` picks the area's data and `value1`, with the current world, its runtime record.
    // `record` must not be null.
    npcMonsterNormal->InitInFishingArea(AssetManager::GetFishingAreaDataSO(row.value3),
                                        record->GetFishingAreaDataRuntime(row.value1, CurrentWorld()).dataRuntime);
}

void FishingAreaController::OnInteractedTriggerPoint() {
    // The spot is recorded before the button shows, so a press finds it set.
    GameplayManager::Instance()->fishingState->SetCurrentFishArea(*this);
    ShowButton(&HomeScreen::fishingBtn, true);
}

void FishingAreaController::OnLeaveInteractedTriggerPoint() {
    ShowButton(&HomeScreen::fishingBtn, false);
}

// Needs a spot to have been entered at least once, as the reference is followed unchecked.
NpcMonsterNormal& FishingState::HookedMonster() {
    return *GameplayManager::Instance()->fishingState->FishingArea->npcMonsterNormal;
}

void FishingState::OnBegin() {
    GameplayManager& game = *GameplayManager::Instance();
    FirebaseManager::Instance()->Event_FishingInteract();
    fishing = &*game.player;
    monsterFollow = &*game.monster;
    // The screen resets itself when it is enabled, so it has to be up before the cast below; a
    // later reset would stop the wait for the bite.
    GuiManager::Instance()->ShowFishingScreen();
    game.cameraController->TurnOffCamera();
    fishing->StartFishingMode(FishingArea->GetFishingPosition(), FishingArea->GetFishingRotation());
    // Comes after `StartFishingMode`, because it measures from the angler's position.
    StandBehind(*game.player, *game.monster, FishingArea->GetFishingDirection());
    FishingArea->ShowMarker(false);
    GuiManager::Instance()->fishingScreen->OnClick_StartFishingGame();
}

void FishingState::OnUpdate() {
    fishing->UpdateFishing();
    // Zero input on each update gives the follower no direction to walk in.
    monsterFollow->UpdateInput(kZero);
}

void FishingState::OnEnd() {
    FishingArea->ShowMarker(true);
    fishing->EndFishingMode();
}

void FishingHandler::Awake() {
    Owner().Get<ui::Button>().onPress.Connect(this, &FishingHandler::OnPointerDown);
}

void FishingHandler::OnPointerDown() {
    GameplayManager::Instance()->ChangeState(GameplayManager::GameState::Fishing);
    Log::Debug("Fishing");
}

}  // namespace wt
