/*
 * Lays a quad with one shared soft round picture just above its owner's position, sized by the
 * owner's x and z scale and turned by its forward. `Submit` first drops a shadow that is clear or
 * out of view, then fades the rest with `opacity` and with distance into the fog.
 */
#include "engine/render/drawables/blob_shadow.h"

#include "engine/render/render_queue.h"
#include "engine/scene/object.h"

namespace wt {
namespace {

constexpr Color kShadowColor = Color::Hex(0x14307A, 0.32f);
constexpr float kLift = 0.02f;  // Keeps it clear of the ground's depth.
// The picture fades to nothing at its rim, so the quad is made larger than `radius`: 0.3 at scale
// 1 gives half a side of 0.36.
constexpr float kBlurReach = 1.2f;

const Sprite& Blob() {
    static const Sprite blob = Sprite::FromSvg(R"svg(<svg viewBox="0 0 64 64">
        <radialGradient id="g" gradientUnits="userSpaceOnUse" cx="32" cy="32" r="32">
        <stop offset="0" stop-color="#fff"/><stop offset=".62" stop-color="#fff" stop-opacity=".88"/>
        <stop offset=".86" stop-color="#fff" stop-opacity=".2"/><stop offset="1" stop-color="#fff" stop-opacity="0"/>
        </radialGradient><circle cx="32" cy="32" r="32" fill="url(#g)"/></svg>)svg");
    return blob;
}

}  // namespace

void BlobShadow::Submit(RenderQueue& queue) {
    const Vec3 scale = glm::abs(Owner().WorldScale());
    const Vec2 half = Vec2(scale.x, scale.z * stretch) * radius * kBlurReach;
    const Vec3 center = Owner().Position() + kUp * kLift;
    // The half-diagonal takes in the corners at any heading: halves of 0.36 and 0.36 give about
    // 0.51.
    if (opacity <= 0 || !queue.IsVisible(center, glm::length(half))) return;

    const Fog& fog = queue.view.atmosphere.fog;
    // Halfway into the fog haze is 0.5, which halves the shadow's alpha from 0.32 to 0.16.
    const float haze = fog.enabled ? InverseLerp(fog.start, fog.end, queue.view.DistanceTo(center)) : 0;
    const Quat heading = LookRotation(Flat(Owner().Forward()));
    const Vec3 x = heading * kRight * half.x, z = heading * kForward * half.y;
    const TextureRegion region = Blob().Resolve(Blob().NativeSize());
    queue.AddFlat(region.texture, center, {kShadowSortingOrder})
        .AddQuad({center - x - z, center - x + z, center + x + z, center + x - z}, region,
                 Premultiplied(kShadowColor.WithAlpha(kShadowColor.a * opacity * (1 - haze))));
}

}  // namespace wt
