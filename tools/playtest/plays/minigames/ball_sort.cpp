/*
 * Opens the ball-sort puzzle at a chosen level and solves it by tapping tubes, with moves that the
 * game's own solver works out from the current board.
 */
#include "playtest/plays/minigames/ball_sort.h"

#include "content/ball_sort/solver.h"
#include "engine/io/json/record_json.h"
#include "engine/io/storage/prefs.h"
#include "game/minigames/ball_sort/board/board_manager.h"
#include "playtest/plays/story/start_at.h"

namespace wt::playtest {

using ballsort::BoardManager;

void OpenBallSort(Driver& game, int level) {
    // The stored number is of levels completed, so level 5 is opened by storing 4, before the
    // restart.
    Prefs::SetInt("levelCompleted", level - 1);
    StartAt(game, 0, {-0.6f, 17.3f});
    OpenSortGame(game);
}

void OpenSortGame(Driver& game) {
    game.TapWhenReady("Sort");
    game.Until("Tube0/Glass");
}

void TapTube(Driver& game, int index) {
    game.Tap(fmt::format("Tube{}/Glass", index));
}

void SolveBallSort(Driver& game) {
    const BoardManager& board = *BoardManager::INSTANCE;
    // Level 1 has a fixed answer and skips the solver: tube 1, then tube 0.
    if (board.levelIndex == 1) {
        TapTube(game, 1);
        return TapTube(game, 0);
    }
    const auto moves = Solve(FromJson<ballsort::LevelJson>(board.toLevelString()), board.maxHeight);
    if (!moves) throw Failure("the ball-sort board cannot be solved");
    // A move is two taps, the source and then the target.
    for (const auto& [from, to] : *moves) {
        TapTube(game, from);
        TapTube(game, to);
    }
}

}  // namespace wt::playtest
