#pragma once

#include "engine/audio/audio_clip.h"
#include "game/monsters/rules/battle_rules.h"
#include "game/ui/preview/view.h"
#include "game/world/movement/base_controller.h"
#include "game/world/movement/capabilities.h"
#include "game/world/movement/player_animator.h"
#include "game/world/speech/warning.h"

namespace wt {

class BattleSpecialSkill;
class MeshRenderer;
class MonsterCanvas;

/// A monster's body, in any of its roles: the player's follower, a wild monster, a model on show, or a fighter.
class MonsterController : public BaseController, public IFollow, public IBattle, public IView {
public:
    /// Of the capsule that every monster walks in, narrow enough for any gap that a person walks through.
    static constexpr float kCapsuleRadius = 0.2f;
    /// The widest capsule that a follower walks in.
    static constexpr float kWidestFollowerRadius = 0.45f;

    // Set by its template.
    float attackDistance = 0.7f;  ///< How far in front of its target a normal attack stops.
    float fightScale = 1;         ///< A small monster is drawn larger in a turn battle, so that it fills the view.
    float bodyRadius = 0.3f;      ///< Half its breadth along the ground, in units, as it walks the world.
    Ref<Object> blobShadow;
    Ref<Object> hitPoint;   ///< Where blows land on it.
    Ref<Object> firePoint;  ///< Where its special attacks start.
    Ref<MeshRenderer> skin;
    Template<BattleSpecialSkill> specialSkillPrefab;
    Template<BattleSpecialSkill> specialSkillTowerPrefab;
    AudioClip voiceSfx;
    Ref<MonsterCanvas> monsterCanvas;
    Ref<Warning> warningSign;
    Ref<DelayWarning> delayWarning;
    CharacterSign characterSign = CharacterSign::Dangerous;

    // Set by `LoadData`.
    std::string MonsterName;
    int level = 0;
    int type = 0;  ///< Its `Element`.
    std::uint8_t rarity = 0;
    float attackStat = 0;
    float healthStat = 0;
    float speedStat = 0;
    float critStat = 0;
    int skillID_1 = 0;
    int skillID_2 = 0;

    // How its battle stands.
    float chealth = 0;
    bool stillAlive = false;
    bool canUseSkill_1 = false;
    bool canUseSkill_2 = false;
    bool skill0 = false;  ///< Stunned: it misses this turn.
    bool skill3 = false;  ///< Its next hit will crit.
    bool skill8 = false;  ///< It may not use a skill this turn.
    float attackBonus = 1;
    float speedBonus = 1;
    float lastDamage = -1;  ///< Taken since its last status check; -1 when it has not been attacked.
    Ref<MonsterController> mtarget;
    Ref<BattleSpecialSkill> specialSkill;  ///< Charging, until the attack's animation lets it go.

    // In the world

    void StartFollow() override;
    /// A follower walks in a capsule as broad as its body, up to `kWidestFollowerRadius`, so that it keeps that clear
    /// of posts and fences; otherwise it walks in the narrow one.
    void FitCapsuleToBody(bool fit);
    void UpdateInput(Vec3 direction) override { SetInputDirection(direction); }
    void SetInstantPosition(Vec3 position) override { SetPosition(position); }
    /// Jumps, at double speed for half a second.
    void DoJumpBooster(float height) override;
    void SetBonusSpeed(float bonusSpeed) override { BaseController::SetBonusSpeed(bonusSpeed); }
    void ShowWarningSign() { warningSign->SetActive(true); }
    void HideWarningSign() { warningSign->SetActive(false); }
    void ShowDelayWarning(Action callBack) { delayWarning->StartWarning(std::move(callBack)); }
    void HideDelayWarning() { delayWarning->StopWarning(); }
    void PlayVoiceSfx() const;

    // On show

    void SetView(Vec3 position) override;
    void EndView() override { SetCapsuleEnabled(true); }
    void StartViewAction() override { playerAnimator->OnEvolution(); }

    // In battle

    /// The species and the level. Its attack varies a little from one load to the next.
    void LoadData(std::array<int, 2> records) override;
    /// `indexHp` fixes the colour of its health bar; below 0 the colour follows its health.
    void StartBattle(Vec3 position, Quat rotation, float indexHp) override;
    void EndBattle() override;
    /// Clears the hit flash: the pool may hand out a body that was struck mid-flash.
    void ResetMaterialColor();
    void ShowMonsterCanvas();
    void HideMonsterCanvas();
    float GetSpeed() const { return RoundWhole(speedStat * speedBonus); }
    float GetAttack() const { return RoundWhole(attackStat * attackBonus); }
    std::string GetMonsterNameColor() const;
    /// The coloured name with whose it is: "The wild ..." or the trainer's, for the opponent's monster.
    std::string GetOwnedNameColor() const;
    std::string GetMonsterTypeColor() const;
    /// An element's name as the battle's lines colour it.
    static std::string TypeColor(int element);

    void SetDodge(float dodgeRate) { dodge_.Restart(dodgeRate); }
    void SetCrit();
    /// Whether it will dodge the next hit. Unlike the next two, this does not count as one.
    bool CheckDodge() const;
    bool GetDodge();
    bool GetCrit();

    void NormalAttack(IBattle& target) override;
    void SpecialAttack(IBattle& target) override;
    void MeleeAttackTower(MonsterController& target);
    BattleSpecialSkill& RangedAttackTower(MonsterController& target);
    /// Deals one hit, with its element and its luck, and returns the damage done.
    float Strike(MonsterController& target, float damage);
    /// Takes a hit, and returns its damage: 0 when dodged, and not capped by the health that was left.
    float GetDamage(float damage, float couterValue, bool isCrit) override;
    /// Takes the damage of a status, and tells whether that beat it. `reset` says that it is this monster's own turn.
    bool GetDamage(float damage, bool reset);
    /// Goes back to its stand point, and passes the turn.
    void ResetTurn() override;

    void UseSkill(bool isPlayer, MonsterController& target, bool useSkill_1, bool forceUseSkill);
    /// False under a ban, which asking uses up.
    bool CanUseSkill() { return !std::exchange(skill8, false); }
    /// Lets its statuses act, as its turn begins. Exactly one of the two is called, unless it leaves the battle first.
    void CheckBeforeAttackSkill(std::function<void(bool died)> done, Action opponentDeath);
    void Healing(float amount);
    void SpawnSkillFx(int id);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void InitMonsterCanvas();
    void OnQualityChange();
    void Toast(std::string text) const;

    void AnimationEventFunc(PlayerAnimator::AnimationEventType event);
    void LandBlow();
    BattleSpecialSkill& Charge(const Template<BattleSpecialSkill>& effect, MonsterController& target);
    void ShowDodge();
    void RemarkOnElements(float couterValue);
    /// Returns the health that it had left to lose.
    float LoseHealth(float amount);
    void SetLastDamage(float damage);
    bool IsLastWildMonster() const;
    void Surrender();
    void Vanish();
    Routine IEFlash();
    Routine IEBlink();
    Routine IEDieInTower();
    Routine IEDie();

    bool Consume(int status);
    void Announce(int status);
    Routine IECheckStatuses(std::function<void(bool)> done, Action opponentDeath);
    Routine IEShowStatus(int status);
    Routine IESufferOverTime();
    Routine IEHealOverTime();
    Routine IEReflect(Ref<MonsterController> opponent);
    Routine IEBeDrained(Ref<MonsterController> opponent);

    ChanceWindow dodge_;
    ChanceWindow crit_;
    RoutineHandle flash_;
};

}  // namespace wt
