#pragma once

#include <optional>
#include <vector>

#include "game/minigames/ball_sort/levels/level_json.h"

namespace wt::ballsort {

/// One ball, from tube to tube.
struct Move {
    int from;
    int to;
};

/// Moves that sort the level, though seldom the fewest. Nothing when there are none, or the search grows too long.
std::optional<std::vector<Move>> Solve(const LevelJson& level, int capacity);

/// Whether legal moves can lead to a position that cannot be solved. It tries them all: for tiny levels only.
bool HasDeadEnd(const LevelJson& level, int capacity);

}  // namespace wt::ballsort
