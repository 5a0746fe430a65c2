#include <gtest/gtest.h>

#include "game/core/data/data_manager.h"
#include "game/world/pickups/food.h"
#include "playtest/plays/battle.h"
#include "playtest/plays/new_game.h"
#include "playtest/plays/story.h"

namespace wt::playtest {
namespace {

OtherDataRuntime& Flags() {
    return DataManager::InstanceOtherDataRuntime();
}

void QuitAndComeBack(Driver& game) {
    game.Restart();
    game.Boot();
    game.Wait(1);
}

void PickAnApple(Driver& game) {
    const Vec3 at = Scenes::Find<FoodTutorial>()->foods.front()->Owner().Position();
    game.GoTo({at.x, at.z});
    game.Wait(0.5f);
}

void ExpectPointer(Driver& game, std::string_view words) {
    game.Until("TutUI/Hint");
    EXPECT_NE(game.TextOf("TutUI/Hint").find(words), std::string::npos) << game.TextOf("TutUI/Hint");
}

void FollowPointer(Driver& game, std::string_view leadsTo) {
    game.TapWhenReady("TutUI/Hole/TapArea");
    game.Until(leadsTo, 1);
}

class Opening : public testing::TestWithParam<const char*> {};

TEST_P(Opening, LeadsToTheFirstCatchThoughThePlayerQuitsAtEveryStep) {
    Driver game;
    NewGame(game, GetParam());
    game.Stick({0, 1}, 2);
    game.Until("DialogBark");
    QuitAndComeBack(game);

    game.Until("BattleScreen");
    ASSERT_EQ(Fight(game), BattleResult::TrainerBeaten);
    LeaveBattle(game);
    game.Until("DialogBark");
    QuitAndComeBack(game);

    // The doctor sends back whoever hurries past the apples.
    EXPECT_FALSE(game.GoTo({0, -13}));
    HearOut(game);
    game.Wait(1);
    QuitAndComeBack(game);
    while (Flags().tutFood) PickAnApple(game);
    ExpectPointer(game, "upgrade");
    QuitAndComeBack(game);
    ExpectPointer(game, "upgrade");
    EXPECT_GE(DataManager::InstanceUserData().food, 3);

    FollowPointer(game, "UpgradeScreen");
    QuitAndComeBack(game);
    FollowPointer(game, "UpgradeScreen");
    FollowPointer(game, "Token");
    EXPECT_FALSE(Flags().tutUpgrade);
    QuitAndComeBack(game);
    EXPECT_FALSE(game.GoTo({0, -13}));
    HearOut(game);
    QuitAndComeBack(game);
    ExpectPointer(game, "map");

    FollowPointer(game, "BagScreen");
    QuitAndComeBack(game);
    FollowPointer(game, "BagScreen");
    FollowPointer(game, "BagMapPanel");
    EXPECT_FALSE(Flags().tutMap);
    QuitAndComeBack(game);
    Challenge(game, 2);
    QuitAndComeBack(game);
    game.Until("BattleScreen");
    ASSERT_EQ(Fight(game), BattleResult::Caught);
    QuitAndComeBack(game);
    EXPECT_EQ(DataManager::InstanceUserData().unlockedMonsters.Count(), 2);
}

INSTANTIATE_TEST_SUITE_P(Starters, Opening, testing::Values("fire", "water", "grass"));

}  // namespace
}  // namespace wt::playtest
