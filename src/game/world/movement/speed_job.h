#pragma once

#include <span>
#include <vector>

#include "engine/math/math.h"
#include "game/core/util/singleton.h"

namespace wt {

class BaseController;

/// All that a character's speeds depend on. Speeds are units a second.
struct SpeedJobsData {
    Vec3 input{0};
    float horizontalSpeed = 0;
    float targetHorizontalSpeed = 0;
    float speed = 0;
    float acceleration = 0;
    float decceleration = 0;
    bool isUseGravity = true;
    bool isGrounded = false;
    float verticalSpeed = 0;
    float groundSpeed = 0;
    float maxVerticalSpeed = 0;
    float gravitySpeed = 0;

    /// Eases both speeds towards their targets.
    void Advance(float seconds);
};

/// One step of the speeds of many characters, a record each; safe to run on worker threads.
struct UpdateSpeedJobs {
    std::span<SpeedJobsData> speedJobDataArray;
    float deltaTime = 0;  ///< Seconds.

    void Execute(int index) const { speedJobDataArray[index].Advance(deltaTime); }
};

/// Works out the speeds of the registered characters on worker threads: for crowds.
class JobCaculateSpeed : public AutoSingleton<JobCaculateSpeed> {
public:
    void AddBaseControllerList(BaseController& character);
    void RemoveBaseControllerList(BaseController& character);

private:
    void OnCreatedSingleton() override;
    void LateUpdate() override;

    std::vector<Ref<BaseController>> baseControllerList;
    std::vector<SpeedJobsData> speedJobNTList;
};

}  // namespace wt
