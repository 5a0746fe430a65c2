/*
 * Runs the overlay of a run: drag or arrow input, the countdown, the progress bar and the flash.
 * FixedTouchField turns pointer movement into a speed, RunningInput eases that into DistanceX, and
 * the running state reads it each update. The screen goes from InitRunning, with input off,
 * through StartCountdown to StartRunning, and back to InitRunning after a collision.
 */
#include "game/minigames/running/running_screen.h"

#include "engine/ui/ui.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/minigames/running/running_map_controller.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/kit/controls.h"
#include "game/world/maps/world_map_controller.h"
#include "game/world/player/player_controller.h"

namespace wt {
namespace {

constexpr float kSteeringPerSecond = 5;
constexpr float kCountInSeconds = 0.3f;
constexpr float kCountHoldSeconds = 0.8f;

// Each number takes 0.3 s to fade in and 0.8 s to hold, so `done` runs about 3 × 1.1 = 3.3 s after
// the start.
Routine IECountDown(Ref<ui::Group> group, Ref<ui::Text> number, bool aloud, Action done) {
    for (int count = 3; count > 0; --count) {
        if (aloud) AudioManager::Instance()->PlaySoundCountdown();
        group->alpha = 0;
        // The first number keeps the text and scale it already has; only 2 and 1 are written here
        // and start stretched.
        if (count < 3) {
            number->SetText(std::to_string(count));
            group->Owner().SetLocalScale({5, 1, 1});
        }
        Tweens::Fade(group, 1, kCountInSeconds);
        Tweens::Scale(group, 1, kCountInSeconds);
        co_await Seconds(kCountInSeconds + kCountHoldSeconds);
    }
    if (aloud) AudioManager::Instance()->PlaySoundCountdownDone();
    done();
}

}  // namespace

void FixedTouchField::OnPointerDown(const ui::PointerEvent& event) {
    pointerDown.Emit();
    Pressed = true;
    PointerOld = ToLocal(event.position) * adjusted;
}

void FixedTouchField::OnPointerUp(const ui::PointerEvent& /*event*/) {
    pointerUp.Emit();
    Pressed = false;
}

void FixedTouchField::OnDisable() {
    Pressed = false;
    LastTouchDist = Vec2(0);
}

// In canvas units and sixtieths of a second, so that steering feels the same in any window and at any frame rate.
void FixedTouchField::Update() {
    // Drops a press whose release never reached this field.
    Pressed &= Input::PointerHeld();
    const Vec2 pointer = ToLocal(Input::PointerPosition()) * adjusted;
    const Vec2 moved = pointer - std::exchange(PointerOld, pointer);
    // Dividing by the frame's length in sixtieths gives a speed: 30 canvas units in 1/30 s are 3
    // after `adjusted`, then 3 / 2 = 1.5, the same as 15 units in 1/60 s. A frame of no length
    // gives zero instead of a division by zero.
    TouchDist = Pressed && Time::RealDelta() > 0 ? moved / (Time::RealDelta() * 60) : Vec2(0);
    if (!Pressed) return;
    LastTouchDist = TouchDist;
    pointerHold.Emit();
}

void RunningInput::UpdateInput() {
    if (!*canControl || !IsActiveAndEnabled()) return;
    const float keys = Input::Arrows().x;
    const float wanted = fixedTouchField->Pressed ? fixedTouchField->TouchDist.x : keys;
    // A finger wins over the keys, and one held still eases the steering back towards 0. With
    // neither, it drops to 0 at once. A fast drag can pass 1, so the reader clamps it.
    DistanceX = fixedTouchField->Pressed || keys != 0 ? Lerp(DistanceX, wanted, Time::Delta() * kSteeringPerSecond) : 0;
}

void RunningScreen::OnEnable() {
    InitRunning();
    GameplayManager::RunWorld();
}

void RunningScreen::Update() {
    const GameplayManager& game = *GameplayManager::Instance();
    // The bar is full one module before the track's end: a track of 70 gives 63, so a player at z
    // 31.5 has half of it.
    const float finish =
        game.worldMapController->runningMapController->LengthRunningPath - RunningConstants::MODULE_LENGTH;
    progress->SetValue(InverseLerp(0, finish, game.player->Owner().Position().z));
}

void RunningScreen::InitRunning() {
    runningInput->SetActive(false);
    hint->SetActive(true);
    groupCountdown->SetActive(true);
    groupCountdown->alpha = 0;
}

void RunningScreen::StartCountdown(Action done) {
    textCountdown->SetText("3");
    // Ends a countdown still under way, so that its `done` does not fire as well as the new one.
    StopAllRoutines();
    StartRoutine(IECountDown(groupCountdown, textCountdown, true, std::move(done)));
}

void RunningScreen::StartRunning() {
    groupCountdown->SetActive(false);
    hint->SetActive(false);
    runningInput->SetActive(true);
    // A finger that came down during the countdown steers too.
    if (Input::PointerHeld()) runningInput->fixedTouchField->OnPointerDown({Input::PointerPosition()});
}

void RunningScreen::ReachFinishLine() {
    // Switching the input off zeroes DistanceX in its OnDisable, and UpdateInput then leaves it
    // there, so the runner's last steering does not linger.
    runningInput->SetActive(false);
}

void RunningScreen::DoFlashScreen(float seconds, Action done) {
    Tweens::Kill(imageFlash);
    imageFlash->SetActive(true);
    imageFlash->color.a = 1;
    Tweens::Fade(imageFlash, 0, seconds).OnComplete([this, done = std::move(done)] {
        imageFlash->SetActive(false);
        done();
    });
}

void RunningUIController::Init() {
    blockCanvas->SetActive(true);
    groupCountdown->SetActive(true);
    groupCountdown->alpha = 0;
}

void RunningUIController::StartCountdown(Action done) {
    StopAllRoutines();
    StartRoutine(IECountDown(groupCountdown, textCountdown, false, std::move(done)));
}

void RunningUIController::StartRunning() {
    groupCountdown->SetActive(false);
}

}  // namespace wt
