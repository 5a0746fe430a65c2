#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/math/math.h"

namespace wt {

/// Centre to centre, along the ground, in units: near enough to talk, far enough that neither body stands in the
/// other's on screen.
inline constexpr float kArmsLength = 1.0f;

/// Centre to centre along the ground, in units: nearer than this along the camera's line of sight, one body stands in
/// the other's on screen, or touches it.
inline constexpr float kInLineReach = 2 * kArmsLength;

/// How near one who waits notices the player, centre to centre along the ground, in units: a step and a half, from
/// any side, so that a player who walks up and stops short is not left facing a trainer who takes no notice.
inline constexpr float kWaitingTrainerReach = 1.5f;

/// How near a walking trainer already beaten offers talk, centre to centre along the ground, in units: about where one
/// still unbeaten would have met the player, well before the two bodies touch.
inline constexpr float kBeatenTrainerTalkRadius = 1.5f;

/// How near a gatekeeper once passed, who stands aside at the edge of the way, offers talk, in the same units: a step
/// beyond arm's length, so that the way past it and the road beyond do not offer talk too.
inline constexpr float kAsideTalkRadius = 1.2f;

/// Whether one who walks up to a person at `person` has come to arm's length.
bool IsWithinArmsLength(Vec3 walker, Vec3 person);

/// Whether a spot on the ground will do; an empty test takes any.
using SpotTest = std::function<bool(Vec3)>;

/// The spot `distance` from `centre` along the ground and at its height, as near `direction` as `fits` allows: it
/// turns up to a quarter turn to either side, nearest first. None when no spot fits.
std::optional<Vec3> SpotRound(Vec3 centre, Vec3 direction, float distance, const SpotTest& fits = {});

/// Where someone at `from` stands to face `other` no nearer than `distance`: straight back along the ground, as far as
/// `fits` allows; `from` itself when already that far. From the very same place, back towards the camera (-z).
/// `fits` must take every spot between `from` and one that it takes, as a convex area or a way clear of walls does.
Vec3 StepBackSpot(Vec3 from, Vec3 other, float distance, const SpotTest& fits = {});

/// Which of two who meet carries words over their head, a name tag, a talk button or a speech bubble: the one at
/// `from`, as a person who walks up to the player, or the `person`, as one whom the player steps back from.
enum class Worded { From, Person };

/// Whether one at `from` stands where, on screen, the body of one of the two would stand in the other's, or the words
/// over the worded one's head over the other: along the camera's line of sight through `person`, or nearly level with
/// them, or the worded one nearer the camera.
bool IsInLineOfSight(Vec3 from, Vec3 person, Worded worded = Worded::From);

/// The spot at arm's length from `person`, out of the camera's line of sight through them as `IsInLineOfSight` sees
/// it, that is as near where `from` stands as `fits` allows: on the side of `from` first, or on the side that `side`
/// gives along x where `from` is nearly in line with them; none when no spot fits.
std::optional<Vec3> SpotAside(Vec3 from, Vec3 person, const SpotTest& fits = {}, Worded worded = Worded::From,
                              float side = 0);

/// Where one who carries words over their head and comes from `from` to meet a person at `person` makes for. Where
/// they come along the camera's line of sight, from behind the person or from in front, one would stand in the other's
/// body on screen, or their words over the person: they swing aside to a spot at arm's length, as `SpotAside` gives,
/// a little behind the person from in front. Otherwise, and where no spot fits, the person.
Vec3 MeetingSpot(Vec3 from, Vec3 person, const SpotTest& fits = {});

/// Takes the spots that a walker of that radius at `from` can walk straight to, through nothing on those layers.
SpotTest ClearWayFrom(Vec3 from, float radius, std::uint32_t solids);

/// `MeetingSpot` for a walker of that radius, among the spots that it can walk straight to.
Vec3 ClearMeetingSpot(Vec3 from, Vec3 person, float radius);

/// Whether a body of that radius can be moved from `from` to `to` without going through anything on those layers.
bool IsClearWay(Vec3 from, Vec3 to, float radius, std::uint32_t solids);

}  // namespace wt
