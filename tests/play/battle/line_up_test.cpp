#include <gtest/gtest.h>

#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/monsters/battle/state/battle_state.h"
#include "game/monsters/screens/battle_screen.h"
#include "game/monsters/screens/cards/monster_card_pickup.h"
#include "game/monsters/screens/pickup/pickup_panel.h"
#include "playtest/plays/modes/battle.h"
#include "playtest/plays/story/start_at.h"
#include "playtest/plays/story/story.h"

namespace wt::playtest {
namespace {

constexpr int kJasmine = 3;
constexpr int kCoalbit = 4;
constexpr int kErik = 6;
constexpr int kPosy = 7;

UserDataRuntime& User() {
    return DataManager::InstanceUserData();
}

PickupPanel& Panel() {
    return *BattleState::Screen().pickupPanel;
}

/// The unique ids that the line-up slots show, in slot order, up to the first empty one.
std::vector<int> Team() {
    std::vector<int> team;
    for (const auto& slot : Panel().playerCards) {
        if (!slot->CanFill()) team.push_back(slot->uniqueId);
    }
    return team;
}

std::vector<int> SavedTeam() {
    std::vector<int> team;
    for (const auto& entry : User().monsterLineup) team.push_back(entry.uniqueID);
    return team;
}

/// Each monster that is not in the team has one place in the grid, however the places grow and shrink.
void ExpectTheRestInTheGrid() {
    const std::vector<int> team = Team();
    std::vector<int> rest;
    for (int i = 0; i < User().UnlockedMonstersCount(); ++i) {
        const int uniqueId = User().GetUnlockMonsterAt(i).uniqueID;
        if (std::ranges::find(team, uniqueId) == team.end()) rest.push_back(uniqueId);
    }
    std::vector<int> grid;
    std::ranges::copy_if(Panel().monsterCards, std::back_inserter(grid), [](int uniqueId) { return uniqueId >= 0; });
    std::ranges::sort(rest);
    std::ranges::sort(grid);
    EXPECT_EQ(grid, rest);
}

class LineUp : public testing::Test {
protected:
    LineUp() { game.Boot(); }

    void AwaitPanel() {
        game.Until("PickupPanel/Ready");
        game.Wait(0.5f);
    }

    /// Taps a monster's card in the grid, the way a finger does, and lets it land in its slot.
    void Pick(int uniqueId) {
        const auto& places = Panel().monsterCards;
        const auto place = std::ranges::find(places, uniqueId);
        ASSERT_NE(place, places.end()) << "monster " << uniqueId << " is not in the grid";
        game.Tap(game.DragIntoReach(*Panel().cardList, static_cast<int>(place - places.begin())));
        game.Wait(0.5f);
        ExpectTheRestInTheGrid();
    }

    /// Taps the slot that shows a monster, and lets the card fly back to the grid.
    void PutBack(int uniqueId) {
        for (const auto& slot : Panel().playerCards) {
            if (slot->CanFill() || slot->uniqueId != uniqueId) continue;
            game.Tap(slot->Owner());
            game.Wait(0.5f);
            ExpectTheRestInTheGrid();
            return;
        }
        FAIL() << "no slot shows monster " << uniqueId;
    }

    void FightAndLeave() {
        game.TapWhenReady("PickupPanel/Ready");
        Fight(game);
        LeaveBattle(game);
        HearOut(game);  // Words left unheard would come again at the next start.
        game.Until("Joystick");
    }

    Driver game{{.profile = "after-tutorial"}};
};

// The player walks the opening as a newcomer does: a team for one trainer, a catch, a changed team for the
// next, the game killed, and the trainer after that, whose team screen starts from the changed team.
TEST_F(LineUp, AChangedTeamIsTheNextBattlesTeamInItsSlotsOrderAcrossARestart) {
    const int ember = User().GetUnlockMonsterAt(0).uniqueID;
    const int acorn = User().GetUnlockMonsterAt(1).uniqueID;

    StartAt(game, 0, {0, -6});
    Challenge(game, kJasmine);
    AwaitPanel();
    Pick(ember);
    Pick(acorn);
    EXPECT_EQ(Team(), (std::vector{ember, acorn}));
    FightAndLeave();

    StartAt(game, 0, {-3, 0.6f});
    Challenge(game, kCoalbit);
    ASSERT_EQ(Fight(game), BattleResult::Caught);
    LeaveBattle(game);
    const int caught = User().uniqueMonsterCode - 1;  // The last code given out.

    StartAt(game, 0, {-13, 3.5f});
    Challenge(game, kErik);
    AwaitPanel();
    EXPECT_EQ(Team(), (std::vector{ember, acorn}));
    // The new catch takes the lead's place, and leads from then on: kept at once, even if the game is killed
    // on the team screen.
    PutBack(ember);
    Pick(caught);
    EXPECT_EQ(Team(), (std::vector{caught, acorn}));
    game.KillAndRestart();
    game.Boot();
    EXPECT_EQ(SavedTeam(), (std::vector{caught, acorn}));
    StartAt(game, 0, {-15.8f, -11});
    Challenge(game, kPosy);
    AwaitPanel();
    EXPECT_EQ(Team(), (std::vector{caught, acorn}));
    // Both taken out, the next battle starts with no team at all rather than an old one.
    PutBack(caught);
    PutBack(acorn);
    EXPECT_EQ(Team(), std::vector<int>{});
    game.TapWhenReady("PickupPanel/Run");
    game.Until("Joystick");
    game.Restart();
    game.Boot();
    EXPECT_EQ(SavedTeam(), std::vector<int>{});
}

}  // namespace
}  // namespace wt::playtest
