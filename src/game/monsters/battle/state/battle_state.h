#pragma once

#include <optional>

#include "engine/core/lifetime/signal.h"
#include "game/core/data/enemy_data_config.h"
#include "game/core/data/ids.h"
#include "game/core/flow/state.h"
#include "game/monsters/battle/state/battle_mode.h"
#include "game/monsters/battle/state/battle_opponent.h"
#include "game/monsters/rules/catch_rules.h"

namespace wt {

class BattleController;
class BattleScreen;
class MonsterController;

/// The one way into and out of a battle, the record of the one that is running, and its turn loop.
/// To start one, call `PreLoadData` and then change to the battle state.
class BattleState : public IState, public CatchRules {
public:
    /// The gameplay manager's; throws when there is none.
    static BattleState& Current();
    static BattleScreen& Screen();

    Ref<BattleController> battleController;
    float damageBonus = 1;  ///< Of the attack being made: a `DamageBonus`.
    bool isPlayerTurn = false;
    BattleMode mode = BattleMode::Trainer;
    EnemyDataConfig enemyDatas;
    IndoorMusicType indoorMusicType = IndoorMusicType::Default;
    bool endBattle = false;  ///< A won wild battle has turned into catching.
    Ref<BattleOpponent> npc;
    bool isWin = false;
    bool canRun = false;  ///< From the pick-up panel.
    bool canRevive = false;
    /// The pairs of elements, attacker first, that have been remarked on in this battle.
    std::array<std::array<bool, Element::Count>, Element::Count> cachedMessage{};
    /// The opponent's element and the player's, when the opponent's was strong against it: the tip of a defeat.
    std::optional<std::array<int, 2>> foeEdge;
    bool isPvP = false;

    void PreLoadData(Ref<BattleOpponent> opponent, BattleMode battleMode, const EnemyDataConfig& data, bool mayRun);
    void OnBegin() override;
    void OnUpdate() override {}
    void OnEnd() override;

    bool IsTower() const { return mode == BattleMode::Tower; }
    bool IsInGym() const { return indoorMusicType == IndoorMusicType::Gym; }
    /// Stops everything that is under way. The caller then leaves the state.
    void RunAwayInBattle();
    /// Ends the battle as a defeat.
    void Surrender();
    /// Records the win over the opponent; call it in the step that pays the panel's rewards.
    void RecordWin();

    // The turn loop

    /// A thrown ball has landed.
    void SpawnMonster(bool isPlayer, int id, int level);
    /// Once both sides have a monster: starts their dodge windows afresh, and lets the faster one move.
    void UpdateDodgeStat();
    void UpdateTurn();
    /// Says who is faster, and opens the exchange.
    void NextTurn();
    void SwitchTurn();
    /// Lets the side to move act, send out a monster, or lose.
    void TryNextTurn();
    void EnemyMonsterAttack(float waitTime);
    void RandomDamage();

    // The player's choices
    void SelectPlayerMonster(int uniqueID);
    void NormalAttack();
    void SpecialAttack();
    void UseSkill(bool isSkill_1, bool forceUse);

    // For the monsters

    bool isOpponent(const MonsterController& monster) const;
    Ref<MonsterController> GetOpponent(const MonsterController& monster) const;
    /// The monster of the side to move, and that of the other side.
    Ref<MonsterController>& GetCurrentTurn() const;
    Ref<MonsterController>& GetCurrentTarget() const;
    Object& GetCurrentCharacterPoint() const { return GetMonsterPos(isPlayerTurn); }
    Object& GetMonsterPos(bool isPlayer) const;
    void ResetCharacter();
    void ResetCharacter2();
    void SetCharacterToOriginState();
    void ShakeCamera(float frequency, float seconds);
    /// True for the enemy's monster while it goes easy on the player: it then neither dodges nor crits.
    bool OpponentCanDodgeAndCrit(const MonsterController& monster) const;
    /// Shows a line of the dialogue table, with the names in its placeholders.
    static void Bark(std::string_view key, const std::vector<std::string>& names);

    // Catching

    void CatchMode();
    /// Throws a ball of that level; `landed` runs when it lands, before its outcome shows.
    void ThrowCatchBall(int ballLevel, Action landed = {});

private:
    /// Runs a step of the loop after scaled seconds, unless the battle has ended by then.
    void Later(float seconds, Action step);
    void BeginPlayerTurn();
    void OfferAttack();
    void EnemyAct();
    void Win();
    void Lose();

    bool isStopped_ = false;  // By running away or surrendering; stray animations may still try to move the loop on.
};

}  // namespace wt
