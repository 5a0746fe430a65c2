#pragma once

#include <map>

#include "engine/scene/template.h"
#include "game/minigames/running/running_level_data.h"

namespace wt {

/// A stretch of road, `MODULE_LENGTH` long.
class RunningModule : public Component {};

/// Something that stands on the road.
class RunningObject : public Component {
public:
    void Init(const RunningObjectData& data) {
        Owner().SetLocalPose(data.localPosition, Euler(data.localEulerAngles), data.localScale);
    }
};

/// Sends the runner who touches it back to the start.
class RunningObstacle : public Component {
    void OnTriggerEnter(Collider& other) override;
};

/// Throws the runner, and the follower, into the air.
class RunningJumpBooster : public Component {
public:
    float jumpHeight = 1.5f;

private:
    void OnTriggerEnter(Collider& other) override;
};

class RunningFinishTrigger : public Component {
    void OnTriggerEnter(Collider& other) override;
};

/// The pieces of one landscape's roads. A module runs from its origin along +z.
struct RunningModuleSO {
    static const RunningModuleSO& Of(RunningMapType type);

    std::map<std::string, Template<>> dictionaryRunningModule;
    std::map<std::string, Template<>> dictionaryRunningObject;
    Template<> startRunningModule;
    Template<> finishRunningModule;
};

/// Throws, naming the file, when it cannot be read.
RunningLevelData ReadRunningLevel(const std::string& textAsset);
/// Lays out the modules and the objects, and returns the length of the track.
float LayOutTrack(const RunningLevelData& level, Object& moduleHolder, Object& objectHolder);

}  // namespace wt
