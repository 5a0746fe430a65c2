/*
 * Gives game code one named call for each thing a body can do, and hides the animator's state and
 * parameter names behind them. Modes switched by a bool last until the same call comes with false,
 * while fades and triggers start something once and leave its end to the animator or to a later
 * call. A mount's animator has to be assigned before its riding mode is switched on, or the mount
 * does not appear.
 */
#pragma once

#include <functional>
#include <string_view>

#include "engine/engine.h"

namespace wt {

class Animator;

/// Turns what a person or a monster does into states of the `Animator` beside it, and clip events into calls.
class PlayerAnimator : public Component {
public:
    enum class Mode { Battle, Movement };
    enum class AnimationEventType { NormalAttack, SpecialAttack, DoneNormalAttack };

    // Written by `OnBattleMode`; the other calls here leave it alone, including those that fade to
    // battle states.
    Mode mode = Mode::Movement;
    // Holds one listener: a new one replaces the last. Empty, the attack events are dropped.
    std::function<void(AnimationEventType)> EventCallback;
    Ref<Animator> dragonAnimator, foxAnimator, raindeerAnimator;  ///< Optional.
    // Filled by `Init`, or by the first call that needs it.
    Ref<Animator> animator;
    bool IsPlayer = false;  ///< Only the player kicks up dust.
    // `BuildWalker` sets it to the model's object, the one that carries this component.
    Ref<Object> animRoot;

    void Init(bool isPlayer);

    /// 0 stands, 1 walks, and more is faster.
    void UpdateMovement(float speed);
    void ChangeMovementInTower(float speed);

    void OnScooterMode(bool on) { SetBool("ScooterMode", on); }
    void OnBicycleMode(bool on) { SetBool("BicycleMode", on); }
    void OnRunMode(bool on) { SetBool("RunMode", on); }
    void OnFishingMode(bool on) { SetBool("FishingMode", on); }
    void OnStartFishing(bool on) { SetBool("StartFishing", on); }
    void OnDigging(bool on) { SetBool("StartDiggingMode", on); }
    void OnClimbLadder(bool on) { SetBool("ClimbingLadder", on); }
    void UsingGrapplingRope(bool on) { SetBool("UsingGrappling", on); }
    void OnChristmas_RidingFoxMode(bool on);
    void OnChristmas_RidingRaindeerMode(bool on);
    void OnRideDragonMode(bool on);
    // Fades straight to a state with no bool behind it, so switching it off names "movement" as
    // the state to return to.
    void OnSurfingMode(bool on) { CrossFade(on ? "Swim" : "movement"); }
    void OnTalkingMode(bool on) { CrossFade(on ? "Talk" : "movement", kSlowFade); }
    void OnFishingPull() { CrossFade("Fishing Pull"); }

    void OnBattleMode(bool on);
    void OnBattleRunning() { CrossFade("Battle Run"); }
    void OnBattleIdle();
    void OnBattleThrowing() { CrossFade("Battle Throwing", kSlowFade); }
    void OnBattleWin() { CrossFade("Battle Win"); }
    void OnBattleLose() { CrossFade("Battle Lose"); }
    void OnBattleCheering() { CrossFade("Battle Cheering"); }
    void OnEvolution() { CrossFade("Evolute"); }
    void OnDie() { CrossFade("Battle Die"); }
    void OnHit();
    void OnBattleNormalAttack() { SetTrigger("Normal_Atk"); }
    void OnBattleSpecialAttack();
    /// True while it waits in a battle.
    bool CanMove();

    void ThrowOnAirAnim() { SetTrigger("Throw"); }
    void OnAirAnim() { SetTrigger("OnAir"); }
    void FallingAnim() { SetTrigger("Falling"); }

private:
    static constexpr float kQuickFade = 0.05f;  // Seconds.
    static constexpr float kSlowFade = 0.2f;

    void OnAnimationEvent(std::string_view name, int value) override;

    Animator& Body();
    void SetBool(std::string_view name, bool on);
    void SetTrigger(std::string_view name);
    // The quick fade suits sudden moves; talking and throwing ask for the slow one.
    void CrossFade(std::string_view state, float seconds = kQuickFade);
    void Mount(const Ref<Animator>& mount, std::string_view riderState, std::string_view mountState);
    Routine IESpeedUpSpecialAttack();
};

}  // namespace wt
