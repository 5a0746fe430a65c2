#pragma once

#include "engine/engine.h"
#include "game/monsters/rules/battle_rules.h"

namespace wt {

class BattleCameraController;
class EnemyController;
class MonsterCardPickup;
class MonsterController;
class PlayerController;
class TowerFight;
namespace ui {
class KeepInView;
}

/// The stage of every battle: its stand points, both queues of monsters, and whoever is on the field.
class BattleController : public Component {
public:
    using MonsterConfig = wt::MonsterConfig;

    /// Tells balls and effects in flight to vanish.
    Signal<> BattleRunAwayCallback;
    Ref<BattleCameraController> cameraController;
    Ref<TowerFight> towerBattleController;
    Ref<Object> playerPos, enemyPos;
    Ref<Object> playerMonsterPos, enemyMonsterPos;
    Ref<Object> catchPos;
    std::vector<Ref<Object>> enemyMonsterTowerPos, playerMonsterTowerPos;
    Ref<Object> battleIsland;  ///< The parent of every body on the field.
    bool randomData = false;   ///< Fights `enemyIds` as they stand, whatever the opponent brings.
    bool hasEnemyTrainer = true;

    std::vector<MonsterConfig> playerIds;  ///< Still to be sent out.
    std::vector<MonsterConfig> enemyIds;   ///< The opponent's whole line-up.
    std::vector<MonsterConfig> enemyIds2;  ///< Those of it still to be sent out, the next one first.
    Ref<MonsterController> currentMonsterPlayer, currentMonsterEnemy;
    std::vector<Ref<MonsterController>> currentMonsterEnemyCurs, currentMonsterPlayerCurs;  ///< Of a tower fight.
    Ref<PlayerController> currentPlayer;
    Ref<EnemyController> currentEnemy;

    EnemyTactics tactics;
    int reviveCount = 0;  ///< Bought with diamonds in this battle.
    int superCritCount = 0;

    void InitBattleIsland();
    void EndBattle();
    void RunAwayInBattle();

    // Line-ups

    /// Empty cards are skipped.
    void LoadPlayerData(const std::vector<Ref<MonsterCardPickup>>& cards);
    /// Both send a monster out; false when there is none to send.
    bool TryNextEnemyCritling();
    bool TryNextPlayerCritling(int uniqueId);
    bool PlayerHasCritling() const { return !playerIds.empty(); }
    bool EnemyHasCritling() const { return !enemyIds2.empty(); }
    /// Puts an owned monster back in the queue.
    void Revive(int uniqueId);
    /// "2_5,10_3": the species and level of each queued monster.
    std::string GetPlayerMonsterIdStr() const;
    int GetFirstIdPlayer() const { return playerIds.at(0).id; }
    Ref<MonsterController>& MonsterOf(bool isPlayer) { return isPlayer ? currentMonsterPlayer : currentMonsterEnemy; }
    void SpawnMonsterEnemy(int id, int level) { SendOut(false, id, level); }
    void SpawnMonsterPlayer(int id, int level) { SendOut(true, id, level); }
    void ShowEnemyMonsterCanvas(bool show);

    // Actions

    void SetNormalAttack(bool isPlayerTurn);
    void SetRangeAttack(bool isPlayerTurn);
    void PlayerUseSkill(bool isSkill_1, bool forceUse);
    /// True when the enemy has chosen a skill, and begun it.
    bool EnemyUseSkill();
    void PlayerCheckBeforeAttackSkill(std::function<void(bool died)> done, Action opponentDeath);
    void EnemyCheckBeforeAttackSkill(std::function<void(bool died)> done, Action opponentDeath);
    void OnEndBattleAnim(bool isPlayerWin);
    void CatchMode();
    void ThrowCatchBall(bool canCatch, std::function<void(bool caught)> callback, int skinId);

    // Numbers

    void InitEnemyDamageConfig(int aiLevel) { tactics = EnemyTactics(aiLevel); }
    /// True while the enemy's grace lasts, in which it can do neither.
    bool CanDodgeAndCrit() const { return tactics.IsInGrace(); }
    bool ShouldUseSkill(int id) const;
    /// Both are negative when no more can be bought.
    int GetSuperCritDiamond() const;
    int GetReviveDiamond() const;
    int GetBattlePoint() const { return BattlePoint(enemyIds); }

    // The tower

    void SpawnMonsterEnemyTower(int index, int id, int level, const Object& slot);
    MonsterController& SpawnMonsterPlayerTower(int id, int level, int indexPos);
    void AddMonsterPlayerToList(std::vector<Ref<MonsterController>> monsters);

private:
    void Awake() override { ShowStage(false); }
    /// Lays the two monsters' labels out clear of each other and of the trainers, once for each pair, when the view
    /// has settled on them.
    void LateUpdate() override;
    void ShowStage(bool shown);
    void OnInitData();
    void SpawnTrainer();
    MonsterController& PlaceMonster(int id, int level, const Object& point, float indexHp);
    void SendOut(bool isPlayer, int id, int level);
    void Cheer(bool isPlayer);

    bool firstMonster = true;  // The first wild monster is there from the start, and is not thrown.
    bool labelsDue_ = false;   // A monster has come out, and the two labels are to be laid out.
    Vec3 lastEye_{0};          // Where the camera stood in the frame before.
    /// The player, the partner and the wild monster are what a catch is about, while it lasts.
    std::vector<Ref<ui::KeepInView>> catchMarks_;
};

}  // namespace wt
