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
/// Round a person from the camera's line of sight behind them, in degrees along the ground, where one who carries words
/// over their head (a name tag, a talk button, a speech bubble) stands to meet them. Nearer the line, the person, who
/// stands nearer the camera, hides the body of one of three heads at arm's length behind them; further round, where
/// the two stand level or the worded one nearer the camera, those words hang over the person.
constexpr float kLeastMeetingAngleDegrees = 40;
constexpr float kMostMeetingAngleDegrees = 75;
/// Slack at either end of that band, so that one who stands at its edge does not count as out of it.
constexpr float kBandSlackDegrees = 0.5f;
// One who makes for a spot at arm's length comes to rest a hair beyond it, where the way to the spot is too short to
// walk: that is arrival too, or they would stand there for good.
constexpr float kArrivalSlack = 0.01f;

/// Of arm's length along x from a person: as near their line of sight as this, one may step aside either way.
constexpr float kNearlyInLine = 0.25f;

/// Degrees round `centre` from the camera's line of sight behind it to `at`, along the ground: 0 right behind, 180
/// right before it, nearer the camera.
float AngleOffBehind(Vec3 at, Vec3 centre) {
    const Vec3 toward = Flat(at - centre);
    return glm::degrees(std::atan2(std::abs(toward.x), toward.z));
}

/// Where the worded one of the two stands round the other, in the degrees of `AngleOffBehind`.
float WordedAngle(Vec3 from, Vec3 person, Worded worded) {
    return worded == Worded::From ? AngleOffBehind(from, person) : AngleOffBehind(person, from);
}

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

bool IsInLineOfSight(Vec3 from, Vec3 person, Worded worded) {
    const float angle = WordedAngle(from, person, worded);
    return angle < kLeastMeetingAngleDegrees - kBandSlackDegrees ||
           angle > kMostMeetingAngleDegrees + kBandSlackDegrees;
}

// The worded one's angle is tried from the end of the band nearer where it stands, a turn step at a time to the other.
std::optional<Vec3> SpotAside(Vec3 from, Vec3 person, const SpotTest& fits, Worded worded, float side) {
    const Vec3 toward = Flat(from - person);
    const bool inLine = std::abs(toward.x) < kNearlyInLine * kArmsLength;
    const float near = (inLine && side != 0 ? side : toward.x) < 0 ? -1.0f : 1.0f;
    const float now = WordedAngle(from, person, worded);
    const bool fromLeast = now < (kLeastMeetingAngleDegrees + kMostMeetingAngleDegrees) / 2;
    const float first = fromLeast ? kLeastMeetingAngleDegrees : kMostMeetingAngleDegrees;
    const float last = fromLeast ? kMostMeetingAngleDegrees : kLeastMeetingAngleDegrees;
    const float turn = fromLeast ? kTurnStepDegrees : -kTurnStepDegrees;
    for (const float side : {near, -near}) {
        for (int step = 0;; ++step) {
            const float tried = first + turn * static_cast<float>(step);
            const float angle = fromLeast ? std::min(tried, last) : std::max(tried, last);
            // The angle of the one at `from` round the person.
            const float at = glm::radians(worded == Worded::From ? angle : 180 - angle);
            const Vec3 spot = person + Vec3(side * std::sin(at), 0, std::cos(at)) * kArmsLength;
            if (!fits || fits(spot)) return spot;
            if (angle == last) break;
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
