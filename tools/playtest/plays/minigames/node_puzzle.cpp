/*
 * Solves the node puzzle on a copy of its board, then taps the answer out on the screen.
 * SolveNodeBoard settles the tiles one by one, counting lit pipes at the sources as its score, and
 * PlayNodePuzzle turns the resulting list into taps.
 */
#include "playtest/plays/minigames/node_puzzle.h"

#include "game/minigames/node_connect/node_connect_screen.h"

namespace wt::playtest {
namespace {

using nodes::NodeBoard;

int LitSourcePipes(const NodeBoard& board) {
    int lit = 0;
    for (int index = 0; index < nodes::ROW * nodes::COL; ++index) {
        if (board.At(index).isOriginal) lit += board.At(index).LitPipes();
    }
    return lit;
}

}  // namespace

// Only the pipes that meet a source count, so each tile can be turned to its best without regard to the others.
std::optional<std::vector<int>> SolveNodeBoard(NodeBoard board) {
    std::vector<int> taps;
    for (int index = 0; index < nodes::ROW * nodes::COL; ++index) {
        if (!board.At(index).shown || board.At(index).isOriginal) continue;
        NodeBoard trial = board;
        int bestTurns = 0;
        for (int turns = 1; turns < nodes::kDirections; ++turns) {
            trial.Rotate(index);
            // The lit pipes are worked out anew after a turn, since the score below reads them.
            trial.AllNodeConnect();
            // Ties are refused, so the fewest turns win. The trial keeps turning from the tile's
            // first position, which makes turns the full number of taps.
            if (LitSourcePipes(trial) <= LitSourcePipes(board)) continue;
            board = trial;
            bestTurns = turns;
        }
        // One entry per turn: 3 turns of tile 7 add 7, 7, 7, and 0 turns add nothing.
        taps.insert(taps.end(), bestTurns, index);
    }
    return board.CheckGame() ? std::optional(taps) : std::nullopt;
}

void PlayNodePuzzle(Driver& game) {
    game.Until("NodeConnectScreen");
    const auto taps = SolveNodeBoard(Scenes::Find<NodeConnectScreen>()->Board());
    if (!taps) throw Failure("this puzzle has no solution");
    for (const int index : *taps) game.TapWhenReady(fmt::format("Node{}", index));
    game.Gone("NodeConnectScreen");
}

}  // namespace wt::playtest
