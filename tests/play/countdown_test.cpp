#include <gtest/gtest.h>

#include <regex>

#include "engine/platform/clock.h"
#include "game/core/data/data_manager.h"
#include "game/minigames/digging/energy.h"
#include "playtest/plays/story/start_at.h"

namespace wt::playtest {
namespace {

/// Steps frame by frame until the target shows, and gives its text as it reads in that first frame.
std::string FirstFrameText(Driver& game, std::string_view target) {
    game.Until(target);
    return game.TextOf(target);
}

// A countdown that shows a placeholder until its first tick reads as a fault for a whole second.
TEST(Countdowns, ShowTheirRealValueFromTheirFirstFrame) {
    Driver game{{.profile = "all-unlocked"}};
    // The first start has no window of the special pack yet: its first one, a whole day, begins on the spot.
    EXPECT_THAT(FirstFrameText(game, "HomeScreen/Packs"), testing::MatchesRegex("24:00:00|23:59:5[0-9]"));

    game.Boot();
    StartAt(game, 1, {-14, 4});
    DataManager::InstanceUserData().currentEnergyCount = 10;
    EnergyManager::TimeData{}.SetTimeComplete("DiggingEnergyTime", Clock::Now() + TimeSpan::FromSeconds(7 * 60 + 30));
    game.TapWhenReady("Actions/Dig");
    EXPECT_THAT(FirstFrameText(game, "DiggingScreenNewVerson/Energy"), testing::MatchesRegex("10/50 07:[0-2][0-9]"));
}

}  // namespace
}  // namespace wt::playtest
