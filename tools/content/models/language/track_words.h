#pragma once

#include "content/source.h"
#include "engine/anim/clip.h"

namespace wt::content::models {

/// Adds the tracks of a line such as `arm,leg rx ~30 y 20:4 50:-2 alt lag=10` to `clip`.
/// Its waves run `repeats` times as often as written.
void AddTracks(const Line& line, int repeats, Clip& clip);

}  // namespace wt::content::models
