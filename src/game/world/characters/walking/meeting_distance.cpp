#include "game/world/characters/walking/meeting_distance.h"

#include <cmath>

#include "engine/physics/physics.h"
#include "game/world/movement/world_layers.h"

namespace wt {
namespace {

/// Below this, two places count as one.
constexpr float kSamePlace = 1e-4f;
constexpr float kTurnStepDegrees = 15;
constexpr int kTurnSteps = 6;  // A quarter turn.
constexpr int kHalvings = 12;  // Of a step under a unit: to a quarter of a thousandth.
constexpr float kChestHeight = 0.5f;
/// From the camera's line of sight along the ground: nearer it, a person of three heads stands in the way of one at
/// arm's length behind them.
constexpr float kLeastMeetingAngleDegrees = 40;
// One who makes for a spot at arm's length comes to rest a hair beyond it, where the way to the spot is too short to
// walk: that is arrival too, or they would stand there for good.
constexpr float kArrivalSlack = 0.01f;

}  // namespace

bool IsWithinArmsLength(Vec3 walker, Vec3 person) {
    return glm::length(Flat(person - walker)) <= kArmsLength + kArrivalSlack;
}

std::optional<Vec3> SpotRound(Vec3 centre, Vec3 direction, float distance, const SpotTest& fits) {
    const Vec3 ahead = Normalized(Flat(direction)) * distance;
    for (int step = 0; step <= kTurnSteps; ++step) {
        for (const float side : {1.0f, -1.0f}) {
            const Vec3 spot = centre + AngleAxis(side * static_cast<float>(step) * kTurnStepDegrees, kUp) * ahead;
            if (!fits || fits(spot)) return spot;
            if (step == 0) break;
        }
    }
    return std::nullopt;
}

bool IsInLineOfSight(Vec3 from, Vec3 person) {
    const Vec3 toward = Flat(from - person);
    return std::abs(toward.x) < glm::length(toward) * std::sin(glm::radians(kLeastMeetingAngleDegrees));
}

std::optional<Vec3> SpotAside(Vec3 from, Vec3 person, const SpotTest& fits) {
    const Vec3 toward = Flat(from - person);
    const float near = toward.x < 0 ? -1.0f : 1.0f;
    const float along = toward.z < 0 ? -1.0f : 1.0f;
    for (const float side : {near, -near}) {
        for (int step = 0; step <= kTurnSteps; ++step) {
            const float angle = glm::radians(kLeastMeetingAngleDegrees + kTurnStepDegrees * static_cast<float>(step));
            if (angle > glm::radians(90.0f)) break;
            const Vec3 spot = person + Vec3(side * std::sin(angle), 0, along * std::cos(angle)) * kArmsLength;
            if (!fits || fits(spot)) return spot;
        }
    }
    return std::nullopt;
}

Vec3 MeetingSpot(Vec3 from, Vec3 person, const SpotTest& fits) {
    if (glm::length(Flat(from - person)) <= kArmsLength || !IsInLineOfSight(from, person)) return person;
    return SpotAside(from, person, fits).value_or(person);
}

Vec3 StepBackSpot(Vec3 from, Vec3 other, float distance, const SpotTest& fits) {
    const Vec3 away = Flat(from - other);
    const float apart = glm::length(away);
    if (apart >= distance) return from;
    const Vec3 back = apart > kSamePlace ? away / apart : -kForward;
    float step = distance - apart;
    if (!fits || fits(from + back * step)) return from + back * step;
    float taken = 0;
    for (int halving = 0; halving < kHalvings; ++halving) {
        const float tried = (taken + step) / 2;
        (fits(from + back * tried) ? taken : step) = tried;
    }
    return from + back * taken;
}

SpotTest ClearWayFrom(Vec3 from, float radius, std::uint32_t solids) {
    return [=](Vec3 spot) { return IsClearWay(from, spot, radius, solids); };
}

Vec3 ClearMeetingSpot(Vec3 from, Vec3 person, float radius) {
    constexpr std::uint32_t kSolids = world_layer::Mask(0) | world_layer::Mask(world_layer::kWalker);
    return MeetingSpot(from, person, ClearWayFrom(from, radius, kSolids));
}

bool IsClearWay(Vec3 from, Vec3 to, float radius, std::uint32_t solids) {
    const Vec3 step = Flat(to - from);
    if (glm::length(step) <= 0) return true;
    return !Physics::Raycast(from + kUp * kChestHeight, step, glm::length(step) + radius, solids);
}

}  // namespace wt
