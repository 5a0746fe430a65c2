/*
 * Steers a run with one held finger. Each frame it looks at the pieces up to six units ahead,
 * picks the cheapest of five lanes and nudges the finger towards it, until the manager's state is
 * no longer Running. The finger goes down once the steering shows and is lifted before the wait
 * for the city.
 */
#include "playtest/plays/story/road.h"

#include <algorithm>

#include "engine/render/screen.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/minigames/running/running_catalogue.h"
#include "game/world/player/player_controller.h"

namespace wt::playtest {
namespace {

constexpr int kMostFrames = 90 * 60;
constexpr float kLookAhead = 6;

template <class Kind>
std::vector<Vec3> Ahead(Vec3 runner) {
    std::vector<Vec3> places;
    for (const Kind* piece : Scenes::FindAll<Kind>()) {
        const Vec3 place = piece->Owner().Position();
        if (place.z > runner.z - 0.4f && place.z < runner.z + kLookAhead) places.push_back(place);
    }
    std::ranges::stable_sort(places, {}, &Vec3::z);
    return places;
}

/// The nearest lane with a spring, or else with no obstacle in the next row of them.
float BestLane(Vec3 runner) {
    const std::vector<Vec3> springs = Ahead<RunningJumpBooster>(runner);
    const std::vector<Vec3> obstacles = Ahead<RunningObstacle>(runner);
    const auto cost = [&](float lane) {
        const auto inLane = [&](const std::vector<Vec3>& places) {
            // Only the nearest row counts: places are sorted by z, so places[0] gives its depth.
            // An empty list never reaches places[0].
            return std::ranges::any_of(places, [&](Vec3 place) { return place.x == lane && place.z == places[0].z; });
        };
        const bool springFirst = !springs.empty() && (obstacles.empty() || springs[0].z < obstacles[0].z);
        const bool bad = springFirst ? !inLane(springs) : inLane(obstacles);
        // From x = 0.5, lanes 0 and 1 are equally far, but cost 0.5 and 0.6: the middle wins.
        return (bad ? 100 : 0) + std::abs(lane - runner.x) + std::abs(lane) * 0.1f;
    };
    return std::ranges::min({-2.0f, -1.0f, 0.0f, 1.0f, 2.0f}, {}, cost);
}

}  // namespace

void RunRoad(Driver& game) {
    const auto manager = GameplayManager::Instance();
    game.Until("Steering");
    Vec2 finger = Vec2(Screen::WindowSize()) / 2.0f;
    game.Press(finger);
    for (int frame = 0; manager->state == GameplayManager::GameState::Running; ++frame) {
        if (frame == kMostFrames) throw Failure("did not get to the end of the road");
        const Object& runner = manager->player->Owner();
        // Turning towards the lane already counts as progress, which damps the swing: lane 1 from
        // x = 0 with Forward().x at 0.5 leaves 0.7.
        const float miss = BestLane(runner.Position()) - runner.Position().x - runner.Forward().x * 0.6f;
        finger.x += std::clamp(miss * 8, -6.0f, 6.0f);
        game.Move(finger);
    }
    game.Release();
    game.Until([&] { return game.CanTap("Joystick"); }, "the city");
}

}  // namespace wt::playtest
