/*
 * Leads the player from the cast, through the wait for a bite, to a win or a loss, and then offers
 * a battle with the catch. The mini game reports its result through the two callbacks given in
 * `Start`. A win does not open the popup here: the hooked monster's `pulledOut` signal does that
 * through `ShowCritlingStats`. Both popup buttons end the preview and release the monster, which
 * they find through `FishingState::HookedMonster`.
 */
#include "game/minigames/fishing/fishing_screen.h"

#include "engine/ui/ui.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/minigames/fishing/fishing_mini_game.h"
#include "game/minigames/fishing/fishing_state.h"
#include "game/monsters/battle/state/battle_state.h"
#include "game/services/analytics/analytics.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/gui_manager.h"
#include "game/ui/preview/character_view.h"
#include "game/ui/theme.h"
#include "game/world/characters/npc_monsters.h"
#include "game/world/player/player_controller.h"

namespace wt {
namespace {

constexpr float kBiteSeconds = 4;  // From the cast.

GameplayManager& Game() {
    return *GameplayManager::Instance();
}

}  // namespace

void FishingScreen::Init() {
    btnFishing->SetActive(true);
    btnBack->SetActive(true);
    fishingRewardPopup->SetActive(false);
    fishingMiniGame->SetActive(false);
    rect_Drop->SetActive(true);
    rect_Pull->SetActive(false);
    // Without this, a wait left from an earlier visit could swap the hints and start the catch on
    // a fresh screen.
    fishCoroutine.Stop();
}

void FishingScreen::Start() {
    fishingMiniGame->Init([this] { OnCatchFish(); }, [this] { OnLoseFish(); });
}

// Runs from the Cast button and also from `FishingState::OnBegin`, so it stops any earlier wait
// before it starts its own.
void FishingScreen::OnClick_StartFishingGame() {
    Analytics::LogEvent("Fishing_Start");
    btnFishing->SetActive(false);
    btnBack->SetActive(false);
    fishCoroutine.Stop();
    Game().player->StartFishing();
    fishCoroutine = StartRoutine(IEWaitForBite());
    AudioManager::Instance()->PlaySoundBtnClick();
}

Routine FishingScreen::IEWaitForBite() {
    co_await Seconds(kBiteSeconds);
    rect_Drop->SetActive(false);
    rect_Pull->SetActive(true);
    // This only starts the catch; the panel itself was made visible by
    // `FishingRodController::OnLanded`.
    fishingMiniGame->StartCatchFish();
}

void FishingScreen::OnClick_Back() {
    Game().ChangeVehicleState();
}

void FishingScreen::OnCatchFish() {
    Analytics::LogEvent("Fishing_Win");
    AudioManager::Instance()->PlaySoundWinMinigame();
    rect_Pull->SetActive(false);
    Game().player->PullFishing();
}

void FishingScreen::OnLoseFish() {
    // The pull comes before `OnClick_Back`, while the player is still fishing.
    Game().player->PullFishing();
    Analytics::LogEvent("Fishing_Lose");
    AudioManager::Instance()->PlaySoundLoseMinigame();
    OnClick_Back();
    GuiManager::Instance()->ShowNotifyText("It got away!");
}

void FishingScreen::ShowCritlingStats(const EnemyDataConfig& lineUp) {
    fishingRewardPopup->Show();
    fishingRewardPopup->Init(lineUp);
}

void FishingRewardPopup::Show(const Action& onPreShow, Action onAfterShow) {
    PlayShow(kOne, theme::kDim.a, onPreShow, std::move(onAfterShow));
}

void FishingRewardPopup::Init(const EnemyDataConfig& lineUp) {
    // Kept for `StartBattle`, which needs the whole line-up after the player has chosen.
    data = lineUp;
    // Only the first monster is shown, and `at` throws if the line-up is empty.
    const int id = data.monsters.at(0).monster_id;
    const int level = data.monsters.at(0).monster_level;
    // Levels count from 0 in the data and from 1 on screen: a stored 4 reads "LV.5".
    fishName->SetText(fmt::format("{} LV.{}", DataManager::GetMonsterName(id, level), level + 1));
    Game().characterView->StartViewMonster(id, level);
    int& progress = DataManager::InstanceUserData().fishingProgress;
    // Only the step from 0 to 1 is made here, so later progress is never set back.
    if (progress == 0) progress = 1;
}

void FishingRewardPopup::OnClick_CancelBattle() {
    AudioManager::Instance()->PlaySoundBtnClose();
    Game().characterView->EndViewMonster();
    Game().ChangeVehicleState();
    // The hooked monster can still be found after the state change, because `FishingState` keeps
    // the last spot.
    FishingState::HookedMonster().DropFromFishing();
    FishingState::HookedMonster().AfterBattle(true);
}

void FishingRewardPopup::OnClick_ContinueBattle() {
    AudioManager::Instance()->PlaySoundBtnClick();
    Game().characterView->EndViewMonster();
    StartBattle();
}

void FishingRewardPopup::StartBattle() {
    NpcMonsterNormal& monster = FishingState::HookedMonster();
    // The battle gets its monster and line-up before the state changes, so that they are in place
    // when it begins.
    BattleState::Current().PreLoadData(monster, BattleMode::Monster, data, true);
    Game().ChangeState(GameplayManager::GameState::Battle);
    monster.DropFromFishing();
}

}  // namespace wt
