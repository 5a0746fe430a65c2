#pragma once

namespace wt {
class Object;
}

namespace wt::board {

/// The snowy board with its cameras, dice and interface. It is loaded over the world.
void BuildBoardScene(Object& root);

}  // namespace wt::board
