/*
 * Runs the player's skills as routines, with a hook before, during and after the use. The
 * grappling skill decides at the start, by one raycast along the arrow, whether a pole is caught,
 * and keeps the answer in the rope's hook. The turn, hop and throw that follow are the same either
 * way; only then does it fly to the pole or drop back. The arrow is off during all this and
 * returns at the end if the player is still jumping.
 */
#include "game/world/grappling/player_skill.h"

#include "engine/physics/physics.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/pictures/shapes.h"
#include "engine/ui/controls/button.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/world/grappling/grappling_rope.h"
#include "game/world/movement/player_animator.h"
#include "game/world/player/arrows.h"
#include "game/world/player/player_controller.h"

namespace wt {
namespace {

const Vec3 kRopeHand{0.125f, 0.5f, 0.05f};
constexpr float kHopHeight = 0.4f;

// Seconds.
constexpr float kTurnTime = 0.25f;
// Longer than kTurnTime, so the player has finished turning before the hop.
constexpr float kAimTime = 0.35f;
constexpr float kHopTime = 0.4f;
// Counted from the start of the hop and longer than kHopTime, which leaves the throwing animation
// 0.15 seconds before the rope appears.
constexpr float kWindUpTime = 0.55f;
constexpr float kHangTime = 0.25f;
constexpr float kPullBackTime = 0.5f;
constexpr float kRestTime = 0.5f;
constexpr float kPuffTime = 0.5f;

void Puff(Vec3 position) {
    static const Template<> smoke("Puff", [](Object& root) {
        root.Add<ParticleSystem>(ParticleSettings{.sprite = Shapes::Puff(),
                                                  .burst = 8,
                                                  .shape = EmitterShape::Ring,
                                                  .radius = 0.12f,
                                                  .offset = kUp * 0.1f,
                                                  .lifetime = 0.45f,
                                                  .speed = {1, 1.5f},
                                                  .size = {0.22f, 0.34f},
                                                  .rotation = {0, 360},
                                                  .drag = 4});
    });
    // The puffs live for 0.45 seconds, so they are gone when the object returns to the pool after
    // 0.5.
    Pool::Despawn(Pool::Spawn(smoke, position), kPuffTime);
}

GrapplingRope& RopeOf(PlayerController& player) {
    // Each player keeps one rope for all throws. It is switched off between them, so the search
    // has to cover inactive children too, or every throw would build another.
    if (auto* rope = player.Owner().FindInChildren<GrapplingRope>(Search::All)) return *rope;
    GrapplingRope& rope = GrapplingRope::Prefab().Build(player);
    rope.Owner().SetLocalPosition(kRopeHand);
    return rope;
}

Tween Rise(PlayerController& player, float height) {
    // Relative to where the player is at the call; a negative height brings them down again, as
    // after a miss.
    return Tweens::Move(player, player.Owner().Position() + kUp * height, kHopTime);
}

void LetGo(PlayerController& player) {
    player.playerAnimator->FallingAnim();
    player.playerAnimator->UsingGrapplingRope(false);
}

Routine IEMiss(PlayerController& player, GrapplingRope& rope, Vec3 reached) {
    co_await Seconds(kHangTime);
    LetGo(player);
    // Not awaited: the rope reels in while the player sinks. It is hidden after 0.25 seconds,
    // before the drop of 0.4 seconds ends.
    rope.PullBack(reached, kPullBackTime, [&rope] { rope.SetActive(false); });
    Rise(player, -kHopHeight);
    co_await Seconds(kHopTime);
    Puff(player.Owner().Position());
}

}  // namespace

void PlayerSkillSO::Activate(PlayerController& player) const {
    // The routine goes on reading this skill's fields after the call returns, so the skill has to
    // outlive it.
    player.StartRoutine(IEUse(player));
}

Routine PlayerSkillSO::IEUse(PlayerController& player) const {
    PreUseSkill(player);
    co_await OnUseSkill(player);
    // Also runs when OnUseSkill gives up early.
    PostUseSkill(player);
}

Routine PlayerSkillSO::OnUseSkill(PlayerController& /*player*/) const {
    co_await NextFrame();
}

Routine GrapplingHookSkill::OnUseSkill(PlayerController& player) const {
    // Without a visible arrow there is no direction to throw in. As the arrow is switched off
    // below, this also turns away a second use during a throw.
    if (!player.arrow->IsActive()) co_return;
    GrapplingRope& rope = RopeOf(player);
    rope.SetActive(false);
    player.playerAnimator->UsingGrapplingRope(true);

    const Vec3 start = player.Owner().Position();
    // Brought to length 1, so that hookRange is a true distance.
    const Vec3 aim = Normalized(Flat(player.arrow->Owner().Forward()));
    const auto hit = Physics::Raycast(start, aim, hookRange, rope.hook->collideWith);
    // Kept in the hook because the later steps, and the rope itself, need it after the waits. A
    // miss clears it.
    rope.hook->target = hit ? &hit->collider->Owner() : nullptr;
    // A catch aims at the pole's own position rather than at the point that the ray met. A miss
    // throws to the full range, 4 units ahead by default.
    const Vec3 target = hit ? rope.hook->target->Position() : start + aim * hookRange;

    player.arrow->SetActive(false);
    Tweens::Rotate(player, LookRotation(aim), kTurnTime);
    co_await Seconds(kAimTime);

    Puff(start);
    AudioManager::Instance()->PlayJumpSound();
    Rise(player, kHopHeight).OnComplete([&player] {
        AudioManager::Instance()->PlayRopeSound();
        player.playerAnimator->ThrowOnAirAnim();
    });
    co_await Seconds(kWindUpTime);

    rope.SetActive(true);
    co_await rope.AnimateRope(target);
    player.playerAnimator->OnAirAnim();
    if (rope.hook->target) {
        co_await IEFlyToPole(player, rope);
    } else {
        co_await IEMiss(player, rope, target);
    }

    co_await Seconds(kRestTime);
    co_await EndOfFrame();
    // Read only now, after the flight has had its chance to call FinishJumping.
    GuiManager::Instance()->homeScreen->jumpingBtn->SetActive(player.isOnJumping);
    player.arrow->SetActive(player.isOnJumping);
}

Routine GrapplingHookSkill::IEFlyToPole(PlayerController& player, GrapplingRope& rope) const {
    const Vec3 pole = rope.hook->target->Position();
    AudioManager::Instance()->PlayWoodSound();
    Puff(pole);
    // Redraws the rope at every step of the flight, so it shortens as the player nears the pole.
    Tweens::Move(player, pole, duration).OnUpdate([&rope] { rope.UpdateRopePosition(); });
    co_await Seconds(duration);

    LetGo(player);
    rope.SetActive(false);
    Puff(pole);
    // The target is needed for this test, so it is cleared only afterwards.
    if (rope.hook->target->TryGet<FinishJumpingPoint>()) player.FinishJumping();
    rope.hook->target = nullptr;
    player.arrow->EnableAllWoolpolesCollider();
}

}  // namespace wt
