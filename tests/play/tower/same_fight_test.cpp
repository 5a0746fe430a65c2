#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/render/renderer.h"
#include "game/modes/tower/fight/tower_battle_controller.h"
#include "playtest/plays/modes/tower.h"
#include "playtest/screens/tours.h"

namespace wt::playtest {
namespace {

/// What a fight left behind: each change of the line-up's scores, by the frame it came in, and who won.
struct Outcome {
    std::vector<std::string> log;
    bool won = false;
};

struct Setting {
    const char* name;
    IVec2 window;
    bool drawn;  ///< Whether a picture is drawn every few frames, as a phone draws every one.
};

Outcome FightOnce(const Setting& run) {
    constexpr int kFramesPerPicture = 7;
    Driver game{{.game = {.size = run.window}, .profile = "all-unlocked"}};
    BootToHome(game);
    // Ten fighters, so that they crowd round their targets and reach the sides of the arena.
    OpenTowerFloor(game, TowerType::Legend, 20, {{2, 60}, {10, 58}, {17, 58}, {36, 55}, {30, 54}});
    PickTowerLineUp(game);
    StartTowerFight(game);
    Outcome outcome;
    int frame = 0;
    std::string last;
    game.EachFrame([&] {
        ++frame;
        if (run.drawn && frame % kFramesPerPicture == 0) Renderer::Screenshot();
        std::string scores;
        for (const TowerScore& score : TowerBattleController::Current().scores)
            scores += fmt::format(" {}:{}/{}/{}", score.id, score.dealt, score.taken, score.healed);
        if (scores != last) outcome.log.push_back(fmt::format("frame {}:{}", frame, last = scores));
    });
    outcome.won = FinishTowerFight(game);
    return outcome;
}

// The fight is the same on every phone: its course comes from the teams and the draws alone, never from the window's
// shape, nor from what is drawn or where on the screen it lands.
TEST(SameFight, TheTowerFightGoesTheSameWayInEveryWindowAndUndrawn) {
    const Setting runs[] = {{"9:16, undrawn", {540, 960}, false},
                            {"9:16, drawn", {540, 960}, true},
                            {"9:21", {540, 1260}, false},
                            {"3:4", {720, 960}, false}};
    const Outcome first = FightOnce(runs[0]);
    ASSERT_GT(first.log.size(), 10u);
    for (const Setting& run : std::span(runs).subspan(1)) {
        SCOPED_TRACE(run.name);
        const Outcome other = FightOnce(run);
        EXPECT_EQ(other.won, first.won);
        const auto split = std::ranges::mismatch(first.log, other.log);
        if (split.in1 != first.log.end() || split.in2 != other.log.end()) {
            ADD_FAILURE() << "the logs part at line " << (split.in1 - first.log.begin()) << ":\n  "
                          << (split.in1 == first.log.end() ? "(end)" : *split.in1) << "\n  "
                          << (split.in2 == other.log.end() ? "(end)" : *split.in2) << "\nand end with\n  "
                          << first.log.back() << "\n  " << other.log.back();
        }
    }
}

}  // namespace
}  // namespace wt::playtest
