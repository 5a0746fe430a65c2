/*
 * Measures the board after tapping Auto, with a short wait that keeps the first moments out of the
 * measured frames.
 */
#include "playtest/plays/modes/board.h"

#include "bench/bench.h"

namespace wt::bench {
namespace {

const Scene kBoard("board", [](Run& run) {
    run.Load([&] { playtest::EnterBoardWith(run.game, 100); });
    run.game.TapWhenReady("Auto");
    run.game.Wait(1.5f);
    run.Measure("board");
});

}  // namespace
}  // namespace wt::bench
