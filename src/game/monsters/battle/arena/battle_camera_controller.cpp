/*
 * Switches a battle between its virtual cameras. SetCamera activates the one asked for and turns
 * its ten siblings off, while BlendTo first sets the length and style of the blend on the main
 * camera's director. Those settings are shared: a switch made through SetCamera alone runs with
 * whatever BlendTo wrote last. Shaking works apart from this, through the noise gains of three
 * cameras.
 */
#include "game/monsters/battle/arena/battle_camera_controller.h"

#include "engine/anim/animator.h"
#include "engine/anim/camera/camera_director.h"
#include "engine/render/view/camera.h"
#include "game/core/time/timer.h"

namespace wt {

namespace {

constexpr float kEndgameHoldSeconds = 0.5f;

CameraDirector& Director() {
    return Ref<Camera>(Camera::Main())->Owner().Get<CameraDirector>();
}

}  // namespace

// Keeps the blend length left by the last BlendTo, so the wait varies with it: after a 0.3 second
// blend the callback comes 0.3 + 0.5 = 0.8 seconds later.
void BattleCameraController::SetEndgameCamera(Action callback) {
    SetCamera(endgameCamera);
    if (callback) Timer::Schedule(this, Director().blendSeconds + kEndgameHoldSeconds, std::move(callback));
}

void BattleCameraController::SetBallZoomCamera(bool zooming) {
    ballZoomingCamera->Owner().Get<Animator>().SetEnabled(zooming);
    BlendTo(ballZoomingCamera, 0.5f);
}

void BattleCameraController::BlendTo(const Ref<VirtualCamera>& camera, float seconds) {
    // The flight opens with a cut: a blend would come all the way from the player's place in the world.
    Director().blendSeconds = camIntro->IsActive() ? 0 : seconds;
    Director().blendStyle = BlendStyle::EaseInOut;
    SetCamera(camera);
}

void BattleCameraController::SetCamera(const Ref<VirtualCamera>& live) {
    for (const auto& camera :
         {gameplayCamera, skillPlayerCamera, throwBallCamera, skillSpecialCamera, endgameCamera, badgeCamera,
          megaCamera, catchCamera, ballZoomingCamera, camPickupMonsterTower, camGameplayTower}) {
        camera->SetActive(camera == live);
    }
}

void BattleCameraController::Shake(float frequency, float seconds) {
    for (const auto& camera : {gameplayCamera, skillPlayerCamera, skillSpecialCamera}) {
        camera->noise.frequencyGain = frequency;
    }
    SetAmplitude(frequency);
    // The old tween goes before the new one starts, or both would write the same amplitude gains.
    shake_.Kill();
    shake_ = Tweens::Value(this, frequency, 0.0f, seconds, [this](float gain) { SetAmplitude(gain); });
}

void BattleCameraController::SetAmplitude(float gain) {
    for (const auto& camera : {gameplayCamera, skillPlayerCamera, skillSpecialCamera}) {
        camera->noise.amplitudeGain = gain;
    }
}

void BattleCameraController::OnDisable() {
    if (!Runtime::IsQuitting()) shake_.Kill(true);
}

}  // namespace wt
