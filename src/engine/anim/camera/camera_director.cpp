/*
 * Moves the owner, and the `Camera` beside it if there is one, to the shot of the virtual camera
 * that `CameraSystem` chooses each frame. When the choice changes, it blends from the view last
 * shown to the new camera's shot, which may itself keep moving.
 */
#include "engine/anim/camera/camera_director.h"

#include "engine/anim/camera/camera_system.h"
#include "engine/core/run/runtime.h"
#include "engine/core/run/time.h"
#include "engine/render/view/camera.h"
#include "engine/scene/object.h"
#include "engine/tween/ease.h"

namespace wt {
namespace {

Ease EaseOf(BlendStyle style) {
    switch (style) {
        case BlendStyle::EaseInOut: return Ease::InOutSine;
        case BlendStyle::EaseIn: return Ease::InQuad;
        case BlendStyle::EaseOut: return Ease::OutQuad;
        default: return Ease::Linear;
    }
}

/// Turns by heading and pitch, because the shortest arc between two level views tilts the horizon on the way.
Quat BlendLevel(Quat from, Quat to, float t) {
    Vec3 degrees = ToEuler(from);
    const Vec3 goal = ToEuler(to);
    // Goes the short way round: from 350 to 10 degrees the difference is 20, so halfway is 360,
    // not 180.
    for (int axis = 0; axis < 3; ++axis) degrees[axis] += DeltaAngle(degrees[axis], goal[axis]) * t;
    return Euler(degrees);
}

}  // namespace

void CameraDirector::OnEnable() {
    // The first shot after enabling has no view to blend from, so it cuts.
    hasShown_ = false;
    live_ = nullptr;
    Runtime::Get<CameraSystem>().directors.emplace_back(this);
}

void CameraDirector::OnDisable() {
    std::erase(Runtime::Get<CameraSystem>().directors, this);
}

void CameraDirector::Direct(VirtualCamera* chosen) {
    const bool changed = std::exchange(live_, chosen) != chosen;
    if (!chosen) {
        // `shown_` keeps the last view, from which a later camera can blend.
        blendLength_ = 0;
        return;
    }
    if (changed) {
        chosen->Snap();
        BeginBlend();
    }
    shown_ = chosen->UpdateShot();
    hasShown_ = true;
    if (IsBlending()) blendElapsed_ += unscaledTime ? Time::RealDelta() : Time::Delta();
    // Asked again because the time just added may have ended the blend; the shot is then used as
    // it is.
    if (IsBlending()) {
        const float t = Evaluate(EaseOf(runningStyle_), blendElapsed_ / blendLength_);
        shown_ = {Lerp(blendFrom_.position, shown_.position, t), BlendLevel(blendFrom_.rotation, shown_.rotation, t),
                  Lerp(blendFrom_.fieldOfView, shown_.fieldOfView, t)};
    }
    Owner().SetPosition(shown_.position);
    Owner().SetRotation(shown_.rotation);
    if (Camera* camera = Owner().TryGet<Camera>()) camera->fieldOfView = shown_.fieldOfView;
}

void CameraDirector::BeginBlend() {
    // When a blend is interrupted this is the half-blended view, so the new blend starts without a
    // jump.
    blendFrom_ = shown_;
    runningStyle_ = blendStyle;
    blendElapsed_ = 0;
    blendLength_ = hasShown_ && blendStyle != BlendStyle::Cut ? blendSeconds : 0;
}

}  // namespace wt
