/*
 * Drives the body's `Animator` through three kinds of request: bools that hold a mode, triggers
 * that fire once, and cross-fades or plays that name a state outright. The requests go through
 * `Body()`, which finds the animator on first use, while `UpdateMovement` also feeds the speed to
 * the mounts. In the other direction, clip events arrive in `OnAnimationEvent` and leave as dust
 * at the player's feet or as a call to `EventCallback`. Tower battles take their own path for hits
 * and special attacks.
 */
#include "game/world/movement/player_animator.h"

#include "engine/anim/animator.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/monsters/battle/state/battle_state.h"
#include "game/monsters/effects/effect_manager.h"

namespace wt {
namespace {

constexpr std::string_view kBattleIdle = "Battle Idle";
constexpr float kSpeedDampSeconds = 0.05f;
constexpr float kTowerSpecialSpeed = 12;

bool InTowerBattle() {
    // Without a manager or a running battle this is false, so hits and special attacks take the
    // ordinary path.
    const auto manager = GameplayManager::Instance();
    return manager && manager->battleState && manager->battleState->IsTower();
}

}  // namespace

void PlayerAnimator::Init(bool isPlayer) {
    IsPlayer = isPlayer;
    animator = Owner().TryGet<Animator>();
}

Animator& PlayerAnimator::Body() {
    // `Init` may find no animator, and a call may come before `Init`, so the lookup is repeated
    // here until it has one.
    if (!animator) animator = Owner().Get<Animator>();
    return *animator;
}

void PlayerAnimator::SetBool(std::string_view name, bool on) {
    Body().SetBool(name, on);
}

void PlayerAnimator::SetTrigger(std::string_view name) {
    Body().SetTrigger(name);
}

void PlayerAnimator::CrossFade(std::string_view state, float seconds) {
    Body().CrossFade(state, seconds);
}

void PlayerAnimator::UpdateMovement(float speed) {
    const auto feed = [&](Animator* target, std::string_view name) {
        // A mount that is absent or switched off is skipped, so riders and walkers share this one
        // call each frame.
        if (target && target->IsActive()) target->SetFloat(name, speed, kSpeedDampSeconds, Time::Delta());
    };
    feed(&Body(), "speed");
    feed(foxAnimator.Get(), "Fox Speed");
    feed(raindeerAnimator.Get(), "Raindeer Speed");
}

void PlayerAnimator::ChangeMovementInTower(float speed) {
    // No damping time is given, so the value does not ease in as it does in `UpdateMovement`.
    Body().SetFloat("speed", speed);
}

void PlayerAnimator::Mount(const Ref<Animator>& mount, std::string_view riderState, std::string_view mountState) {
    // Leaves before the rider's state is played: without the mount, only the mode's bool has
    // changed.
    if (!mount) return;
    mount->SetActive(true);
    Body().Play(riderState);
    mount->Play(mountState);
}

void PlayerAnimator::OnChristmas_RidingFoxMode(bool on) {
    SetBool("Christmas_RidingFoxMode", on);
    if (on) Mount(foxAnimator, "Christmas_RidingFox", "Fox");
}

void PlayerAnimator::OnChristmas_RidingRaindeerMode(bool on) {
    SetBool("Christmas_RidingRaindeerMode", on);
    if (on) Mount(raindeerAnimator, "Christmas_RidingRaindeer", "Reindeer");
}

void PlayerAnimator::OnRideDragonMode(bool on) {
    SetBool("RideDragonMode", on);
    if (on) Mount(dragonAnimator, "Riding Dragon", "Take 002");
}

void PlayerAnimator::OnBattleMode(bool on) {
    CrossFade(on ? kBattleIdle : "movement");
    mode = on ? Mode::Battle : Mode::Movement;
}

void PlayerAnimator::OnBattleIdle() {
    CrossFade(kBattleIdle);
    // Undoes the fast playback of a tower special attack, if that is still on.
    Body().speed = 1;
}

void PlayerAnimator::OnHit() {
    if (!InTowerBattle()) CrossFade("Battle Hit");
}

void PlayerAnimator::OnBattleSpecialAttack() {
    // Outside a tower the trigger leaves the choice of state to the animator, and the playback
    // speed stays as it was.
    if (!InTowerBattle()) return SetTrigger("Special_Atk");
    CrossFade("Battle Special Atk 2");
    StartRoutine(IESpeedUpSpecialAttack());
}

Routine PlayerAnimator::IESpeedUpSpecialAttack() {
    // Twelve times the normal rate: a clip of 1.2 seconds passes in 0.1.
    Body().speed = kTowerSpecialSpeed;
    // While the attack fades in, the idle state that it leaves is still the current one.
    co_await Until([this] { return Body().IsInTransition() ? Body().NextState() == kBattleIdle : CanMove(); });
    Body().speed = 1;
}

bool PlayerAnimator::CanMove() {
    return Body().IsInState(kBattleIdle);
}

void PlayerAnimator::OnAnimationEvent(std::string_view name, int /*value*/) {
    const auto raise = [this](AnimationEventType type) {
        // Calls a copy, so that a handler may replace or clear `EventCallback` while it runs.
        if (const auto callback = EventCallback) callback(type);
    };
    if (name == "RightStep" || name == "LeftStep") {
        if (IsPlayer && EffectManager::Instance()) EffectManager::Instance()->SpawnStepEffect(Owner().Position());
    } else if (name == "NormalAttackEvent") {
        raise(AnimationEventType::NormalAttack);
    } else if (name == "SpecialAttack") {
        raise(AnimationEventType::SpecialAttack);
    } else if (name == "DoneNormalAttackEvent") {
        raise(AnimationEventType::DoneNormalAttack);
    }
}

}  // namespace wt
