/*
 * Works out the shot of one virtual camera: it follows and watches its targets with damping, then
 * adds noise. Tracking moves the owner itself, while the noise goes only into the returned shot,
 * so it never builds up in the owner's position or feeds back into the damping.
 */
#include "engine/anim/camera/virtual_camera.h"

#include <cmath>

#include "engine/anim/camera/camera_system.h"
#include "engine/core/run/runtime.h"
#include "engine/core/run/time.h"
#include "engine/scene/object.h"

namespace wt {
namespace {

Vec3 Damped(Vec3 from, Vec3 to, float dampingSeconds, float seconds) {
    constexpr float kRate = 3;  // Leaves 5% of the way after the damping time.
    return dampingSeconds > 0 ? Lerp(to, from, std::exp(-kRate * seconds / dampingSeconds)) : to;
}

/// Within -1..1 on each axis. Two sines that share no period never visibly repeat.
Vec3 Wobble(float time) {
    return 0.65f * glm::sin(time * Vec3(6.1f, 7.3f, 5.3f) + Vec3(0, 2, 4)) +
           0.35f * glm::sin(time * Vec3(13.7f, 11.3f, 15.1f) + Vec3(1, 5, 3));
}

}  // namespace

CameraShot VirtualCamera::UpdateShot() {
    // Several directors may ask for the same camera in one frame; time must pass for it only once.
    if (std::exchange(trackedFrame_, Time::Frame()) != Time::Frame()) {
        Track(Time::Delta());
        noiseTime_ = noise.amplitudeGain == 0 ? 0 : noiseTime_ + Time::Delta() * noise.frequencyGain;
    }
    CameraShot shot{Owner().Position(), Owner().Rotation(), fieldOfView};
    if (noise.amplitudeGain != 0) {
        shot.position += shot.rotation * Wobble(noiseTime_) * (noise.distance * noise.amplitudeGain);
        // Sampled one second further on, so that the turning doesn't simply copy the shift.
        shot.rotation *= Euler(Wobble(noiseTime_ + 1) * (noise.degrees * noise.amplitudeGain));
    }
    return shot;
}

void VirtualCamera::OnEnable() {
    Snap();
    Runtime::Get<CameraSystem>().cameras.emplace_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(Runtime::Get<CameraSystem>().cameras, this);
}

void VirtualCamera::Track(float seconds) {
    if (follow) {
        const Quat heading = turnsWithTarget ? LookRotation(Flat(follow->Forward())) : kNoRotation;
        const Vec3 wanted = follow->Position() + heading * followOffset;
        // Until a target has been tracked the damping is 0, so the camera starts in place and
        // doesn't glide in from afar.
        followed_ = Damped(followed_, wanted, tracking_ ? followDamping : 0, seconds);
        Owner().SetPosition(followed_);
    }
    if (lookAt) {
        watched_ = Damped(watched_, lookAt->Position() + lookAtOffset, tracking_ ? lookAtDamping : 0, seconds);
        // Comes after the move above, because the direction depends on where the camera now
        // stands.
        Owner().LookAt(watched_);
    }
    tracking_ = follow || lookAt;
}

}  // namespace wt
