/*
 * Carries the game from the world into a battle and back. PreLoadData stores the opponent and the
 * rules, OnBegin resets the record and swaps the world for the arena, and OnEnd brings the world
 * back and tells the opponent the result. In between, a battle can be stopped by running away or
 * surrendering, or turn into catching once the last wild monster is beaten. The flags isStopped_
 * and endBattle tell the turn loop and the monsters' animations about these exits.
 */
#include "game/monsters/battle/state/battle_state.h"

#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/modes/pvp/screen/pvp_screen.h"
#include "game/monsters/battle/arena/battle_camera_controller.h"
#include "game/monsters/battle/arena/battle_controller.h"
#include "game/monsters/body/monster_controller.h"
#include "game/monsters/effects/skill_light_effect.h"
#include "game/monsters/screens/battle_screen.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/gui_manager.h"
#include "game/world/camera/camera_controller.h"
#include "game/world/maps/indoor_map_controller.h"
#include "game/world/maps/world_map_controller.h"
#include "game/world/player/player_controller.h"

namespace wt {

namespace {

void ShowWalkers(bool shown) {
    const GameplayManager& game = *GameplayManager::Instance();
    game.player->SetActive(shown);
    // The player may be walking without a monster, so only the monster is tested for null.
    if (game.monster) game.monster->SetActive(shown);
}

void ShowWorldAgain() {
    const GameplayManager& game = *GameplayManager::Instance();
    if (GameplayManager::IsInHouse()) {
        game.worldMapController->ShowIndoorMap(DataManager::InstanceTransformDataRuntime().currentIndoorID);
        game.cameraController->SetInHouseCamera(0);
    } else {
        game.worldMapController->ShowMainMap();
        game.cameraController->SetBasicCamera(0);
    }
}

}  // namespace

BattleState& BattleState::Current() {
    BattleState* state = GameplayManager::Instance()->battleState;
    if (!state) throw std::logic_error("this scene has no battle stage");
    return *state;
}

BattleScreen& BattleState::Screen() {
    return *GuiManager::Instance()->battleScreen;
}

// Must come before OnBegin, which reads the mode for the music and the arena from the enemy data.
// OnBegin does not reset what is stored here.
void BattleState::PreLoadData(Ref<BattleOpponent> opponent, BattleMode battleMode, const EnemyDataConfig& data,
                              bool mayRun) {
    npc = std::move(opponent);
    canRun = mayRun;
    mode = battleMode;
    enemyDatas = data;
    battleController->InitEnemyDamageConfig(data.hard_mode);
}

void BattleState::OnBegin() {
    cachedMessage = {};
    foeEdge.reset();
    canRevive = true;
    // The object is reused from battle to battle: a leftover isStopped_ would keep Later from
    // scheduling any step of the new one.
    isWin = endBattle = isStopped_ = false;
    damageBonus = DamageBonus::kPlain;
    ballCount = 0;
    // Has to be read before the music is chosen below, because IsInGym looks at this copy.
    indoorMusicType = *IndoorMapController::CurrentIndoorMusicType;
    ResetCatchRate(BallLevel::Normal);
    if (!IsTower()) {
        using Music = AudioManager::MUSIC_TYPE;
        AudioManager::Instance()->PlayPrepareBattleMusic(IsInGym() ? Music::GYM : Music::NORMAL);
    }

    const GameplayManager& game = *GameplayManager::Instance();
    ShowWalkers(false);
    game.worldMapController->ShowBattleMap(enemyDatas.arena_id);
    // A starting value only: UpdateTurn decides by speed once both monsters are out.
    isPlayerTurn = true;
    GuiManager::Instance()->ShowBattleScreen();
    game.cameraController->TurnOffCamera();
    battleController->InitBattleIsland();
}

void BattleState::OnEnd() {
    Time::SetScale(1);
    GameplayManager::Instance()->canBattle = true;
    AudioManager::Instance()->SetBGMusicVolumn(0);
    AudioManager::Instance()->PlayMainMusicBG(DataManager::InstanceTransformDataRuntime().currentWorldID);
    ShowWalkers(true);
    ShowWorldAgain();
    DataManager::Instance()->SaveDataRuntimeAsync();
    GuiManager::Instance()->ShowHomeScreen();
    if (isPvP) PvPScreen::DestroyNPCClone();
    // A battle may have no npc, and one in PvP gets no callback, its clone having just been handed
    // to DestroyNPCClone.
    if (!isPvP && npc) npc->AfterBattle(isWin);
    battleController->EndBattle();
}

void BattleState::RunAwayInBattle() {
    // Set first, so that nothing set off by the calls below can schedule another step.
    isStopped_ = true;
    GameplayManager::Instance()->skillLightEffect->EndLightEffect();
    battleController->RunAwayInBattle();
}

// Lose does not look at isStopped_, so the defeat still plays after the loop has been stopped.
void BattleState::Surrender() {
    RunAwayInBattle();
    Lose();
}

void BattleState::RecordWin() {
    if (!isPvP && npc) npc->RecordWin();
}

void BattleState::CatchMode() {
    AudioManager::Instance()->PlayCatchMusicBG();
    // Set before anything else can finish: ResetTurn checks endBattle and then leaves the turn
    // alone. The win stands from here on, whether or not a ball succeeds.
    endBattle = isWin = true;
    Screen().ShowCatchPanel();
    battleController->CatchMode();
    // The beaten monster must still be in its slot, since its level and rarity set up the catch
    // rules.
    const MonsterController& wild = *battleController->currentMonsterEnemy;
    BeginCatch(wild.level, wild.rarity, MonsterCatchRateConfig::Get());
}

void BattleState::ThrowCatchBall(int ballLevel, Action landed) {
    const auto showOutcome = [landed = std::move(landed)](bool caught) {
        if (landed) landed();
        Screen().ShowMonsterWinPanel(caught);
    };
    // Ball levels count from 1 and the last argument from 0, so a level 1 ball passes 0. The rules
    // are asked before the controller is called, and it receives their answer with the callback.
    battleController->ThrowCatchBall(Throw(ballLevel), showOutcome, ballLevel - 1);
}

}  // namespace wt
