#include <gtest/gtest.h>

#include "game/core/data/data_manager.h"
#include "game/world/areas/special_area.h"
#include "playtest/plays/digging.h"
#include "playtest/plays/new_game.h"
#include "playtest/plays/traveller.h"

namespace wt::playtest {
namespace {

/// The story by touch alone, from an empty data folder and with no purchase. Numbers are the cast's ids.
class Story : public testing::Test {
protected:
    void PlayCloverVale(std::string_view starter) {
        NewGame(game, starter);
        game.Stick({0, 1}, 2);
        traveller.Settle();
        traveller.PickApples();
        traveller.WalkTo({0, -13});
        BeatAll({2, 3, 4, 5, 6, 9, 21, 14, 12, 22, 24, 13, 15, 26, 29});
        WinTheGym({14, 24.35f});
        traveller.Use("Travel", {2, 30.4f});
    }

    void PlayCoralQuay() {
        BeatAll({0, 30, 31, 2, 3, 32, 4, 33, 8, 37, 9, 10, 38, 39});
        traveller.WalkTo({-14, 4});
        FindArtifact(game);
        traveller.Settle();
        traveller.Train({37, 38, 39}, 26);
        BeatAll({11, 40, 12, 41, 42});
        traveller.Train({40, 41, 42}, 33);
        BeatAll({13, 14});
        WinTheGym({-9, 17.35f});
        traveller.Use("Travel", {-4, 30.4f});
    }

    void PlayFrostpine() {
        BeatAll({0, 30, 31, 32, 3, 33, 34, 4});
        traveller.Train({32, 33, 34}, 42);
        BeatAll({2, 6, 37, 7, 8});
        traveller.Train({32, 37}, 51);
        BeatAll({14, 10, 41, 40, 11});
        traveller.Train({40, 41}, 58);
        WinTheGym({10, 23.35f});
    }

    static int Badges() { return DataManager::InstanceUserData().bag.BadgesCount(); }

    Driver game;

private:
    void BeatAll(std::initializer_list<int> ids) {
        for (const int id : ids) traveller.Beat(id);
    }

    /// With a restart before leaving.
    void WinTheGym(Vec2 door) {
        traveller.Use("Enter", door);
        BeatAll({1, 2, 0});
        game.Restart();
        game.Boot();
        traveller.Settle();
        const Vec3 exit = Scenes::Find<SpecialArea>()->Owner().Position();
        traveller.Use("Exit", {exit.x, exit.z});
    }

    Traveller traveller{game};
};

TEST_F(Story, ANewcomerWinsAllThreeBadges) {
    PlayCloverVale("fire");
    PlayCoralQuay();
    PlayFrostpine();
    EXPECT_EQ(Badges(), 3);
}

class OtherStarters : public Story, public testing::WithParamInterface<const char*> {};

TEST_P(OtherStarters, WinTheFirstBadgeAndReachTheSecondCity) {
    PlayCloverVale(GetParam());
    EXPECT_EQ(Badges(), 1);
    EXPECT_EQ(DataManager::InstanceTransformDataRuntime().currentWorldID, 1);
}

INSTANTIATE_TEST_SUITE_P(Story, OtherStarters, testing::Values("water", "grass"));

}  // namespace
}  // namespace wt::playtest
