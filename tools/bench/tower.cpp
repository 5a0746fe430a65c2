/*
 * Benches a tower fight: picking the line-up is timed as the load, while starting the fight falls
 * between load and measurement.
 */
#include "playtest/plays/modes/tower.h"

#include "bench/bench.h"

namespace wt::bench {
namespace {

const Scene kTower("tower", [](Run& run) {
    playtest::OpenTowerFloor(run.game, TowerType::Water, 30, {{2, 60}, {10, 60}, {17, 60}, {36, 60}, {30, 60}});
    run.Load([&] { playtest::PickTowerLineUp(run.game); });
    playtest::StartTowerFight(run.game);
    run.Measure("tower");
});

}  // namespace
}  // namespace wt::bench
