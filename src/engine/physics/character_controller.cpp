/*
 * Moves a character's capsule through the world without a solver: it is shifted in short steps and
 * pushed out of whatever it has entered. Move gathers the nearby solids once, lets a Slide make
 * the level part of the motion and then the vertical part, and only afterwards writes the result
 * back to the object, so the object's own pose is untouched while the path is being worked out.
 * Hits are collected on the way and raised last, when position, ground state and velocity are
 * already up to date for the handlers.
 */
#include "engine/physics/character_controller.h"

#include <algorithm>

#include "engine/core/run/runtime.h"
#include "engine/core/run/time.h"
#include "engine/physics/internal/physics_world.h"
#include "engine/physics/smooth_motion.h"

namespace wt {
namespace {

using detail::Contact;
using detail::PhysicsProxy;
using detail::Volume;

constexpr float kTouching = 1e-4f;
constexpr int kPushesPerStep = 6;
constexpr int kMostSteps = 200;
/// A box's edge carries the capsule for as long as the contact points at least this much upwards.
constexpr float kLeastEdgeLift = 0.2f;

/// One move: short steps, after each of which the capsule is pushed out of whatever it has entered.
struct Slide {
    // Steps are at most half a radius long, so that thin solids are not jumped over: with radius
    // 0.2, a motion of 0.35 becomes 4 steps of 0.0875. Beyond 200 steps they grow longer instead.
    // Zero motion makes no steps, and so finds neither hits nor ground.
    void Travel(Vec3 motion) {
        const int steps = std::min(CeilToInt(glm::length(motion) / (capsule.radius / 2)), kMostSteps);
        for (int i = 0; i < steps; ++i) {
            capsule.center += motion / static_cast<float>(steps);
            // Leaving one solid can press the capsule into another, as in a corner, so the search
            // is repeated until nothing is entered or the limit is reached.
            for (int push = 0; push < kPushesPerStep && PushOut(motion);) ++push;
            // A fall ends at the first ground, or the remaining steps would press on into it.
            if (grounded && motion.y < 0) return;
        }
    }

    bool PushOut(Vec3 motion) {
        const PhysicsProxy* deepest = nullptr;
        // The starting depth is a threshold: contacts no deeper than this count as touching, and
        // do not push.
        Contact contact{kUp, kTouching};
        for (const PhysicsProxy* solid : solids) {
            const Contact candidate = detail::RoundContact(capsule, solid->volume);
            if (candidate.depth <= contact.depth) continue;
            contact = candidate;
            deepest = solid;
        }
        if (!deepest) return false;
        capsule.center += WayOut(*deepest, contact, motion);
        const auto isSame = [&](const auto& hit) { return hit.first == &deepest->collider; };
        // A solid is reported once for each move, with the normal of its first push.
        if (std::ranges::none_of(hits, isSame)) hits.emplace_back(deepest->collider, contact.normal);
        return true;
    }

    Vec3 WayOut(const PhysicsProxy& solid, const Contact& contact, Vec3 motion) {
        const Vec3 level = Normalized(Flat(contact.normal));
        // Characters part sideways only, so one never lifts or grounds another. If one is exactly
        // above the other there is no level direction, and right is taken.
        if (solid.isCharacter) return (level == kZero ? kRight : level) * contact.depth;

        // From the capsule's lowest point to the top of the solid's bounds.
        const float rise = solid.volume.center.y + solid.volume.Reach().y - (capsule.center.y - capsule.Reach().y);
        const bool isLedge = solid.volume.isBox && rise <= stepOffset + kTouching;
        const bool falling = motion.y < 0;
        if (contact.normal.y >= leastGroundLift || (isLedge && falling && contact.normal.y >= kLeastEdgeLift)) {
            grounded = true;
            // Straight up rather than along the normal, so that standing on a slope does not creep
            // downhill. With normal.y 0.8 and depth 0.04 the lift is 0.05, limited to what brings
            // the feet to the solid's top.
            return kUp * std::min(contact.depth / contact.normal.y, std::max(rise, contact.depth));
        }
        // Only a capsule that was grounded after the previous move steps up, and only when walking
        // towards the face. Vertical motion has no level part, so it never gets here.
        if (isLedge && mayStep && glm::dot(motion, level) < 0) return kUp * rise;
        // A steep face is a wall to one who walks, and a slide to one who falls.
        if (motion.y == 0 && level != kZero)
            return level * (contact.depth / std::max(glm::dot(level, contact.normal), 0.5f));
        return contact.normal * contact.depth;
    }

    Volume capsule;
    float stepOffset;
    float leastGroundLift;
    bool mayStep;
    std::vector<PhysicsProxy*> solids;
    std::vector<std::pair<Ref<Collider>, Vec3>> hits;
    bool grounded = false;
};

}  // namespace

void CharacterController::Move(Vec3 motion) {
    if (!IsActiveAndEnabled()) return;
    auto& world = Runtime::Get<PhysicsWorld>();
    const Volume start = PhysicsProxy::VolumeOf(*this);
    if (start.radius <= 0) return;
    // The limit becomes the least upward part of a ground normal: 45 degrees gives about 0.707.
    Slide slide{start, stepOffset, std::cos(slopeLimit * kDegToRad), grounded_};
    // The box covers the whole path, with room for a step up.
    slide.solids = world.Near(start.center + motion / 2.0f, start.Reach() + glm::abs(motion) / 2.0f + stepOffset);
    std::erase_if(slide.solids, [&](const PhysicsProxy* other) {
        return other->collider.IsTrigger() || other->collider.Owner().IsInside(Owner()) ||
               !world.LayersMeet(Owner().layer, other->collider.Owner().layer);
    });

    slide.Travel(Flat(motion));
    slide.Travel(kUp * motion.y);

    // Rounding alone must not count as moving, or a character at rest would never stop disturbing its triggers.
    const Vec3 shift = slide.capsule.center - start.center;
    if (Time::InFixedStep()) Owner().GetOrAdd<SmoothMotion>().NoteStepBegins();
    if (glm::length(shift) > 1e-5f) Owner().Translate(shift);
    grounded_ = slide.grounded;
    // Taken from the distance really covered, so walking straight into a wall gives zero.
    velocity_ = Time::Delta() > 0 ? shift / Time::Delta() : kZero;
    for (const auto& [collider, normal] : slide.hits) {
        // An earlier handler may have destroyed this collider.
        if (collider) onHit.Emit(*collider, normal);
    }
}

}  // namespace wt
