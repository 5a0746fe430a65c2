#pragma once

#include "engine/math/color.h"
#include "game/events/board/board_rules.h"

namespace wt {
class Object;
}

namespace wt::board {

/// The colour that a square's white top is painted in for its kind.
Color SquareColor(BlockType kind);

/// The snowy board with its cameras, dice and interface. It is loaded over the world.
void BuildBoardScene(Object& root);

}  // namespace wt::board
