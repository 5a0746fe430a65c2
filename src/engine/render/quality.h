#pragma once

#include "engine/core/lifetime/signal.h"

/// How much work a frame may take.
namespace wt::Quality {

inline constexpr int kLowest = 0;
inline constexpr int kMultisampled = 2;  ///< From this level on, edges are smoothed.
inline constexpr int kDefault = 3;
inline constexpr int kHighest = 5;

int Level();
/// Clamped to the range.
void SetLevel(int level);
/// Raised after the level has changed.
Signal<>& Changed();

}  // namespace wt::Quality
