/*
 * Moves the speeds of the registered characters one frame on, in three passes: copy each one's
 * data into a record, advance the records in parallel, then write the results back. The workers
 * touch only the records, and the characters themselves are read and written outside the parallel
 * pass.
 */
#include "game/world/movement/speed_job.h"

#include "engine/core/tasks/parallel.h"
#include "game/world/movement/base_controller.h"

namespace wt {
namespace {

constexpr int kCharactersPerBatch = 4;

}  // namespace

void SpeedJobsData::Advance(float seconds) {
    // A longer input counts as 1: (1, 0, 1) is about 1.41 long and still asks for full speed,
    // while a length of 0.5 asks for half.
    const float push = std::min(glm::length(input), 1.0f);
    targetHorizontalSpeed = push * speed;
    // With an acceleration of 24 and a frame of 0.05 seconds, the speed changes by at most 1.2.
    // Deceleration applies only when there is no input at all.
    horizontalSpeed =
        MoveTowards(horizontalSpeed, targetHorizontalSpeed, (push > 0 ? acceleration : decceleration) * seconds);

    if (!isUseGravity) {
        verticalSpeed = 0;
    } else if (isGrounded && verticalSpeed < 0) {
        verticalSpeed = -groundSpeed;
    } else {
        verticalSpeed = MoveTowards(verticalSpeed, -maxVerticalSpeed, gravitySpeed * seconds);
    }
}

void JobCaculateSpeed::OnCreatedSingleton() {
    Scenes::KeepAcrossScenes(this);
}

void JobCaculateSpeed::AddBaseControllerList(BaseController& character) {
    baseControllerList.emplace_back(character);
}

void JobCaculateSpeed::RemoveBaseControllerList(BaseController& character) {
    std::erase(baseControllerList, Ref(character));
}

void JobCaculateSpeed::LateUpdate() {
    // Must come before the copying: destroyed characters cannot be asked for data, and both lists
    // need the same indices below.
    std::erase_if(baseControllerList, [](const auto& character) { return !character; });
    speedJobNTList.clear();
    for (const auto& character : baseControllerList) speedJobNTList.push_back(character->GetSpeedJobData());

    const int count = static_cast<int>(speedJobNTList.size());
    const UpdateSpeedJobs job{speedJobNTList, Time::Delta()};
    ParallelFor(count, kCharactersPerBatch, [job](int i) { job.Execute(i); });

    for (int i = 0; i < count; ++i) {
        const SpeedJobsData& speeds = speedJobNTList[i];
        baseControllerList[i]->SetHorizontalSpeed(speeds.targetHorizontalSpeed, speeds.horizontalSpeed);
        baseControllerList[i]->SetVerticalSpeed(speeds.verticalSpeed);
    }
}

}  // namespace wt
