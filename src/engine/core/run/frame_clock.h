#pragma once

#include <cstdint>

namespace wt::detail {

/// The numbers behind `Time`, moved on by the runtime.
struct FrameClock {
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    double now = 0;
    double realNow = 0;
    double unsteppedSeconds = 0;
    std::int64_t frame = 0;
    bool inFixedStep = false;

    void BeginFrame(float realSeconds, bool paused);
    /// Takes one fixed step's worth of time, if that much has gathered.
    bool TakeFixedStep();
};

FrameClock& TheFrameClock();

}  // namespace wt::detail
