/*
 * Runs the exchange between one player monster and one enemy monster. TryNextTurn is the hub: for
 * the side to move it lets the monster act, gets a replacement for an empty slot, or ends the
 * battle. An attack finishes in the monsters' animations, which come back here through SwitchTurn.
 * The steps share isPlayerTurn, damageBonus and the controller's two monster slots, so a dead
 * monster's slot has to be emptied before the loop is asked to go on.
 */
#include "game/core/data/tables/config_tables.h"
#include "game/core/time/timer.h"
#include "game/monsters/battle/arena/battle_camera_controller.h"
#include "game/monsters/battle/arena/battle_controller.h"
#include "game/monsters/battle/state/battle_state.h"
#include "game/monsters/body/monster_controller.h"
#include "game/monsters/screens/battle_screen.h"
#include "game/monsters/screens/hud/battle_bark_ui.h"
#include "game/monsters/screens/hud/ingame_panel.h"
#include "game/ui/audio/audio_manager.h"

namespace wt {

namespace {

constexpr float kShowOffSeconds = 2;  // The player's new monster has the camera to itself.
constexpr float kSpeedLineSeconds = 1.5f;
constexpr float kNextEnemySeconds = 3;
constexpr float kEnemyThinkSeconds = 2;
constexpr float kMusicFadeSeconds = 0.3f;
constexpr float kReturnBlendSeconds = 0.3f;

}  // namespace

void BattleState::Later(float seconds, Action step) {
    if (!isStopped_) Timer::Schedule(battleController, seconds, std::move(step));
}

// The enemy's branch only places its monster. The player's branch also refreshes the skill locks
// and, if an enemy already stands there, opens the exchange after the show-off; with no enemy yet,
// nothing is scheduled here.
void BattleState::SpawnMonster(bool isPlayer, int id, int level) {
    if (isStopped_) return;
    if (!isPlayer) return battleController->SpawnMonsterEnemy(id, level);

    battleController->SpawnMonsterPlayer(id, level);
    const MonsterController& monster = *battleController->currentMonsterPlayer;
    Screen().ingamePanel->SetLockingStatus(monster.canUseSkill_1, monster.canUseSkill_2, monster.skillID_1,
                                           monster.skillID_2);
    if (!battleController->currentMonsterEnemy) return;
    Later(kShowOffSeconds, [this] {
        battleController->cameraController->SetGameplayCamera(0);
        NextTurn();
    });
}

// Does nothing until both slots are filled, because UpdateTurn reads the speed of both monsters
// unchecked.
void BattleState::UpdateDodgeStat() {
    if (!GetCurrentTurn() || !GetCurrentTarget()) return;
    for (const auto& monster : {battleController->currentMonsterPlayer, battleController->currentMonsterEnemy}) {
        monster->SetDodge(ConfigTables::GetDodgeRate(monster->GetSpeed()));
    }
    UpdateTurn();
}

// A tie goes to the player: speeds 50 and 50 give the player the move, 49 against 50 gives it to
// the enemy.
void BattleState::UpdateTurn() {
    isPlayerTurn =
        battleController->currentMonsterPlayer->GetSpeed() >= battleController->currentMonsterEnemy->GetSpeed();
}

// Announces the side that isPlayerTurn already names and compares no speeds itself. That side must
// have a monster by now, since its name goes into the line.
void BattleState::NextTurn() {
    Bark(isPlayerTurn ? "higherSpeed1Description" : "higherSpeed2Description",
         {GetCurrentTurn()->GetMonsterNameColor()});
    Later(kSpeedLineSeconds, [this] {
        Screen().ingamePanel->HideToast();
        TryNextTurn();
    });
}

void BattleState::SwitchTurn() {
    isPlayerTurn = !isPlayerTurn;
    TryNextTurn();
}

// When the player beats an enemy, IEDie empties the enemy's slot and calls SwitchTurn. The enemy
// is then the side to move without a monster, so this sends out its next one or, with none left,
// calls Win. Tower battles take no turns and return at once.
void BattleState::TryNextTurn() {
    if (IsTower() || isStopped_) return;
    if (const Ref<MonsterController> mover = GetCurrentTurn()) {
        if (mover->chealth <= 0) return;  // Its death, or its catch, moves the battle on.
        return isPlayerTurn ? BeginPlayerTurn() : EnemyMonsterAttack(kEnemyThinkSeconds);
    }
    // The player picks a replacement by hand, so the loop pauses at the selection panel; it is a
    // defeat only when no monster is left to pick.
    if (isPlayerTurn) return battleController->PlayerHasCritling() ? Screen().ShowSelectionMonsterPanel() : Lose();
    if (!battleController->TryNextEnemyCritling()) return Win();
    Later(kNextEnemySeconds, [this] { NextTurn(); });
}

void BattleState::BeginPlayerTurn() {
    const auto checked = [this](bool died) {
        // A death before the attack does not flip the turn: the same side still has to fill its
        // empty slot, which TryNextTurn sees to.
        if (died) return TryNextTurn();
        // A monster with skill0 set forfeits its turn, and the attack panel is not shown.
        battleController->currentMonsterPlayer->skill0 ? SwitchTurn() : OfferAttack();
    };
    battleController->PlayerCheckBeforeAttackSkill(checked, [this] { SwitchTurn(); });
}

void BattleState::OfferAttack() {
    if (isStopped_) return;
    Screen().ingamePanel->SetBanStatus(!battleController->currentMonsterPlayer->CanUseSkill());
    Screen().ShowAttackPanel();
}

// The wait panel stays up from the opening check until the enemy acts, so each way out has to hide
// it: passing the turn, dying in the check, and EnemyAct.
void BattleState::EnemyMonsterAttack(float waitTime) {
    const auto passTurn = [this] {
        Screen().HideWaitPanel();
        SwitchTurn();
    };
    const auto checked = [this, waitTime, passTurn](bool died) {
        if (died) {
            Screen().HideWaitPanel();
            TryNextTurn();
        } else if (battleController->currentMonsterEnemy->skill0) {
            passTurn();
        } else {
            Later(waitTime, [this] { EnemyAct(); });
        }
    };
    Screen().ShowWaitPanel();
    battleController->EnemyCheckBeforeAttackSkill(checked, passTurn);
}

void BattleState::EnemyAct() {
    Screen().HideWaitPanel();
    // A skill sets no bonus of its own, and must not inherit the one that the player has paid for.
    if (damageBonus == DamageBonus::kSuperCrit) damageBonus = DamageBonus::kPerfect;
    // A true result means that a skill has taken the turn, so no bonus is drawn and no ordinary
    // attack follows.
    if (battleController->EnemyUseSkill()) return;
    // The bonus must be drawn before the attack starts: it picks the ranged or the melee attack
    // here, and LandBlow later multiplies the melee blow by it.
    RandomDamage();
    if (damageBonus == DamageBonus::kPerfect) {
        battleController->SetRangeAttack(isPlayerTurn);
    } else {
        battleController->SetNormalAttack(isPlayerTurn);
    }
}

void BattleState::RandomDamage() {
    damageBonus = EnemyTactics::BonusOfCode(battleController->tactics.GetXdamageValue());
}

void BattleState::Win() {
    AudioManager::Instance()->TweeningBGMusicVolumn(0, kMusicFadeSeconds);
    AudioManager::Instance()->PlaySoundWinBattle();
    // OnEnd passes this flag to the opponent's AfterBattle, so it has to be set before the state
    // is left.
    isWin = true;
    battleController->OnEndBattleAnim(true);
    battleController->cameraController->SetEndgameCamera({});
    Screen().ShowWinPanel();
}

// Leaves isWin as it stands, which is false from OnBegin on. The defeat panel is handed to the
// camera as a callback, whereas Win shows its panel directly.
void BattleState::Lose() {
    AudioManager::Instance()->TweeningBGMusicVolumn(0, kMusicFadeSeconds);
    AudioManager::Instance()->PlaySoundLoseBattle();
    battleController->OnEndBattleAnim(false);
    battleController->cameraController->SetEndgameCamera([] { Screen().ShowDefeatedPanel(); });
}

void BattleState::SelectPlayerMonster(int uniqueID) {
    battleController->TryNextPlayerCritling(uniqueID);
}

// Uses damageBonus as it stands, so the caller must have set it before the blow lands.
void BattleState::NormalAttack() {
    Screen().HideAttackPanel();
    battleController->SetNormalAttack(isPlayerTurn);
}

void BattleState::SpecialAttack() {
    Screen().HideAttackPanel();
    battleController->SetRangeAttack(isPlayerTurn);
}

void BattleState::UseSkill(bool isSkill_1, bool forceUse) {
    Screen().HideAttackPanel();
    if (isPlayerTurn) battleController->PlayerUseSkill(isSkill_1, forceUse);
}

bool BattleState::isOpponent(const MonsterController& monster) const {
    return battleController->currentMonsterEnemy == &monster;
}

// A monster that is not the player's current one counts as the enemy's, and gets the player's
// monster as its opponent.
Ref<MonsterController> BattleState::GetOpponent(const MonsterController& monster) const {
    return battleController->MonsterOf(battleController->currentMonsterPlayer != &monster);
}

// Returns the controller's slot itself, not a copy, so that assigning null through it, as
// ResetCharacter2 does, really empties the slot.
Ref<MonsterController>& BattleState::GetCurrentTurn() const {
    return battleController->MonsterOf(isPlayerTurn);
}

Ref<MonsterController>& BattleState::GetCurrentTarget() const {
    return battleController->MonsterOf(!isPlayerTurn);
}

Object& BattleState::GetMonsterPos(bool isPlayer) const {
    return isPlayer ? *battleController->playerMonsterPos : *battleController->enemyMonsterPos;
}

// For a monster that falls to the other side's attack: it is the target while the attacker still
// has the turn.
void BattleState::ResetCharacter() {
    GetCurrentTarget() = nullptr;
}

// For a monster that falls during its own turn.
void BattleState::ResetCharacter2() {
    GetCurrentTurn() = nullptr;
}

void BattleState::SetCharacterToOriginState() {
    if (!isStopped_) battleController->cameraController->SetGameplayCamera(kReturnBlendSeconds);
}

void BattleState::ShakeCamera(float frequency, float seconds) {
    battleController->cameraController->Shake(frequency, seconds);
}

bool BattleState::OpponentCanDodgeAndCrit(const MonsterController& monster) const {
    return isOpponent(monster) && battleController->CanDodgeAndCrit();
}

void BattleState::Bark(std::string_view key, const std::vector<std::string>& names) {
    Screen().ingamePanel->barkUI->Show(key, names);
}

}  // namespace wt
