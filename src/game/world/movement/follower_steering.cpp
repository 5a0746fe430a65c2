#include "game/world/movement/follower_steering.h"

namespace wt {
namespace {

constexpr float kNoOffsetSquared = 0.0001f;
/// A move this long in one frame was no walk, and there is no way to follow along it.
constexpr float kTeleportDistance = 3;

/// A person three heads tall, across the shoulders, and the room that is left between the two bodies.
constexpr float kPersonRadius = 0.28f;
constexpr float kBetweenBodies = 0.2f;

float Squared(Vec3 vector) {
    return glm::dot(vector, vector);
}

/// Along x from the player, in units: nearer, the follower is behind them rather than on a side.
constexpr float kClearlyOnASide = 0.15f;

/// The way that the player walks now, along the ground: their newest stretch of trail; none before they have one.
Vec3 Heading(const PlayerTrail& trail) {
    const int count = trail.Count();
    return count < 2 ? kZero : Normalized(Flat(trail.GetPoint(count - 1) - trail.GetPoint(count - 2)));
}

Vec3 StraightTo(Vec3 player, Vec3 follower, float stopSquared) {
    return Squared(player - follower) < stopSquared ? kZero : Normalized(Flat(player - follower));
}

}  // namespace

void PlayerTrail::Start() {
    _lastPoint = Flat(Owner().Position());
    _points.push_back(_lastPoint);
}

void PlayerTrail::LateUpdate() {
    const Vec3 here = Flat(Owner().Position());
    const float moved = glm::distance(here, _lastPoint);
    if (moved < minStep) return;
    if (moved > kTeleportDistance) Clear();
    _points.push_back(_lastPoint = here);
    if (Count() > maxPoints) Prune(1);
}

float SideBySideGap(float monsterRadius) {
    return kPersonRadius + monsterRadius + kBetweenBodies;
}

Vec3 OffsetBeside(Vec3 offset, float monsterRadius) {
    const float gap = SideBySideGap(monsterRadius);
    if (glm::length(Flat(offset)) >= gap) return offset;
    const Vec3 along = Normalized(Flat(offset));
    return (along == kZero ? kRight : along) * gap + kUp * offset.y;
}

bool StandsInTheWay(Vec3 at, float monsterRadius, Vec3 person, Vec3 other) {
    const Vec3 from = Flat(at - person);
    const Vec3 line = Flat(other - person);
    const float gap = SideBySideGap(monsterRadius);
    if (glm::length(Flat(at - other)) < gap || glm::length(from) < gap) return true;
    const float along = glm::dot(from, line) / std::max(glm::dot(line, line), kNoOffsetSquared);
    return along > 0 && along < 1 && glm::length(from - line * along) < kPersonRadius + monsterRadius;
}

int PlayerTrail::FindNearestIndex(Vec3 fromPos) const {
    if (_points.empty()) return -1;
    const auto nearest =
        std::ranges::min_element(_points, {}, [&](Vec3 point) { return Squared(point - Flat(fromPos)); });
    return static_cast<int>(nearest - _points.begin());
}

void PlayerTrail::Prune(int pointsToPrune) {
    if (pointsToPrune > 0 && pointsToPrune < Count()) _points.erase(_points.begin(), _points.begin() + pointsToPrune);
}

int FollowerSteering::TargetIndex(const PlayerTrail& trail) const {
    return std::min(trailIndex + LookAhead, trail.Count() - 1);
}

// Toward the camera, the trail lies along its line of sight, and the follower at the player's heels shows behind their
// head: it keeps to a side of the trail. Away from the camera, it shows at their feet, and keeps to the trail.
Vec3 FollowerSteering::OffsetToTarget(const PlayerTrail& trail, Vec3 follower) const {
    const Vec3 beside = kRight * (side_ * aside * std::max(-Heading(trail).z, 0.0f));
    return Flat(trail.GetPoint(TargetIndex(trail)) + beside - follower);
}

void FollowerSteering::PickSide(const PlayerTrail& trail, Vec3 follower) {
    const float across = follower.x - trail.Owner().Position().x;
    if (std::abs(across) > kClearlyOnASide) side_ = across > 0 ? 1.0f : -1.0f;
}

Vec3 FollowerSteering::GetFollowerInput(PlayerTrail& trail, Vec3 follower, float seconds) {
    const Vec3 player = trail.Owner().Position();
    if (trail.Count() < 2) return StraightTo(player, follower, trail.stoppingDistance);

    reanchorTimer -= seconds;
    if (trailIndex < 0 || reanchorTimer <= 0 || trailIndex >= trail.Count()) {
        trailIndex = trail.FindNearestIndex(follower);
        reanchorTimer = ReanchorCooldown;
    }
    if (Squared(player - follower) <= trail.stoppingDistance) return kZero;

    PickSide(trail, follower);
    Vec3 offset = OffsetToTarget(trail, follower);
    if (Squared(offset) <= ReachRadius * ReachRadius) {
        trail.Prune(TargetIndex(trail));
        trailIndex = trail.FindNearestIndex(follower);
        offset = OffsetToTarget(trail, follower);
    }
    return Squared(offset) < kNoOffsetSquared ? StraightTo(player, follower, trail.stoppingDistance)
                                              : Normalized(offset);
}

float FollowerSteering::UpdateFollowerSpeed(PlayerTrail& trail, Vec3 follower, float adjustedSpeed,
                                            float seconds) const {
    float goal = 1;
    if (trail.Count() > 0 && trailIndex >= 0) {
        const float gapSquared = Squared(trail.Owner().Position() - follower);
        if (gapSquared <= trail.stoppingDistance) {
            trail.Clear();
            return adjustedSpeed;
        }
        goal = std::max(1.0f, 2 * gapSquared);
    }
    return Lerp(adjustedSpeed, goal, seconds);
}

}  // namespace wt
