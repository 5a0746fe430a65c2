/*
 * Moves a racer according to the surface it is on, and tells its owner through callbacks what
 * happened. A change of surface, a switch of monster or the end of a pause leads to
 * SetPauseMonster, which picks the SetMove handler for the current surface; the handler sets
 * direction, gravity and speed through Go, and Update feeds the direction to the controller.
 * Subclasses override the handlers for the surface they master and for their own side effects,
 * such as drowning, diving or levelling out. While paused no handler runs, so the surface can
 * change without starting any movement.
 */
#include "game/minigames/race/racer.h"

#include "engine/anim/animator.h"
#include "engine/render/particles/particle_system.h"
#include "game/core/time/timer.h"
#include "game/minigames/race/race_catalogue.h"
#include "game/world/movement/base_controller.h"

namespace wt::race {
namespace {

using Surface = MoveableEnviromentType;

// Factors on the body's speed.
constexpr float kSlow = 0.5f;
constexpr float kSteady = 1;
// A racer on its own surface goes four times as fast as one struggling at kSlow: 2 against 0.5.
constexpr float kFast = 2;

constexpr float kDrownSeconds = 2;
constexpr float kSwimDepth = 0.6f;
constexpr float kFlightHeight = 0.3f;
constexpr float kTakeOffSlope = 0.2f;
constexpr float kPodiumStillSeconds = 0.1f;

void Report(const auto& report, auto... values) {
    // An unset callback is simply skipped, so an owner need not supply them all.
    if (report) report(values...);
}

}  // namespace

void BaseMonsterRaceController::Init(RacerReports reports) {
    _reports = std::move(reports);
    CurrentMoveableSurface = Surface::Ground;
    SetPauseMonster(true);
    // Pausing has just turned gravity off; this turns it on again with no direction, so that the
    // racer rests on the ground until the start.
    Go(kZero, true, kSteady);
}

void BaseMonsterRaceController::Update() {
    controller->SetInputDirection(_moveDir);
    // The shadow is hidden in mid-air. On the podium the controller is disabled, and the second
    // test keeps the shadow visible there.
    shadow->SetActive(controller->IsGrounded() || !controller->IsEnabled());
    wake->SetActive(CurrentMoveableSurface == Surface::Water);
}

void BaseMonsterRaceController::SetPauseMonster(bool pause) {
    IsPauseMonster = pause;
    if (pause) {
        // The surface is kept, so that ending the pause can run its handler again. That also
        // repeats the handler's reports, such as the one for an unsuitable racer.
        _moveDir = kZero;
        return controller->SetUseGravity(false);
    }
    switch (CurrentMoveableSurface) {
        case Surface::Wall: return SetMoveClimb();
        case Surface::Ground: return SetMoveOnGround();
        case Surface::Water: return SetMoveInWater();
        case Surface::Air: return SetMoveInAir();
        case Surface::Finish: return SetMoveFinish();
    }
}

void BaseMonsterRaceController::SetMoveableEnviroment(Surface moveableEnviroment, bool isSaveCheckpoint) {
    if (moveableEnviroment == CurrentMoveableSurface) return;
    CurrentMoveableSurface = moveableEnviroment;
    // Passing the present state back in starts the new movement if the racer is running and keeps
    // it still if paused. The handler's own reports therefore come before onSwitchEnviroment.
    SetPauseMonster(IsPauseMonster);
    Report(_reports.onSwitchEnviroment, isSaveCheckpoint, moveableEnviroment);
}

void BaseMonsterRaceController::SetDeathEnviroment() {
    // A null element marks a death that no elemental monster caused.
    Report(_reports.onDeathByElemental, nullptr);
}

void BaseMonsterRaceController::InteractWithModuleMonster(const ElementalSO* elementSO, const Action& onDefeatElement) {
    // Both directions are checked. A fire racer defeats a grass monster and runs on, dies to a
    // water one, and is stopped by an electric or another fire one, where neither defeats the
    // other. The given element must not be null.
    const bool defeats = elementalSO->IsDefeatElement(elementSO);
    if (defeats) Report(onDefeatElement);
    if (elementSO->IsDefeatElement(elementalSO)) {
        Report(_reports.onDeathByElemental, elementSO);
    } else if (!defeats) {
        Report(_reports.onStopByElemental, elementSO);
    }
}

void BaseMonsterRaceController::OnSwitchMonster(Surface surface, const Object& transform, bool isPause) {
    // The place is set before the handler runs, because a flyer's handler measures its height from
    // the position. The surface is then assigned directly, so no switch is reported.
    controller->SetTransform(transform.Position(), transform.Rotation());
    CurrentMoveableSurface = surface;
    SetPauseMonster(isPause);
}

void BaseMonsterRaceController::SetRevive(Vec3 position, Surface surface) {
    SetActive(true);
    CurrentMoveableSurface = surface;
    // Leaves the racer paused on the given surface; its movement starts with the next
    // SetPauseMonster(false).
    SetPauseMonster(true);
    controller->SetTransform(position, kNoRotation);
}

void BaseMonsterRaceController::DoFadeIn() {
    SetActive(true);
    // Ends a scaling still in progress, which would otherwise compete with the new one. The new
    // tween is unscaled, so it plays even when game time is slowed or stopped.
    Tweens::Kill(monsterTransform);
    monsterTransform->SetLocalScale(0);
    Tweens::Scale(monsterTransform, valueScale, timeFadeIn).Ease(Ease::OutBack).Unscaled();
    smokeParticle->Stop();
    smokeParticle->Play();
}

void BaseMonsterRaceController::DoDeathByEnviromentMonster() {
    // Finish is only a resting state here: the pause returns before the handlers, so onFinish is
    // not reported. Gravity then comes back on, and the body can drop.
    CurrentMoveableSurface = Surface::Finish;
    SetPauseMonster(true);
    controller->SetUseGravity(true);
}

void BaseMonsterRaceController::DoDeathByElementalMonster() {
    SetPauseMonster(true);
    SetActive(false);
}

void BaseMonsterRaceController::SetAwardCenemory(const Object& transform) {
    SetActive(true);
    SetPauseMonster(true);
    // Takes away a swimmer's lift or dive, so that the model stands level with the podium spot.
    monsterTransform->SetLocalPosition(kZero);
    controller->SetCapsuleEnabled(false);
    // With the controller off, the position and rotation below are set on the object itself.
    controller->SetEnabled(false);
    auto& animator = monsterTransform->Get<Animator>();
    animator.SetFloat("speed", 0);
    // Holds the animation still for a tenth of a second after the speed is set to 0, then lets it
    // run again.
    animator.SetEnabled(false);
    Timer::Schedule(this, kPodiumStillSeconds, [&animator] { animator.SetEnabled(true); });
    Owner().SetPosition(transform.Position());
    Owner().SetRotation(transform.Rotation());
}

void BaseMonsterRaceController::Go(Vec3 direction, bool gravity, float bonusSpeed) {
    _moveDir = direction;
    controller->SetUseGravity(gravity);
    controller->SetBonusSpeed(bonusSpeed);
}

void BaseMonsterRaceController::Struggle(bool gravity, float bonusSpeed) {
    Go(kForward, gravity, bonusSpeed);
    ReportUnMoveable();
}

void BaseMonsterRaceController::ReportUnMoveable() {
    // The cast works because both enums share their order: Water and Swim are both 2. Finish has
    // no matching kind, so its handler must not call this.
    Report(_reports.onUnMoveableEnviroment, CurrentMoveableSurface, static_cast<RacerKind>(CurrentMoveableSurface));
}

void BaseMonsterRaceController::SetMoveClimb() {
    // A racer that cannot climb stands at the wall with its speed factor unchanged, and the owner
    // is told which kind is needed.
    Go(kZero, true, controller->_bonusSpeed);
    ReportUnMoveable();
}

void BaseMonsterRaceController::SetMoveOnGround() {
    Struggle(true, kSlow);
}

void BaseMonsterRaceController::SetMoveInWater() {
    Struggle(false, kSlow);
}

void BaseMonsterRaceController::SetMoveInAir() {
    // Gravity stays on, so a racer that cannot fly moves forward but falls.
    Struggle(true, kSteady);
}

void BaseMonsterRaceController::SetMoveFinish() {
    Go(kZero, true, kSteady);
    Report(_reports.onFinish);
}

void LandMonsterRaceController::SetMoveClimb() {
    _coDrowning.Stop();
    BaseMonsterRaceController::SetMoveClimb();
}

void LandMonsterRaceController::SetMoveOnGround() {
    _coDrowning.Stop();
    BaseMonsterRaceController::SetMoveOnGround();
}

void LandMonsterRaceController::SetMoveInWater() {
    BaseMonsterRaceController::SetMoveInWater();
    // Running this again, for example after a pause, replaces the old timer, so only one is
    // pending and the full 2 seconds start over. The other surface handlers of this class cancel
    // it.
    _coDrowning.Stop();
    _coDrowning = Timer::Schedule(this, kDrownSeconds,
                                  [this] { Report(_reports.onDeathByEnviroment, Surface::Water, RacerKind::Swim); });
}

void LandMonsterRaceController::SetMoveInAir() {
    _coDrowning.Stop();
    BaseMonsterRaceController::SetMoveInAir();
}

void ClimbMonsterRaceController::SetMoveClimb() {
    _coDrowning.Stop();
    // Gravity is off, as it would pull against the climb.
    Go(kUp, false, kFast);
}

void WalkMonsterRaceController::SetMoveOnGround() {
    _coDrowning.Stop();
    Go(kForward, true, kFast);
}

void SwimMonsterRaceController::Init(RacerReports reports) {
    BaseMonsterRaceController::Init(std::move(reports));
    // The underwater place, measured from the dry one: a model lifted by 0.3 goes to -0.3. The
    // model must be at its dry height here. The base Init only pauses, so no handler has used the
    // value yet.
    _localSwimPosition = monsterTransform->LocalPosition() - kUp * kSwimDepth;
}

void SwimMonsterRaceController::OnSwitchMonster(Surface surface, const Object& transform, bool isPause) {
    BaseMonsterRaceController::OnSwitchMonster(surface, transform, isPause);
    // A paused switch runs no handler, so the height of the model is set here for either case.
    Dive(surface == Surface::Water);
}

void SwimMonsterRaceController::Dive(bool under) {
    monsterTransform->SetLocalPosition(_localSwimPosition + kUp * (under ? 0 : kSwimDepth));
}

void SwimMonsterRaceController::SetMoveClimb() {
    BaseMonsterRaceController::SetMoveClimb();
    Dive(false);
}

void SwimMonsterRaceController::SetMoveOnGround() {
    BaseMonsterRaceController::SetMoveOnGround();
    Dive(false);
}

void SwimMonsterRaceController::SetMoveInWater() {
    Go(kForward, false, kFast);
    Dive(true);
}

void SwimMonsterRaceController::SetMoveInAir() {
    BaseMonsterRaceController::SetMoveInAir();
    Dive(false);
}

void FlyMonsterRaceController::Init(RacerReports reports) {
    BaseMonsterRaceController::Init(std::move(reports));
    _saveFlyYPos = Owner().Position().y;
}

void FlyMonsterRaceController::Update() {
    // The base passes the direction on first, so a change made below reaches the controller in the
    // next Update.
    BaseMonsterRaceController::Update();
    // Only a rising flyer levels out: one that was stopped, by a monster or the finish line, stays stopped.
    if (_moveDir.y > 0 && Owner().Position().y > _saveFlyYPos) _moveDir = kForward;
}

void FlyMonsterRaceController::SetMoveOnGround() {
    Struggle(true, kSteady);
}

void FlyMonsterRaceController::SetMoveInWater() {
    BaseMonsterRaceController::SetMoveInWater();
    _saveFlyYPos = Owner().Position().y;
}

void FlyMonsterRaceController::SetMoveInAir() {
    // Rises 0.2 for each unit forward, so the 0.3 of height is gained over about 1.5 units, after
    // which Update levels the flight. Normalizing keeps the slope from adding speed.
    Go(Normalized(kForward + kUp * kTakeOffSlope), false, kFast);
    _saveFlyYPos = Owner().Position().y + kFlightHeight;
}

}  // namespace wt::race
