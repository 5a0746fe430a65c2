/*
 * Tells whether two places are near enough to meet, and finds where one must move to restore a
 * gap.
 */
#include "game/world/characters/meeting_distance.h"

namespace wt {
namespace {

/// Below this, two places count as one.
constexpr float kSamePlace = 1e-4f;

}  // namespace

bool IsWithinArmsLength(Vec3 walker, Vec3 person) {
    return glm::length(Flat(person - walker)) <= kArmsLength;
}

Vec3 StepBackSpot(Vec3 from, Vec3 other, float distance) {
    const Vec3 away = Flat(from - other);
    const float apart = glm::length(away);
    if (apart >= distance) return from;
    // Standing 0.5 apart with 2 asked, it moves 1.5 on along the same line.
    const Vec3 back = apart > kSamePlace ? away / apart : -kForward;
    return from + back * (distance - apart);
}

}  // namespace wt
