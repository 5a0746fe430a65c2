// A fighting monster's attacks, and what it does when it is hit.

#include <algorithm>

#include "engine/render/drawables/mesh_renderer.h"
#include "game/core/data/data_manager.h"
#include "game/monsters/battle/arena/battle_controller.h"
#include "game/monsters/battle/state/battle_events.h"
#include "game/monsters/battle/state/battle_state.h"
#include "game/monsters/battle/state/tower_fight.h"
#include "game/monsters/body/monster_canvas.h"
#include "game/monsters/body/monster_controller.h"
#include "game/monsters/effects/effect_manager.h"
#include "game/monsters/effects/effect_templates.h"
#include "game/monsters/effects/special_skills.h"

namespace wt {

namespace {

constexpr float kDashSeconds = 0.3f;
constexpr float kReturnSeconds = 0.2f;
// Compared for equality in RemarkOnElements, so it must match exactly the factor that the counter
// table gives for a weak attack.
constexpr float kWeakFactor = 0.5f;
// A hit lightens the target without washing it out, so that its colours still show under the burst.
constexpr Color kFlash{1.45f, 1.45f, 1.45f, 1};
// An odd count, so that a visible skin ends hidden and does not flash up again before the monster
// vanishes.
constexpr int kBlinks = 7;
constexpr float kBlinkSeconds = 0.075f;

BattleState& Battle() {
    return BattleState::Current();
}

TowerFight& Tower() {
    return *Battle().battleController->towerBattleController;
}

EffectManager& Effects() {
    return *EffectManager::Instance();
}

bool IsSuperCrit() {
    return Battle().damageBonus == DamageBonus::kSuperCrit;
}

/// Moves a model off its feet and back, leaving the body where it stands.
void Nudge(Object& model, Vec3 offset, float seconds) {
    // Ends a nudge that is still running, or two tweens would pull at the same model. Of the given
    // time, half goes out and half back: 0.24 seconds make 0.12 each way.
    Tweens::Kill(model, true);
    Tweens::MoveLocal(model, offset, seconds / 2).Ease(Ease::OutCubic).Loops(2, LoopType::Yoyo);
}

}  // namespace

// Asks about the next draw, while GetDodge takes it. It also leaves out the super crit, which
// cannot be dodged.
bool MonsterController::CheckDodge() const {
    return !Battle().OpponentCanDodgeAndCrit(*this) && dodge_.NextIsLucky();
}

bool MonsterController::GetDodge() {
    // The order matters: the draw is counted only when a dodge is allowed, so a super crit does
    // not use one up.
    return !IsSuperCrit() && !Battle().OpponentCanDodgeAndCrit(*this) && dodge_.Count();
}

// A super crit holds even for an enemy that goes easy. The skill3 flag guarantees one crit and is
// spent by it, without counting a draw; an enemy going easy returns before that and keeps its
// flag.
bool MonsterController::GetCrit() {
    if (IsSuperCrit()) return true;
    if (Battle().OpponentCanDodgeAndCrit(*this)) return false;
    return std::exchange(skill3, false) || crit_.Count();
}

// Only starts the attack: the monster dashes to attackDistance in front of its target and swings.
// The damage is dealt later, when the animation's event reaches LandBlow, so mtarget must be kept
// until then.
void MonsterController::NormalAttack(IBattle& target) {
    HideMonsterCanvas();
    mtarget = dynamic_cast<MonsterController&>(target);
    const Object& other = mtarget->Owner();
    Owner().LookAt(other.Position());
    Effects().PlaySound("whoosh");
    Effects().SpawnStepEffect(Owner().Position());
    Tweens::Move(this, other.Position() + other.Forward() * attackDistance, kDashSeconds)
        .Ease(Ease::Linear)
        .OnComplete([this] { playerAnimator->OnBattleNormalAttack(); });
}

void MonsterController::SpecialAttack(IBattle& target) {
    HideMonsterCanvas();
    Charge(specialSkillPrefab, dynamic_cast<MonsterController&>(target));
}

void MonsterController::MeleeAttackTower(MonsterController& target) {
    mtarget = target;
    playerAnimator->OnBattleNormalAttack();
}

BattleSpecialSkill& MonsterController::RangedAttackTower(MonsterController& target) {
    return Charge(specialSkillTowerPrefab, target);
}

// The effect waits in specialSkill until the animation's event fires it.
BattleSpecialSkill& MonsterController::Charge(const Template<BattleSpecialSkill>& effect, MonsterController& target) {
    mtarget = target;
    playerAnimator->OnBattleSpecialAttack();
    specialSkill = Pool::Spawn(effect, Effects());
    specialSkill->ShowFx(firePoint->Position(), target, 1);
    return *specialSkill;
}

void MonsterController::AnimationEventFunc(PlayerAnimator::AnimationEventType event) {
    using Event = PlayerAnimator::AnimationEventType;
    if (event == Event::NormalAttack) {
        LandBlow();
    } else if (event == Event::SpecialAttack) {
        // Taking the effect out of the field keeps a repeated event from firing it twice. It comes
        // from a pool and may have been switched off meanwhile, hence the check for activity.
        const Ref<BattleSpecialSkill> charged = std::exchange(specialSkill, nullptr);
        if (charged && charged->IsActive()) charged->FireFx(*this);
    } else if (!Battle().IsTower()) {
        ResetTurn();
    }
}

// With an attack of 20, a bonus of 1.5 makes a blow of 30. In the tower the bonus is not used: a
// booster of 1.5 and a mulAttackMonster of 2 make 60.
void MonsterController::LandBlow() {
    if (!Battle().IsTower()) {
        Battle().ShakeCamera(10, 0.3f);
        Strike(*mtarget, GetAttack() * Battle().damageBonus);
    } else if (mtarget->stillAlive) {
        const float damage = Tower().DamageBonusOf(*this) * (GetAttack() * Tower().mulAttackMonster);
        Tower().SetDameTotal(*this, Strike(*mtarget, damage));
    }
}

float MonsterController::Strike(MonsterController& target, float damage) {
    // The crit is drawn before the target decides on its dodge, so a dodged blow uses up a draw
    // too. A dodge returns 0 and shows no impact.
    const float dealt = target.GetDamage(damage, DataManager::GetCouterValue(type, target.type), GetCrit());
    if (dealt > 0) Effects().SpawnEffect(GetImpactEffect(type), target.hitPoint->Position());
    return dealt;
}

void MonsterController::ResetTurn() {
    if (!Battle().endBattle) Battle().SetCharacterToOriginState();
    // The home point is that of the side to move, so it has to be looked up before the turn is
    // switched.
    const Object& home = Battle().GetCurrentCharacterPoint();
    Owner().SetRotation(home.Rotation());
    Tweens::Move(this, home.Position(), kReturnSeconds).Ease(Ease::Linear).OnComplete([this] {
        // Checked again here because catching may have begun while the monster was on its way
        // home.
        if (Battle().endBattle) return;
        ShowMonsterCanvas();
        // A beaten opponent passes the turn itself, once it has vanished.
        const Ref<MonsterController> opponent = Battle().GetOpponent(*this);
        if (opponent && opponent->stillAlive) Battle().SwitchTurn();
    });
}

// Returns the full strength of the hit, not the health it cost: a hit of 12 on 8 health returns 12
// and adds 12 to lastDamage, while the label shows 8.
float MonsterController::GetDamage(float damage, float couterValue, bool isCrit) {
    if (GetDodge()) {
        ShowDodge();
        SetLastDamage(0);
        return 0;
    }
    const bool inTower = Battle().IsTower();
    if (!inTower) RemarkOnElements(couterValue);
    const float amount = HitAmount(damage, couterValue, isCrit);
    const float lost = LoseHealth(amount);
    SetLastDamage(amount);
    // A monster that is already beaten must not die a second time, which would start another death
    // routine and pass the turn again.
    if (!stillAlive) return amount;

    playerAnimator->OnHit();
    Nudge(*playerAnimator->animRoot, -kForward * (isCrit ? 0.22f : 0.1f), 0.24f);
    Effects().PlayHitSound();
    if (isCrit) {
        Effects().SpawnPowEffect(hitPoint->Position());
        Effects().PlaySound("hit_crit");
        Toast(fmt::format("<color=red>Crit</color> -{}", lost));
        if (!inTower) BattleState::Bark("CritDescription", {Battle().GetOpponent(*this)->GetMonsterNameColor()});
    } else {
        Effects().SpawnHitEffect(hitPoint->Position());
        Toast(fmt::format("-{}", lost));
    }
    if (chealth > 0) return amount;

    // Cleared before the death is played: the attacker's ResetTurn reads it on coming home and
    // leaves passing the turn to IEDie.
    stillAlive = false;
    // The last wild monster does not die: it stays in its slot, stunned, to be caught.
    if (IsLastWildMonster()) {
        OtherDataRuntime& other = DataManager::InstanceOtherDataRuntime();
        if (other.Monsters_1_start) BattleEvents::Once(other.Monsters_1_finish, "Monsters_1_finish");
        Surrender();
    } else {
        playerAnimator->OnDie();
        isBattleTower = false;
        StartRoutine(inTower ? IEDieInTower() : IEDie());
    }
    return amount;
}

// Damage that cannot be dodged or crit and ignores the elements. Returns true if it beat the
// monster. It does not pass the turn, so the caller has to move the battle on.
bool MonsterController::GetDamage(float damage, bool reset) {
    const float lost = LoseHealth(RoundWhole(damage));
    if (!stillAlive) return false;
    Toast(fmt::format("-{}", lost));
    if (chealth > 0) return false;

    stillAlive = false;
    if (IsLastWildMonster()) {
        Surrender();
    } else {
        // With reset the fallen monster is the one whose turn it is, otherwise it is the target;
        // the wrong choice would empty the slot of the survivor.
        reset ? Battle().ResetCharacter2() : Battle().ResetCharacter();
        Vanish();
    }
    return true;
}

void MonsterController::ShowDodge() {
    if (!Battle().IsTower()) BattleState::Bark("DodgeDescription", {GetMonsterNameColor()});
    Toast("Miss");
    Effects().PlaySound("dodge");
    Nudge(*playerAnimator->animRoot, {0.4f, 0.15f, -0.1f}, 0.3f);
}

void MonsterController::RemarkOnElements(float couterValue) {
    const bool weak = couterValue == kWeakFactor;
    // Only a factor of exactly 0.5 or one above 1 is worth a remark; a neutral 1 is passed over.
    if (!weak && couterValue <= 1) return;
    const MonsterController& attacker = *Battle().GetOpponent(*this);
    // The pair is ordered, so each direction gets its own remark, once in a battle. The tip for a
    // defeat is stored below this check, thus also only the first time.
    if (std::exchange(Battle().cachedMessage[attacker.type][type], true)) return;
    const std::string types[] = {attacker.GetMonsterTypeColor(), GetMonsterTypeColor()};
    if (weak) {
        BattleState::Bark("Counter2Description", {attacker.GetMonsterNameColor(), types[0], types[1]});
    } else {
        // Only the player's own monster is cheered on.
        const bool foe = Battle().isOpponent(attacker);
        if (foe) Battle().foeEdge = {attacker.type, type};
        BattleState::Bark(foe ? "Counter1FoeDescription" : "Counter1Description",
                          {attacker.GetOwnedNameColor(), types[0], types[1]});
    }
}

float MonsterController::LoseHealth(float amount) {
    // Caps the loss at what is left, so health cannot go below zero: 12 on 8 costs 8.
    const float lost = std::min(amount, chealth);
    // Rounding to tenths keeps small float errors from leaving a sliver of health, which the tests
    // against 0 would take for life.
    chealth = RoundTenth(chealth - lost);
    if (Battle().IsTower()) Tower().SetDameGetTotal(*this, lost);
    monsterCanvas->SetHealthValue(chealth, healthStat, false);
    if (stillAlive && !flash_.IsRunning()) flash_ = StartRoutine(IEFlash());
    return lost;
}

void MonsterController::SetLastDamage(float damage) {
    // A negative value stands for no hit yet and is treated as 0: from -1, hits of 12 and 5 give
    // 12 and then 17.
    lastDamage = std::max(lastDamage, 0.0f) + damage;
}

bool MonsterController::IsLastWildMonster() const {
    return Battle().mode == BattleMode::Monster && Battle().isOpponent(*this) &&
           !Battle().battleController->EnemyHasCritling();
}

void MonsterController::Surrender() {
    Battle().CatchMode();
    HideMonsterCanvas();
    SpawnSkillFx(Status::Stun);
}

// The monster goes back to a pool and will be used again, so its collider and battle state are put
// right before it is despawned.
void MonsterController::Vanish() {
    const Vec3 model = playerAnimator->animRoot->Position();
    // The effect appears under the model, which a nudge may have moved off the body, but at the
    // height of the body.
    Effects().SpawnDeathEffect({model.x, Owner().Position().y, model.z});
    Effects().PlaySound("faint");
    SetCapsuleEnabled(true);
    EndBattle();
    Pool::Despawn(this);
}

// Three flashes of 0.15, 0.1 and 0.1 seconds with pauses of 0.05 take half a second; LoseHealth
// starts no second run during that time.
Routine MonsterController::IEFlash() {
    constexpr float kLitSeconds[] = {0.15f, 0.1f, 0.1f};
    for (const float seconds : kLitSeconds) {
        skin->tint = kFlash;
        co_await Seconds(seconds);
        ResetMaterialColor();
        co_await Seconds(0.05f);
    }
}

Routine MonsterController::IEBlink() {
    for (int i = 0; i < kBlinks; ++i) {
        skin->SetEnabled(!skin->IsEnabled());
        co_await Seconds(kBlinkSeconds);
    }
}

Routine MonsterController::IEDieInTower() {
    // The fight no longer makes room for its label, which would lie on those of the fighters still standing.
    HideMonsterCanvas();
    co_await Seconds(0.32f);
    co_await IEBlink();
    Vanish();
}

Routine MonsterController::IEDie() {
    co_await Seconds(0.5f);
    HideMonsterCanvas();
    co_await Seconds(1);
    co_await IEBlink();
    // The slot must be emptied while the attacker still has the turn, since ResetCharacter clears
    // the target. SwitchTurn then makes the side that lost its monster the one to move, and
    // TryNextTurn finds the empty slot.
    Battle().ResetCharacter();
    Vanish();
    if (!Battle().endBattle) Battle().SwitchTurn();
}

}  // namespace wt
