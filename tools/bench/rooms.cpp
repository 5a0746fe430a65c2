#include "bench/bench.h"
#include "playtest/plays/story/start_at.h"

namespace wt::bench {
namespace {

/// The home at its door, with the garden round the house that a tall window shows.
const Scene kRoom("room", [](Run& run) {
    playtest::StartAt(run.game, 0, {0, 0});
    run.Load([&] { playtest::EnterRoom(run.game, 0); });
    run.Measure("room");
});

}  // namespace
}  // namespace wt::bench
