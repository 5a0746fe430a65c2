/*
 * Plays a ball's flight across the arena and what follows from it. `Throw` flies to a stand point,
 * bursts and has the battle spawn a monster; `Catch` flies to a hover point, draws the monster in,
 * drops, wobbles, and ends in `Keep` or `IEEscape`. Both start with `Launch`, which resets a ball
 * that may come back from the pool, and continue in a routine whose waits use the same constants
 * as the tweens. Tweens of the ball are tied to its owner, so one kill ends them together, and a
 * new one must be started after that kill.
 */
#include "game/monsters/battle/arena/battle_ball.h"

#include "engine/anim/animator.h"
#include "engine/anim/model/model_instance.h"
#include "engine/anim/models.h"
#include "engine/render/drawables/blob_shadow.h"
#include "engine/render/drawables/line_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/pictures/shapes.h"
#include "engine/render/view/camera.h"
#include "game/core/data/asset_manager.h"
#include "game/core/data/data_manager.h"
#include "game/monsters/battle/arena/battle_camera_controller.h"
#include "game/monsters/battle/arena/battle_controller.h"
#include "game/monsters/battle/state/battle_events.h"
#include "game/monsters/battle/state/battle_state.h"
#include "game/monsters/body/monster_controller.h"
#include "game/monsters/effects/effect_manager.h"
#include "game/monsters/effects/effect_templates.h"
#include "game/monsters/effects/particle_kit.h"
#include "game/monsters/effects/world_toast_panel.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/theme.h"

namespace wt {

namespace {

// Height of the root above the ground when the ball lies still. The drop, the shadow and the
// spinner's offset all build on it.
constexpr float kRestHeight = 0.08f;
constexpr float kShownHeight = 0.24f;  // Larger than life, so that it can be followed across the arena.
constexpr float kFlightSeconds = 0.65f;
constexpr float kStruggleSeconds = 1;
constexpr float kShrinkSeconds = 0.35f;
constexpr float kDropSeconds = 0.5f;
// At normal speed the wait ends halfway through the last of the four one-second shakes. What is
// left of it is cut off by `StopSpinning`, at once in `Keep` and half a second later in
// `IEEscape`.
constexpr float kWobbleSeconds = 3.5f;
constexpr int kWobbles = 4;
constexpr float kLingerSeconds = 0.95f;

BattleCameraController& Cameras() {
    return *BattleState::Current().battleController->cameraController;
}

void PlaySound(const AudioClip& clip) {
    AudioManager::Instance()->PlaySoundSFX(clip);
}

// Loops without end, so whoever starts it must kill the tweens of that object before moving it
// another way.
void Tremble(ObjectArg object, Vec3 strength) {
    Tweens::Shake(object, 0.1f, strength, 30).Loops(kLoopForever);
}

// Two looping states driven by the one flag "Open". The open state pulses from 1.3 to 1.5 and back
// in 0.3 seconds, and it ends at the scale it began with, so the loop has no jump.
RigPtr OpeningRig() {
    Rig rig;
    rig.Add({.name = "Shut", .loop = true});
    rig.Add({.name = "Open",
             .seconds = 0.3f,
             .loop = true,
             .tracks = {{"root", Channel::Scale, {{0, 1.3f}, {0.15f, 1.5f}, {0.3f, 1.3f}}}}});
    rig.transitions = {{"Shut", "Open", Transition::When::True, "Open"},
                       {"Open", "Shut", Transition::When::False, "Open"}};
    return std::make_shared<Rig>(std::move(rig));
}

// Negative speed draws the sparks inwards: one that starts 0.8 out covers 2.2 * 0.25 = 0.55 in its
// lifetime. The rings stand still and shrink to a tenth instead. Both live in local space, so they
// follow the ball.
fx::Layers Suction() {
    const fx::Colors colors = {kWhite, theme::kGold, theme::Pale(theme::kTeal)};
    const ParticleSettings sparks = {.sprite = Shapes::Sparkle(),
                                     .rate = 60,
                                     .loop = true,
                                     .radius = 0.8f,
                                     .lifetime = 0.25f,
                                     .speed = -2.2f,
                                     .size = {0.08f, 0.16f},
                                     .colors = colors,
                                     .worldSpace = false};
    const ParticleSettings rings = {.sprite = Shapes::Ring(),
                                    .rate = 4,
                                    .loop = true,
                                    .lifetime = 0.5f,
                                    .speed = 0,
                                    .size = 1.2f,
                                    .colors = colors,
                                    .colorOverLife = {kWhite.WithAlpha(0), kWhite},
                                    .sizeOverLife = {1, 0.1f},
                                    .worldSpace = false};
    return {sparks, rings};
}

// The nesting keeps motions apart: the root travels, "Ball" pulses with the animator and the
// spinner turns. Effects and shadow hang on the root, so hiding "Ball" leaves them and the running
// routine alone.
void BuildBall(Object& root) {
    auto& self = root.Add<BattleBall>();
    self.ball = root.AddChild("Ball");
    self.ballAnimator = self.ball->Add<Animator>(OpeningRig());
    // Puts the middle of the ball at 0.12 - 0.08 = 0.04 above the root. With the root resting at
    // 0.08, the middle is 0.12 up, half the shown height, so the ball just touches the ground.
    self.spinner = self.ball->AddChild("Spinner", kUp * (kShownHeight / 2 - kRestHeight));
    self.model = Models::Spawn(AssetManager::GetItemAsset(ItemID::Ball_0).model, self.spinner);

    self.shadow = root.AddChild("Shadow", -kUp * kRestHeight);
    self.shadow->Add<BlobShadow>(kShownHeight * 0.6f);

    auto& trail = self.spinner->Add<TrailRenderer>();
    trail.startWidth = 0.14f;
    trail.startColor = kWhite.WithAlpha(0.7f);
    trail.seconds = 0.22f;

    self.catchEffect = fx::AddEmitter(root, "Suction", Suction());
    self.starEffect =
        fx::AddEmitter(root, "Stars",
                       {fx::Flash(theme::kGold, 1), fx::Wave(theme::kGold, 1.2f),
                        fx::Burst(Shapes::Star(), {theme::kGold, theme::Pale(theme::kGold)}, 12, 2.4f, 0.13f)});
}

}  // namespace

void BattleProp::OnEnable() {
    // Kept so that `OnDisable` disconnects from the same controller it connected to, even if the
    // current battle has changed by then.
    stage_ = BattleState::Current().battleController;
    stage_->BattleRunAwayCallback.Connect(this, &BattleProp::BattleBallFunc);
}

void BattleProp::OnDisable() {
    // Endless loops would otherwise go on running on a disabled prop.
    Tweens::Kill(Owner());
    if (stage_) stage_->BattleRunAwayCallback.Disconnect(this, &BattleProp::BattleBallFunc);
}

const Template<BattleBall>& BattleBall::Prefab() {
    static const Template<BattleBall> prefab("BattleBall", BuildBall);
    return prefab;
}

Vec3 BattleBall::HandOf(const Object& thrower) {
    return thrower.Position() + thrower.Forward() * 0.35f + thrower.Right() * 0.175f + kUp * 0.525f;
}

Vec3 BattleBall::HoverPoint(const Object& monster) {
    // The diagonal is normalised first, so the ball hovers 0.7 away, about 0.49 ahead and 0.49 to
    // the right.
    return monster.Position() + Normalized(monster.Forward() + monster.Right()) * 0.7f + kUp * 0.6f;
}

void BattleBall::SetSkin(int skinId) {
    // Adds the skin to the first ball's id, so the ball items must stay consecutive and in skin
    // order.
    model->SetModel(AssetManager::GetItemAsset(ItemID::Ball_0 + skinId).model);
    const Bounds& bounds = model->LocalBounds();
    const float scale = kShownHeight / bounds.Size().y;
    // Scales the model to the shown height whatever its own size: one 0.48 tall gets 0.5. Shifting
    // it by its scaled centre makes it turn about its middle rather than its origin.
    model->Owner().SetLocalPose(-bounds.Center() * scale, kNoRotation, Vec3(scale));
}

void BattleBall::Launch(Vec3 from, Vec3 to, float arcHeight, int skinId) {
    SetSkin(skinId);
    Owner().SetPosition(from);
    Owner().SetRotation(LookRotation(Flat(to - from)));
    ball->SetActive(true);
    shadow->SetActive(false);
    ballAnimator->Rebind();
    // Must come before the tweens below, as it kills all that belong to the owner.
    StopSpinning();
    // Each pass adds half a turn to the last, which gives 2.5 turns a second. The tween moves the
    // spinner but is tied to the owner, so that `StopSpinning` reaches it.
    Tweens::RotateLocal(spinner, {-180, 0, 0}, 0.2f, Tweens::Turn::Beyond360)
        .Ease(Ease::Linear)
        .Loops(kLoopForever, LoopType::Incremental)
        .Target(Owner());
    Tweens::Jump(this, to, arcHeight, 1, kFlightSeconds);
}

void BattleBall::StopSpinning() {
    // Ends more than the spin: a jump, tremble or wobble of the ball stops too, so call it when
    // the flight is over.
    Tweens::Kill(Owner());
    spinner->SetLocalEuler(kZero);
}

void BattleBall::Throw(Vec3 from, bool isPlayer, int id, int level) {
    PlaySound("throw_ball");
    Launch(from, BattleState::Current().GetMonsterPos(isPlayer).Position() + kUp * kRestHeight, 0.7f, 0);
    StartRoutine(IEThrow(isPlayer, id, level));
}

Routine BattleBall::IEThrow(bool isPlayer, int id, int level) {
    co_await Seconds(kFlightSeconds);
    StopSpinning();
    PlaySound("monster_appear");
    ball->SetActive(false);
    EffectManager::Instance()->SpawnBallExplosionEffect(Owner().Position());
    BattleState::Current().SpawnMonster(isPlayer, id, level);
    // The ball is already hidden; the delay leaves its root in place for a while after the burst.
    Pool::Despawn(this, 3);
}

void BattleBall::Catch(Vec3 from, Vec3 to, MonsterController& target, bool canCatch, Outcome callback, int skinId) {
    // Just the height of `to` is used, later, for the drop. The ball flies to the hover point
    // beside the monster instead.
    Launch(from, HoverPoint(target.Owner()), 0.35f, skinId);
    StartRoutine(IECatch(to.y, target, canCatch, std::move(callback)));
}

Routine BattleBall::IECatch(float groundHeight, Ref<MonsterController> target, bool canCatch, Outcome callback) {
    // Read before the first wait, because `IEDrawIn` moves the monster into the ball and an escape
    // has to bring it back here.
    const Vec3 home = target->Owner().Position();
    co_await Seconds(kFlightSeconds);
    co_await IEDrawIn(target, groundHeight);
    Wobble();
    co_await Seconds(kWobbleSeconds);
    DataManager::InstanceOtherDataRuntime().tutCatch = false;
    if (canCatch) {
        Keep(*target, callback);
    } else {
        co_await IEEscape(target, home, callback);
    }
}

Routine BattleBall::IEDrawIn(Ref<MonsterController> target, float groundHeight) {
    ballAnimator->SetBool("Open", true);
    StopSpinning();
    catchEffect->Play();
    PlaySound("boost");
    Tremble(this, Vec3(0.05f));
    // Shakes sideways only, so the monster's feet stay at ground level.
    Tremble(target, {0.05f, 0, 0.05f});
    co_await Seconds(kStruggleSeconds);

    // Ends the endless tremble, which would fight the jump into the ball.
    Tweens::Kill(target->Owner());
    Tweens::Jump(target, Owner().Position(), 0.2f, 1, kShrinkSeconds);
    Tweens::Scale(target, 0, kShrinkSeconds).Ease(Ease::InBack);
    co_await Seconds(kShrinkSeconds);

    PlaySound("pop");
    ballAnimator->SetBool("Open", false);
    Tweens::Kill(Owner());
    // The sideways position stays as it was, so the ball falls straight down and bounces to rest.
    Tweens::Move(this, Tweens::Axis::Y, groundHeight + kRestHeight, kDropSeconds).Ease(Ease::OutBounce);
    co_await Seconds(kDropSeconds);
    // Stopping ends the emission; clearing removes the particles still in the air.
    catchEffect->Stop();
    catchEffect->Clear();
}

void BattleBall::Wobble() {
    Owner().SetRotation(LookRotation(Flat(Camera::Main()->Owner().Position() - Owner().Position())));
    shadow->SetActive(true);
    const auto rattle = [] { PlaySound("ball_shake"); };
    // Runs on unscaled time, so slow motion does not stretch the shakes, and is tied to the owner
    // so that `StopSpinning` can end it.
    Tweens::ShakeRotation(spinner, 1, Vec3(25))
        .Loops(kWobbles)
        .Unscaled()
        .Target(Owner())
        .OnStart(rattle)
        .OnLoop(rattle);
    Cameras().SetBallZoomCamera(true);
}

void BattleBall::Keep(MonsterController& target, const Outcome& callback) {
    StopSpinning();
    starEffect->Play();
    PlaySound("ball_caught");
    EffectManager::Instance()->SpawnEffect(GetCelebrationEffect(), Flat(Owner().Position()), 3);
    Tweens::PunchScale(this, 0.4f, 0.4f);
    Cameras().SetCatchCamera();
    target.EndBattle();
    // Called before the monster goes back to the pool, so the callback can still read it.
    callback(true);
    Pool::Despawn(target);
    Pool::Despawn(this, kLingerSeconds);
    if (DataManager::IsMonsterLegend(target.Id)) BattleEvents::CaughtLegend(target.type);
}

Routine BattleBall::IEEscape(Ref<MonsterController> target, Vec3 home, Outcome callback) {
    Cameras().SetBallZoomCamera(false);
    ballAnimator->SetBool("Open", true);
    PlaySound("ball_break");
    EffectManager::Instance()->GetWorldToastPanel(Owner().Position() + kUp * 0.4f).Show("Miss");
    EffectManager::Instance()->SpawnHitEffect(Owner().Position());
    co_await Seconds(0.5f);

    Cameras().SetCatchCamera();
    StopSpinning();
    // The monster shrank at hover height and the ball has dropped since, so it is moved down to
    // leave from where the ball lies.
    target->Owner().SetPosition(Owner().Position());
    Tweens::Jump(target, home, 0.6f, 1, 1);
    Tweens::Scale(target, target->fightScale, 1).Ease(Ease::Linear);
    // Reports the miss as the monster leaps out, not when it lands a second later.
    callback(false);
    co_await Seconds(kLingerSeconds);
    ballAnimator->SetBool("Open", false);
    Tweens::Scale(this, 0, 0.4f).Ease(Ease::InBack);
    // Slightly longer than the 0.4 second shrink, so the ball is gone from view before it returns
    // to the pool.
    Pool::Despawn(this, 0.5f);
}

}  // namespace wt
