#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "game/core/data/data_manager.h"
#include "game/world/areas/special_area.h"
#include "playtest/plays/digging.h"
#include "playtest/plays/new_game.h"
#include "playtest/plays/traveller.h"

namespace wt::playtest {
namespace {

class Story : public testing::TestWithParam<const char*> {
protected:
    void BeatAll(std::initializer_list<int> ids) {
        for (const int id : ids) {
            traveller.Beat(id);
            auto& user = DataManager::InstanceUserData();
            std::string team;
            for (const auto& m : user.unlockedMonsters) team += fmt::format(" {}:{}", m.id, m.level);
            printf("%d t=%.0f battles=%d lost=%d food=%d coin=%d d=%d%s\n", id, Time::Frame() / 60.0, traveller.Battles(), traveller.Defeats(), user.food, user.coin, user.diamond, team.c_str());
        }
    }

    void WinTheGym(Vec2 door) {
        traveller.Use("Enter", door);
        BeatAll({1, 2, 0});
        game.Restart();
        game.Boot();
        traveller.Settle();
        const Vec3 exit = Scenes::Find<SpecialArea>()->Owner().Position();
        traveller.Use("Exit", {exit.x, exit.z});
    }

    void DigUpTheArtifact() {
        traveller.WalkTo({-14, 4});
        FindArtifact(game);
        traveller.Settle();
    }
    void TearDown() override { if (HasFailure()) game.Shot("/tmp/lead/fail.png"); }

    Driver game;
    Traveller traveller{game};
};

TEST_P(Story, ANewcomerWinsTheFirstBadgeAndReachesTheSecondCity) {
    NewGame(game, GetParam());
    game.Stick({0, 1}, 2);
    traveller.Settle();
    traveller.PickApples();
    traveller.WalkTo({0, -13});
    BeatAll({2, 3, 4, 5, 6, 9, 21, 14, 12, 22, 24, 13, 15, 26, 29});
    WinTheGym({14, 24.35f});
    traveller.Use("Travel", {2, 30.4f});

    BeatAll({0, 30, 31, 2, 3, 32, 4, 33, 8, 37, 9, 10, 38, 39});
    DigUpTheArtifact();
    traveller.Train({37, 38, 39}, 26);
    BeatAll({11, 40, 12, 41, 42});
    traveller.Train({40, 41, 42}, 33);
    BeatAll({13, 14});
    WinTheGym({-9, 17.35f});
    traveller.Use("Travel", {-4, 30.4f});

    BeatAll({0, 30, 31, 32, 3, 33, 34, 4});
    traveller.Train({32, 33, 34}, 42);
    BeatAll({2, 6, 37, 7, 8});
    traveller.Train({32, 37}, 51);
    BeatAll({14, 10, 41, 40, 11});
    traveller.Train({40, 41}, 58);
    WinTheGym({10, 23.35f});
    EXPECT_EQ(DataManager::InstanceUserData().bag.BadgesCount(), 3);
}

INSTANTIATE_TEST_SUITE_P(Starters, Story, testing::Values("fire", "water", "grass"));

}  // namespace
}  // namespace wt::playtest
