/*
 * Lays out the grappling rope as a line of points with a hook at its end. AnimateRope throws it in
 * waves, UpdateRopePosition keeps it taut during the pull, and PullBack reels it in. They all
 * rewrite the line's points and then place the hook, measuring from the rope object's current
 * position, so the near end follows whoever carries it. The thrower sets the hook's target
 * beforehand.
 */
#include "game/world/grappling/grappling_rope.h"

#include "engine/render/drawables/line_renderer.h"
#include "engine/render/drawables/mesh_renderer.h"
#include "engine/render/geometry/primitives.h"
#include "game/ui/theme.h"
#include "game/world/movement/world_layers.h"

namespace wt {
namespace {

constexpr Color kHemp = Color::Hex(0xC98548);
constexpr Color kSteel = Color::Hex(0xDCE6F5);
constexpr int kClawCount = 3;

/// A golden knob with claws that sweep back.
Mesh HookMesh() {
    Mesh mesh;
    mesh.Append(Primitives::Sphere(0.07f, 8), Mat4(1), theme::kGold);
    for (int claw = 0; claw < kClawCount; ++claw) {
        // Spreads the claws 120 degrees apart and tilts them. The offset of 0.11 is half a claw's
        // length, so the inner ends meet inside the knob.
        const Quat turn = Euler(0, 0, 360.0f * claw / kClawCount) * Euler(-35, 0, 0);
        mesh.Append(Primitives::Sphere(0.5f, 6), Compose(turn * kUp * 0.11f, turn, {0.05f, 0.22f, 0.05f}), kSteel);
    }
    return mesh;
}

}  // namespace

const Template<GrapplingRope>& GrapplingRope::Prefab() {
    static const Template<GrapplingRope> prefab("Rope", [](Object& root) {
        auto& rope = root.Add<GrapplingRope>();
        rope.lineRenderer = root.Add<LineRenderer>();
        rope.lineRenderer->SetColor(kHemp);
        rope.hook = root.AddChild<Hook>("Hook");
        // The rope itself doesn't test for hits; the skill reads this mask for its raycast.
        rope.hook->collideWith = world_layer::Mask(world_layer::kHookPole);
        rope.hook->Owner().Add<MeshRenderer>(Share(HookMesh()));
    });
    return prefab;
}

Routine GrapplingRope::AnimateRope(Vec3 targetPos) {
    for (float percent = 0; percent <= 1;) {
        // At 60 frames a second and a speed of 3 each step is 0.05, so a throw lasts about a third
        // of a second. The last step goes past 1, which is why the exact end is laid once more
        // after the loop.
        percent += Time::Delta() * animSpeed;
        SetPoints(targetPos, percent);
        co_await NextFrame();
    }
    SetPoints(targetPos, 1);
}

void GrapplingRope::SetPoints(Vec3 targetPos, float percent) {
    const Vec3 start = Owner().Position();
    const Vec3 reach = (targetPos - start) * Clamp01(percent);
    const float slack = 1 - percent;
    // Makes the waves swing over and back. With a wobbleCount of 2 it is -1 at a quarter of the
    // way, 0 at half, 1 at three quarters and 0 on arrival, when the rope is straight.
    const float wobble = std::sin(slack * wobbleCount * kPi);

    std::vector<Vec3>& points = lineRenderer->points;
    points.resize(resolution);
    for (int i = 0; i < resolution; ++i) {
        const float along = static_cast<float>(i) / resolution;
        // Nothing sways at the hand, where the inner sine is zero, and the factor 1 - along calms
        // the waves towards the tip.
        const float sway = (1 - along) * waveSize * wobble * std::sin(slack * along * waveCount * 2 * kPi);
        points[i] = start + reach * along + Vec3(0, sway, sway);
    }
    PlaceHook(points.back(), targetPos);
}

void GrapplingRope::PlaceHook(Vec3 position, Vec3 towards) {
    hook->Owner().SetPosition(position);
    hook->Owner().SetRotation(LookRotation(towards - Owner().Position()));
}

void GrapplingRope::PullTautTo(Vec3 tip) {
    // Two points are enough for a straight rope; SetPoints restores the full number at the next
    // throw.
    lineRenderer->points = {Owner().Position(), tip};
    PlaceHook(tip, tip);
}

void GrapplingRope::UpdateRopePosition() {
    if (hook->target) PullTautTo(hook->target->Position());
}

void GrapplingRope::HookSuccess() {
    SetPoints(hook->target->Position(), 1);
}

void GrapplingRope::PullBack(Vec3 startPos, float duration, Action callBack) {
    Tweens::Value(this, 0.0f, 1.0f, duration, [this, startPos](float done) {
        // The hand's position is read anew at each step, so the hook comes home even while the
        // player is falling.
        PullTautTo(Lerp(startPos, Owner().Position(), done));
    }).Ease(moveCurve);
    // With the OutCubic curve the hook has covered 1 - 0.5^3 = 0.875 of its way at half time, so a
    // callback that hides the rope does so close to the hand.
    Tweens::After(this, duration / 2, std::move(callBack));
}

float GrapplingRope::LookAtAngle(Vec3 target) const {
    // Ignores z. An offset of (1, 1) gives 45 degrees, and results lie between -180 and 180.
    const Vec3 offset = target - Owner().Position();
    return std::atan2(offset.y, offset.x) * kRadToDeg;
}

}  // namespace wt
