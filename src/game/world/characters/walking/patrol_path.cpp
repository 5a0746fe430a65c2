/*
 * Keeps the points of a walk as child objects and picks the next one by the path's mode, and
 * stores the return time of a beaten monster. Init adds to the children that are there already,
 * and CurrentPoint is an index into them, so their order is the order of the walk.
 */
#include "game/world/characters/walking/patrol_path.h"

#include "engine/core/diagnostics/log.h"
#include "engine/io/json/record_json.h"
#include "engine/io/storage/compression.h"
#include "engine/io/storage/prefs.h"
#include "engine/math/random.h"

namespace wt {

void PatrolPath::Init(const PatrolPathData& data) {
    patrolPathMode = data.patrolPathMode;
    waitTime = data.waitTime;
    disappearTime = data.disappearTime;
    for (const Vec3& point : data.pathWaypointLocalPos) AddWaypoint(point);
}

void PatrolPath::AddWaypoint(Vec3 localPosition) {
    Owner().AddChild("Waypoint", localPosition);
}

float PatrolPath::GetWaitingTime() const {
    return Random::Range(0.0f, waitTime);
}

void PatrolPath::TryNextPoint() {
    if (!IsValidPath()) return;
    // Wraps to the first point: with 4 points, 3 is followed by 0. A single point is followed by
    // itself.
    const int next = (CurrentPoint + 1) % Count();
    switch (patrolPathMode) {
        case PatrolPathMode::BackAndForth: CurrentPoint = std::min(CurrentPoint + 1, Count() - 1); break;
        case PatrolPathMode::Loop: CurrentPoint = next; break;
        case PatrolPathMode::Roaming: {
            const int drawn = Random::Range(0, Count());
            // A draw of the current point is turned into the next one, so a roaming character
            // moves on whenever there are two points or more.
            CurrentPoint = drawn == CurrentPoint ? next : drawn;
            break;
        }
    }
}

PatrolPath::Sphere PatrolPath::CaculateSphereOfPatrolPath() const {
    Sphere sphere{kZero, 0};
    // The mean of the points: x at 0, 0 and 3 gives centre 1 and radius 2. Without points the loop
    // never divides, and the sphere stays empty at the origin.
    for (const Object* point : Owner().Children()) sphere.center += point->Position() / static_cast<float>(Count());
    for (const Object* point : Owner().Children()) {
        sphere.radius = std::max(sphere.radius, glm::distance(sphere.center, point->Position()));
    }
    return sphere;
}

PatrolPathTimerData PatrolPathTimerData::LoadData(const std::string& key) {
    const std::string stored = Prefs::GetString(key);
    if (stored.empty()) return {};
    try {
        return FromJson<PatrolPathTimerData>(Zlib::DecompressFromBase64(stored));
    } catch (const std::exception& error) {
        Log::Warning("the return time of {} cannot be read: {}", key, error.what());
        return {};
    }
}

void PatrolPathTimerData::SaveData(const std::string& key) const {
    Prefs::SetString(key, Zlib::CompressToBase64(ToJson(*this)));
}

void PatrolPathTimerData::SetTimeComplete(const std::string& key, DateTime time) {
    // Saved at once, so the stored entry matches the record when this returns.
    timeComplete = time.ToBinaryText();
    SaveData(key);
}

}  // namespace wt
