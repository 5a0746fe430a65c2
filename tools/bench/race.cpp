#include "playtest/plays/minigames/race.h"

#include "bench/bench.h"

namespace wt::bench {
namespace {

/// All three racers, running up to a row of track monsters.
const Scene kRace("race", [](Run& run) {
    playtest::EnterRace(run.game, 2, 2);
    playtest::StartRace(run.game);
    run.Load([&] {
        run.game.Tap("MonsterRaceGameplayPanel/Home");
        playtest::StartRace(run.game);
    });
    run.Measure("race", [&](int) { playtest::PickRacer(run.game); });
});

}  // namespace
}  // namespace wt::bench
