/*
 * Carries a special attack from charge to clean-up. ShowFx stores the target and starts the
 * charge, and FireFx stores the attacker and lets go. Then IEHits, or the missile's flight and
 * Explode, deals the damage and calls Hide. The order matters, since each step uses what the
 * earlier ones stored.
 */
#include "game/monsters/effects/special_skills.h"

#include "engine/render/particles/particle_system.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/core/time/timer.h"
#include "game/monsters/battle/arena/battle_controller.h"
#include "game/monsters/battle/state/battle_state.h"
#include "game/monsters/battle/state/tower_fight.h"
#include "game/monsters/body/monster_controller.h"
#include "game/monsters/effects/effect_manager.h"
#include "game/monsters/effects/skill_light_effect.h"

namespace wt {

namespace {

constexpr float kAfterglowSeconds = 1;
constexpr float kTowerMissileScale = 0.7f;

bool IsTower() {
    return BattleState::Current().IsTower();
}

}  // namespace

void BattleSpecialSkill::ShowFx(Vec3 position, MonsterController& victim, float /*scale*/) {
    target = victim;
    Owner().SetPosition(position);
    powerUpFx->Play();
    // Hide makes the same test, so the light is restored only in fights where it was dimmed.
    if (IsTower()) return;
    EffectManager::Instance()->PlaySound(powerUpSound);
    GameplayManager::Instance()->skillLightEffect->StartLightEffect();
}

void BattleSpecialSkill::FireFx(MonsterController& atker) {
    attacker = atker;
    // The cleave's effects are laid out along local forward, so the root has to face the way the
    // attacker does.
    Owner().SetRotation(LookRotation(atker.Owner().Forward()));
    powerUpFx->Stop();
    powerUpFx->Clear();
}

void BattleSpecialSkill::Hide(float delay) {
    Timer::Schedule(this, delay, [this] {
        if (!IsTower()) {
            GameplayManager::Instance()->skillLightEffect->EndLightEffect();
            attacker->ResetTurn();
        }
        // Last, because the object may be reused once it is back in the pool.
        Pool::Despawn(this);
    });
}

float BattleVolleySkill::ShareOfAttack() const {
    return attacker->GetAttack() / static_cast<float>(damageCount);
}

// Stops 0.05 s before the next hit, so that shakes don't run together: a gap of 0.32 gives 0.27.
BattleVolleySkill::Shake BattleVolleySkill::Rumble() const {
    return {2.5f, timeDamage - 0.05f};
}

// The battle's bonus is read afresh at each hit. With waits of 0.45 and 0.32, three hits fall at
// 0.45, 0.77 and 1.09 s, and the spray stops at 1.41; a death ends it at once.
Routine BattleVolleySkill::IEHits(float damage, Shake shake) {
    BattleState& battle = BattleState::Current();
    sprayFx->Play();
    EffectManager::Instance()->PlaySound(spraySound);
    co_await Seconds(timeDamageDelay);
    for (int hit = 0; hit < damageCount; ++hit) {
        battle.ShakeCamera(shake.strength, shake.seconds);
        attacker->Strike(*target, damage * battle.damageBonus);
        if (!target->stillAlive) break;
        co_await Seconds(timeDamage);
    }
    sprayFx->Stop();
    Hide(kAfterglowSeconds);
}

void BattleCleaveSkill::ShowFx(Vec3 position, MonsterController& victim, float scale) {
    BattleVolleySkill::ShowFx({position.x, victim.Owner().Position().y, position.z}, victim, scale);
}

void BattleCleaveSkill::FireFx(MonsterController& atker) {
    BattleVolleySkill::FireFx(atker);
    // An attack of 100 makes hits of 33 before the bonus, where the rain's rounding gives 33.3.
    StartRoutine(IEHits(RoundWhole(ShareOfAttack()), {10, 0.25f}));
}

void BattleSpraySkill::FireFx(MonsterController& atker) {
    BattleVolleySkill::FireFx(atker);
    // Has to follow the base call, which sets the rotation to the attacker's forward.
    Owner().LookAt(target->hitPoint->Position());
    StartRoutine(IEHits(RoundWhole(ShareOfAttack()), Rumble()));
}

void BattleRainSkill::FireFx(MonsterController& atker) {
    BattleVolleySkill::FireFx(atker);
    Owner().SetPosition(target->Owner().Position());
    StartRoutine(IEHits(RoundTenth(ShareOfAttack()), Rumble()));
}

void BattleMissilesSkill::ShowFx(Vec3 position, MonsterController& victim, float scale) {
    BattleSpecialSkill::ShowFx(position, victim, scale);
    Owner().SetLocalScale(IsTower() ? kTowerMissileScale * scale : scale);
    idleFx->Play();
}

void BattleMissilesSkill::FireFx(MonsterController& atker) {
    BattleSpecialSkill::FireFx(atker);
    EffectManager::Instance()->PlaySound(shotSound);
    // Read once at release, so the shot does not follow a target that moves.
    const Vec3 aim = target->hitPoint->Position();
    const float seconds = glm::distance(Owner().Position(), target->Owner().Position()) / speed;
    Tweens::Move(this, Vec3(aim.x, atker.firePoint->Position().y, aim.z), seconds)
        .Ease(Ease::Linear)
        .OnComplete([this] { Explode(); });
}

void BattleMissilesSkill::Explode() {
    EffectManager::Instance()->PlaySound(explosionSound);
    idleFx->Stop();
    idleFx->Clear();
    explosionFx->Play();

    BattleState& battle = BattleState::Current();
    if (!battle.IsTower()) {
        battle.ShakeCamera(20, 0.3f);
        attacker->Strike(*target, RoundWhole(attacker->GetAttack() * battle.damageBonus));
    } else if (target->stillAlive) {
        // A target that died during the flight is not struck and adds nothing to the total, but
        // the shot still goes on to Hide.
        TowerFight& tower = *battle.battleController->towerBattleController;
        const float damage =
            RoundWhole(tower.DamageBonusOf(*attacker) * attacker->GetAttack() * tower.mulAttackMonster);
        tower.SetDameTotal(*attacker, attacker->Strike(*target, damage));
    }
    Hide(kAfterglowSeconds);
}

}  // namespace wt
