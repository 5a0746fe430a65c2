#pragma once

#include <cstdint>

/// Frame time, in seconds. Scaled time follows the time scale; real time does not.
namespace wt::Time {

inline constexpr float kFixedDelta = 0.02f;

/// Scaled length of this frame; inside a fixed step, `kFixedDelta`.
float Delta();
float RealDelta();
/// Scaled time since the start.
double Now();
double RealNow();
std::int64_t Frame();

float Scale();
/// Takes effect with the next frame.
void SetScale(float scale);

bool InFixedStep();
/// How far this frame lies between the last fixed step and the next, 0..1.
float FixedStepFraction();

}  // namespace wt::Time
