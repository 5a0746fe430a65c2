#pragma once

#include <vector>

#include "engine/engine.h"

namespace wt {

/// Centre to centre along the ground, in units, where a monster of that body radius stands beside a person at rest:
/// nearer, one shows inside the other's body.
float SideBySideGap(float monsterRadius);

/// Where a monster of that body radius, meant to stand at `offset` from a person, stands: there, or further out along
/// the same line to `SideBySideGap`, and to the camera's right when `offset` is none.
Vec3 OffsetBeside(Vec3 offset, float monsterRadius);

/// Whether a monster of that body radius at `at` stands in the way of a person at `person` who faces another at
/// `other`: inside one of the two, or across the line between them.
bool StandsInTheWay(Vec3 at, float monsterRadius, Vec3 person, Vec3 other);

/// The way that the player has come, as points at height 0, oldest first.
class PlayerTrail : public Component {
public:
    float minStep = 0.5f;
    int maxPoints = 100;
    float stoppingDistance = 0.3f;  ///< Squared: the follower stops this near.

    int Count() const { return static_cast<int>(_points.size()); }
    Vec3 GetPoint(int index) const { return _points.at(index); }
    /// The older of equals; -1 when there are no points.
    int FindNearestIndex(Vec3 fromPos) const;
    /// Drops that many old points, unless none would be left.
    void Prune(int pointsToPrune);
    void Clear() { _points.clear(); }

private:
    void Start() override;
    void LateUpdate() override;

    std::vector<Vec3> _points;
    Vec3 _lastPoint{0};
};

/// Leads the follower along the trail.
class FollowerSteering {
public:
    static constexpr float ReanchorCooldown = 0.5f;  ///< Seconds.
    static constexpr int LookAhead = 2;              ///< Points.
    static constexpr float ReachRadius = 0.25f;

    /// Units to the side of the trail that the follower keeps while the player walks toward the camera, so that it
    /// walks beside them rather than straight behind, where its head shows on theirs.
    float aside = 0;

    /// Where a follower at `follower` should head this frame.
    Vec3 GetFollowerInput(PlayerTrail& trail, Vec3 follower, float seconds);
    /// Its next speed factor, which grows with its distance from the player.
    float UpdateFollowerSpeed(PlayerTrail& trail, Vec3 follower, float adjustedSpeed, float seconds) const;

private:
    Vec3 OffsetToTarget(const PlayerTrail& trail, Vec3 follower) const;
    int TargetIndex(const PlayerTrail& trail) const;
    /// Picks the side of the player that the follower keeps: the one it is on, once it is clearly there.
    void PickSide(const PlayerTrail& trail, Vec3 follower);

    int trailIndex = -1;
    float reanchorTimer = 0;
    float side_ = 1;  // Along x: the camera's right first, as where the follower stands at rest.
};

}  // namespace wt
