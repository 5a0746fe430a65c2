/*
 * Classifies the device as low-spec from its memory and Android API level, and keeps the first
 * answer for the rest of the run.
 */
#include "game/services/ads/ad_safety_manager.h"

#include <optional>

#include "engine/core/run/runtime.h"
#include "engine/platform/device_facts.h"

namespace wt {
namespace {

constexpr float kLeastMemoryGb = 2.7f;
constexpr int kLeastSdkLevel = 26;
constexpr float kAssumedMemoryGb = 2;
constexpr int kAssumedSdkLevel = 30;

const PerRun<std::optional<bool>> kVerdict;

}  // namespace

bool AdSafetyManager::IsLowDevice() {
    if (!kVerdict->has_value()) *kVerdict = IsLowSpecDevice();
    return kVerdict->value();
}

bool AdSafetyManager::IsLowSpecDevice() {
    return GetTotalRAMInGB() < kLeastMemoryGb || GetAndroidSDKInt() < kLeastSdkLevel;
}

float AdSafetyManager::GetTotalRAMInGB() {
    const int megabytes = DeviceFacts::Current().memoryMb;
    // 2048 MB gives 2.0 and counts as low, 3072 MB gives 3.0 and passes. An unreported size
    // becomes 2, below the limit of 2.7.
    return megabytes > 0 ? static_cast<float>(megabytes) / 1024 : kAssumedMemoryGb;
}

int AdSafetyManager::GetAndroidSDKInt() {
    const int level = DeviceFacts::Current().sdkLevel;
    // An unreported level becomes 30, which passes the limit of 26, so that memory alone decides.
    return level > 0 ? level : kAssumedSdkLevel;
}

}  // namespace wt
