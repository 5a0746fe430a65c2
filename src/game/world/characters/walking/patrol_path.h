#pragma once

#include <string>

#include "engine/platform/date_time.h"
#include "engine/scene/object.h"
#include "game/world/maps/layout/npc_data_config.h"

namespace wt {

/// The points that a character walks between. They are its children.
class PatrolPath : public Component {
public:
    struct Sphere {
        Vec3 center;
        float radius;
    };

    PatrolPathMode patrolPathMode = PatrolPathMode::BackAndForth;
    float waitTime = 3;        ///< The longest pause at a point, in seconds.
    float disappearTime = 20;  ///< Seconds that a beaten wild monster stays away.
    int CurrentPoint = 0;

    void Init(const PatrolPathData& data);
    void AddWaypoint(Vec3 localPosition);
    int Count() const { return Owner().ChildCount(); }
    bool IsValidPath() const { return Count() > 0; }
    Object& GetCurrentPoint() const { return Owner().Child(CurrentPoint); }
    float GetWaitingTime() const;
    /// A back-and-forth path ends on its last point.
    void TryNextPoint();
    /// Holds every point of a valid path, in world space.
    Sphere CaculateSphereOfPatrolPath() const;
};

/// When a beaten wild monster comes back. It is kept in the preferences, under the character's key.
struct PatrolPathTimerData {
    std::string timeComplete;

    /// A missing or damaged entry gives an empty record.
    static PatrolPathTimerData LoadData(const std::string& key);
    void SaveData(const std::string& key) const;
    void SetTimeComplete(const std::string& key, DateTime time);
    /// The smallest date when there is none.
    DateTime GetTimeComplete() const { return DateTime::FromBinaryText(timeComplete); }

    void Fields(auto& field) { field("timeComplete", timeComplete); }
};

}  // namespace wt
