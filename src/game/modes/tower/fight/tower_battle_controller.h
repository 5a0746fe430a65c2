#pragma once

#include <optional>

#include "engine/render/view/view.h"
#include "game/modes/tower/fight/fighter_labels.h"
#include "game/modes/tower/rules/tower_data.h"
#include "game/monsters/battle/state/tower_fight.h"

namespace wt {

class BattleController;
class Camera;
class VirtualCamera;
class BattleSpecialSkill;
class TowerField;

struct MonsterBattleTower {
    Ref<MonsterController> monster;
    AttackType attackType = AttackType::Melee;
    Ref<MonsterController> targetAttack{};
    float distanceAttack = 0;  ///< The square of its reach.
    float timeAttack = 0;      ///< Seconds between attacks.
    float curTimeAttack = 0;   ///< Seconds to the next one.
};

/// What one slot of the line-up has done in a fight, through all its revives.
struct TowerScore {
    int id = -1;  ///< Species; -1 for an empty slot.
    int level = 0;
    std::int64_t dealt = 0;
    std::int64_t taken = 0;
    std::int64_t healed = 0;
};

/// A floor's fight: everyone walks to the nearest opponent and attacks it, until one side has fallen.
class TowerBattleController : public TowerFight {
public:
    enum class StateGame { Start, Playing, Win, Lose, End };
    using Side = std::vector<MonsterBattleTower>;

    static void AddTo(BattleController& stage);
    static TowerBattleController& Current();

    float timeDelayStartBattle = 0.8f;
    float timeDelayShowUIEnd = 1.7f;
    float distanceAttackRange = 5.637f;  ///< Both are squares.
    float distanceAttackMelee = 0.9f;
    float speedMoveMonster = 1.5f;
    float speedRotateMonster = 540;
    float speedAnimMonster = 1;
    float mulSpeedMoveMonster = 1;
    float mulSpeedAttackMonster = 1.6f;
    int amountReviveMonster = 2;
    float healingBooster = 0.3f;  ///< Share of the full health.
    float damageBooster = 1.2f;
    Ref<TowerField> field;

    StateGame stateGame = StateGame::End;
    Side enemyMonsters, playerMonsters;                  ///< The living.
    std::vector<Ref<MonsterController>> monsterDetails;  ///< By slot, the fallen too.
    std::array<TowerScore, kTowerSlotCount> scores;
    int amountReviveMonsterCur = 0;  ///< Revives left, for all slots together.
    int indexMonsterReviveCur = 0;   ///< The slot chosen after a wipe-out.
    bool canReviveEndGame = false;
    float damageBonus = 1;

    void InitBattle();
    void StartBattle();
    void ShowLose(bool isDelay);
    void EndBattle() override;

    // Each asks for an ad, and runs `done` once it has been paid.
    void ReviveMonster(int index, Action done);
    void ReviveLose(Action done);
    void UseBoosterHealing(Action done);
    void UseBoosterDamage(Action done);

    /// Seconds between the attacks of a fighter of that speed.
    float GetTimeAttack(float speed) const;
    float DamageBonusOf(const MonsterController& attacker) const override;
    void SetDameTotal(const MonsterController& monster, float dame) override;
    void SetDameGetTotal(const MonsterController& monster, float dameGet) override;
    void SetHeathingTotal(const MonsterController& monster, float heath);
    /// Whether the player's side has at least as much health left as the enemy's.
    bool CheckWinLoseHeath() const;
    void OnEnemyPlaced(int index, int id, Vec3 position) override;

private:
    void Update() override;
    /// Fits the view to the screen and to the fighters, and places the labels over the fighters so that none covers
    /// another or a body.
    void LateUpdate() override;

    /// -1 for an enemy.
    int SlotOf(const MonsterController& monster) const;
    MonsterBattleTower Enlist(MonsterController& monster) const;
    void RemoveFallen(Side& side, Side& opponents);
    void Act(MonsterBattleTower& fighter);
    /// Where the other fighters close by push it, so that a crowd round one target spreads out, and where the
    /// arena's sides push it back in.
    Vec3 Crowding(const MonsterBattleTower& fighter) const;
    /// Draws a fighter that nears a side of the arena back towards the middle. The arena's sides are those of the
    /// fight's view on the screen it was laid out for, the same on every phone, so that the fight goes the same way.
    Vec3 AwayFromTheSides(Vec3 position) const;
    /// Steps a fighter whose model reaches past a side of the arena back in by as much, as the pull above is soft
    /// and a wide model that turns or is pushed may still cross it.
    void KeepInTheArena(Object& fighter) const;
    struct Framing {
        float fieldOfView = 0;  ///< Degrees.
        float tilt = 0;         ///< Degrees up.
    };
    /// Widens the fight's view on a narrow screen, so that its sides show the whole arena, and tilts it up by half of
    /// what it widened, so that the fighters stand in the middle of a tall screen rather than over a bare floor.
    static Framing FramingFor(float aspect);
    /// Frames the view for the screen; `aim` is its turn before that.
    static Framing FitTheArenaAcross(VirtualCamera& fight, Quat aim, const Camera& eye);
    /// The fight's view as the screen it was laid out for would show it.
    static View DesignView(const VirtualCamera& fight, Framing shown);
    /// Widens the view further while a fighter's model reaches near a side of the screen, and narrows it back
    /// slowly once none does: the camera keeps them all whole, and never the fighters themselves.
    void FollowTheFighters(VirtualCamera& fight, const Camera& eye);
    /// How much wider than it is the view must be for the fighter's model to keep clear of the screen's sides: 1 or
    /// less when it does.
    float WideningFor(const Camera& eye, const Object& fighter) const;
    /// Whether no blow has landed for so long that the fighters' steering aside is what keeps them apart. They then
    /// walk straight at their targets until the next blow, as straight chasers always close in.
    bool Stalled() const;
    void ShowHealth();
    void Ceasefire();
    /// Shows the labels over the fighters still standing, or hides them all, as the panels of a decided fight come.
    void ShowLabels(bool shown);
    void ShowWin();
    void ShowResult(bool won, float delaySeconds);
    void Respawn(int index);
    /// Stops the fight while the ad gate is open.
    void PauseForAd(const std::string& placement, const std::string& prize, Action grant);

    std::vector<Ref<BattleSpecialSkill>> battleSpecialSkills;
    FighterLabels labels_;
    std::optional<Quat> aim_;     ///< The fight camera's turn as the stage set it.
    float widened_ = 1;           ///< The tangent of the view's half height, against what fits the arena across.
    float sinceLastBlow_ = 0;     ///< Game seconds since a fighter of either side last struck.
    std::optional<View> design_;  ///< The view that the fighters' steering keeps them in.
    float totalHpPlayer = 0;
    float totalHpEnemy = 0;
};

}  // namespace wt
