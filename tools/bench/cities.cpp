#include <fmt/core.h>

#include "bench/bench.h"
#include "engine/input/input.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/world/maps/world_map_controller.h"
#include "playtest/plays/story/start_at.h"

namespace wt::bench {
namespace {

/// Paces up and down the busiest square of a city.
void MeasureCity(Run& run, int world, Vec2 square) {
    playtest::StartAt(run.game, world, square);
    run.Load([&] {
        GameplayManager::Instance()->worldMapController->InitWorld(world, -1);
        GameplayManager::Instance()->worldMapController->ShowMainMap();
    });
    run.Measure(fmt::format("city-{}", world), [](int frame) {
        Input::Feed::KeyChange(Key::Left, frame % 60 < 30);
        Input::Feed::KeyChange(Key::Right, frame % 60 >= 30);
    });
}

const Scene kMeadow("city-0", [](Run& run) { MeasureCity(run, 0, {-3, 8}); });
const Scene kHarbour("city-1", [](Run& run) { MeasureCity(run, 1, {-4, -14}); });
const Scene kSnowTown("city-2", [](Run& run) { MeasureCity(run, 2, {10, -7}); });

}  // namespace
}  // namespace wt::bench
