#pragma once

#include <optional>
#include <vector>

#include "game/minigames/node_connect/node_board.h"
#include "playtest/driver.h"

namespace wt::playtest {

/// The cells to tap, in order, that solve a board; nothing when it cannot be solved.
std::optional<std::vector<int>> SolveNodeBoard(nodes::NodeBoard board);

/// Solves the puzzle that is on screen, and waits for it to close.
void PlayNodePuzzle(Driver& game);

}  // namespace wt::playtest
