#include "game/world/characters/walking/meeting_distance.h"

namespace wt {
namespace {

/// Below this, two places count as one.
constexpr float kSamePlace = 1e-4f;
constexpr float kTurnStepDegrees = 15;
constexpr int kTurnSteps = 6;  // A quarter turn.
constexpr int kHalvings = 12;  // Of a step under a unit: to a quarter of a thousandth.

}  // namespace

bool IsWithinArmsLength(Vec3 walker, Vec3 person) {
    return glm::length(Flat(person - walker)) <= kArmsLength;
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

}  // namespace wt
