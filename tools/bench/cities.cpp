#include <fmt/core.h>

#include "bench/bench.h"
#include "engine/input/input.h"
#include "engine/ui/system/inspect.h"
#include "engine/ui/ui.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/world/maps/world_map_controller.h"
#include "playtest/plays/story/start_at.h"

namespace wt::bench {
namespace {

/// A thumb on the joystick, as a player holds it on the phone, pushed left for half a second and right for the next.
Run::EachFrame Thumbing() {
    return [centre = Vec2(0), reach = 0.0f](int frame) mutable {
        constexpr int kFramesEachWay = 30;
        if (frame == 0) {
            ui::Joystick* stick = Scenes::Find<ui::Joystick>();
            const auto point = stick ? ui::TapPointOf(stick->Owner()) : std::nullopt;
            if (!point) throw playtest::Failure("the joystick cannot be reached");
            centre = *point;
            reach = stick->radius * stick->Owner().WorldScale().x;
            Input::Feed::Press(centre);
        }
        if (frame % kFramesEachWay == 0)
            Input::Feed::Move(centre + Vec2(frame / kFramesEachWay % 2 ? reach : -reach, 0));
    };
}

/// Paces up and down the busiest square of a city.
void MeasureCity(Run& run, int world, Vec2 square) {
    playtest::StartAt(run.game, world, square);
    run.Load([&] {
        GameplayManager::Instance()->worldMapController->InitWorld(world, -1);
        GameplayManager::Instance()->worldMapController->ShowMainMap();
    });
    run.Measure(fmt::format("city-{}", world), Thumbing());
}

const Scene kMeadow("city-0", [](Run& run) { MeasureCity(run, 0, {-3, 8}); });
const Scene kHarbour("city-1", [](Run& run) { MeasureCity(run, 1, {-4, -14}); });
const Scene kSnowTown("city-2", [](Run& run) { MeasureCity(run, 2, {10, -7}); });

}  // namespace
}  // namespace wt::bench
