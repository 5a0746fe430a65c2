/*
 * Keeps one frame clock and answers the time queries from it. `BeginFrame` advances real and
 * scaled time and adds the scaled length to a backlog; each `TakeFixedStep` that succeeds takes
 * one `kFixedDelta` off it.
 */
#include "engine/core/run/time.h"

#include <algorithm>

#include "engine/core/run/frame_clock.h"

namespace wt {
namespace {

/// A longer frame is a stall: the game slows down rather than leaping ahead.
constexpr float kLongestFrameSeconds = 0.25f;

detail::FrameClock frameClock;

}  // namespace

detail::FrameClock& detail::TheFrameClock() {
    return frameClock;
}

void detail::FrameClock::BeginFrame(float realSeconds, bool paused) {
    ++frame;
    realDelta = realSeconds;
    // The cap comes before the scale: a frame of 0.4 s at scale 2 gives 0.25 * 2 = 0.5 s.
    delta = paused ? 0 : std::min(realSeconds, kLongestFrameSeconds) * scale;
    realNow += realDelta;
    now += delta;
    unsteppedSeconds += delta;
}

bool detail::FrameClock::TakeFixedStep() {
    // The flag stays set until a call finds too little backlog, so ask until the answer is false;
    // otherwise `Delta()` goes on returning `kFixedDelta`.
    inFixedStep = unsteppedSeconds >= Time::kFixedDelta;
    if (inFixedStep) unsteppedSeconds -= Time::kFixedDelta;
    return inFixedStep;
}

namespace Time {

float Delta() {
    return frameClock.inFixedStep ? kFixedDelta : frameClock.delta;
}

float RealDelta() {
    return frameClock.realDelta;
}

double Now() {
    return frameClock.now;
}

double RealNow() {
    return frameClock.realNow;
}

std::int64_t Frame() {
    return frameClock.frame;
}

float Scale() {
    return frameClock.scale;
}

void SetScale(float scale) {
    frameClock.scale = std::max(scale, 0.0f);
}

bool InFixedStep() {
    return frameClock.inFixedStep;
}

float FixedStepFraction() {
    return std::min(static_cast<float>(frameClock.unsteppedSeconds / kFixedDelta), 1.0f);
}

}  // namespace Time
}  // namespace wt
