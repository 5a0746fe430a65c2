/*
 * Turns a camera's settings into the view that a frame is drawn with, and converts points between
 * the world and the screen. Optics works out pose and lens alone, so the conversions need not look
 * up light or atmosphere; ToView adds those. Enabled cameras enter themselves in the render
 * world's list, from which the renderer and Main pick them.
 */
#include "engine/render/view/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/run/runtime.h"
#include "engine/render/render_world.h"
#include "engine/render/screen.h"
#include "engine/render/view/view.h"
#include "engine/scene/object.h"

namespace wt {
namespace {

constexpr float kDesignAspect = 9.0f / 16;

// Climbs to the topmost parent; two objects are in the same scene when they end at the same one.
const Object& SceneOf(const Object& object) {
    return object.Parent() ? SceneOf(*object.Parent()) : object;
}

Lighting SceneLighting(const Camera& camera) {
    const Light* chosen = nullptr;
    bool chosenIsOwn = false;
    for (const Light* light : Runtime::Get<RenderWorld>().lights) {
        const bool own = &SceneOf(light->Owner()) == &SceneOf(camera.Owner());
        // The lights run from oldest to newest and a later one replaces an earlier, except that a
        // foreign light never replaces one from the camera's scene. For own A, foreign B, own C
        // the choice goes A, A, C.
        if (!IsOnLayers(light->Owner(), camera.layerMask) || (chosenIsOwn && !own)) continue;
        chosen = light;
        chosenIsOwn = own;
    }
    return chosen ? chosen->ToLighting() : Lighting{};
}

/// The pose and the lens, without the surroundings.
View Optics(const Camera& camera) {
    View view{
        .position = camera.Owner().Position(),
        .rotation = camera.Owner().Rotation(),
        .pixels = camera.PixelSize(),
        .orthographic = camera.orthographic,
        .halfHeight = camera.orthographic ? camera.orthographicSize : std::tan(camera.fieldOfView * kDegToRad / 2),
        .nearClip = camera.nearClip,
        .farClip = camera.farClip};
    // At 9:21 the factor is 0.5625 / 0.4286, about 1.31, which keeps the width that the view has
    // at 9:16. Wider screens get a factor of 1.
    if (camera.keepWidth && !camera.target) view.halfHeight *= std::max(1.0f, kDesignAspect / view.Aspect());
    return view;
}

}  // namespace

// Goes by the order of enabling; depth plays no part.
Camera* Camera::Main() {
    for (Camera* camera : Runtime::Get<RenderWorld>().cameras) {
        if (!camera->target) return camera;
    }
    return nullptr;
}

IVec2 Camera::PixelSize() const {
    return target ? target->Size() : Screen::Size();
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return Optics(*this).ToScreen(point);
}

Area Camera::WorldToScreen(const Bounds& bounds) const {
    if (bounds.IsEmpty()) return {};
    // Starts inside out, so that the first corner sets both ends.
    Area box{Vec2(1e9f), Vec2(-1e9f)};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point(corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                         corner & 4 ? bounds.max.z : bounds.min.z);
        const Vec3 shown = WorldToScreen(point);
        // Perspective would mirror a point behind the camera to the wrong side, so one such corner
        // voids the whole box.
        if (shown.z <= 0) return {};
        box = {glm::min(box.min, Vec2(shown)), glm::max(box.max, Vec2(shown))};
    }
    return box;
}

Vec3 Camera::ScreenToWorld(Vec3 pixelAndDistance) const {
    const View view = Optics(*this);
    const Vec2 sideways = (Vec2(pixelAndDistance) - Vec2(view.pixels) / 2.0f) / view.PixelsPerUnit(pixelAndDistance.z);
    return view.position + view.rotation * Vec3(sideways, pixelAndDistance.z);
}

Ray Camera::ScreenToRay(Vec2 pixel) const {
    const Vec3 origin = ScreenToWorld({pixel, nearClip});
    // Taking one point on each clip plane suits both lenses: orthographic rays are parallel and
    // differ in origin, while perspective ones spread.
    return {origin, Normalized(ScreenToWorld({pixel, farClip}) - origin)};
}

View Camera::ToView() const {
    View view = Optics(*this);
    view.backdrop = backdrop;
    view.clearColor = clearColor;
    view.atmosphere = atmosphere.value_or(Atmosphere::World());
    // The view has its own copy of the atmosphere, so this leaves the world's fog on for the
    // others.
    if (target && !atmosphere) view.atmosphere.fog.enabled = false;
    view.lighting = lighting ? *lighting : SceneLighting(*this);
    return view;
}

void Camera::OnEnable() {
    Runtime::Get<RenderWorld>().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Runtime::Get<RenderWorld>().cameras, this);
}

}  // namespace wt
