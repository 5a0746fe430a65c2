/*
 * Measures the quarry from a fixed spot in its pit; only entering it counts as loading, since the
 * climb and the walk come after Load.
 */
#include "playtest/plays/minigames/digging.h"

#include "bench/bench.h"
#include "playtest/plays/story/start_at.h"

namespace wt::bench {
namespace {

const Scene kDigging("digging", [](Run& run) {
    playtest::StartAt(run.game, 1, {-14, 4});
    run.Load([&] { playtest::EnterQuarry(run.game); });
    playtest::ClimbIntoPit(run.game);
    playtest::WalkInQuarry(run.game, {0.5f, -3.6f});
    run.Measure("digging");
});

}  // namespace
}  // namespace wt::bench
