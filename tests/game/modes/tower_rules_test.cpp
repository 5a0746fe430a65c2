/*
 * Pins the tower mode's floor tables, opening days, ladder arithmetic, daily tickets and pass
 * rewards to exact values. The first three tests ask for values and leave the player's state
 * alone. The ticket and pass tests change that state step by step, so the order of their calls is
 * part of what they check.
 */
#include "game/modes/tower/rules/tower_rules.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "game/core/data/data_manager.h"
#include "game/modes/tower/rules/tower_config.h"

namespace wt::towers {
namespace {

using enum TowerType;

class TowerRules : public testing::Test {
protected:
    // Declared before user because members are built in order, so a Runtime is alive when the user
    // data is fetched.
    Runtime runtime;
    UserDataRuntime& user = DataManager::InstanceUserData();
};

TEST_F(TowerRules, EveryTowerHasFiftyFightableFloorsThatGetHarder) {
    for (int i = 0; i < kTowerCount; ++i) {
        const auto& floors = TowerConfig::GetFloorsByType(TypeAt(i));
        ASSERT_EQ(floors.size(), 50u);
        EXPECT_EQ(TowerConfig::GetRewardPassData(TypeAt(i)).size(), 50u);
        // An index of -1 or 50 gives the last floor itself, hence the comparison of addresses.
        EXPECT_EQ(&TowerConfig::GetFloor(-1, TypeAt(i)), &floors.back());
        EXPECT_EQ(&TowerConfig::GetFloor(50, TypeAt(i)), &floors.back());
        for (int f = 0; f < 50; ++f) {
            SCOPED_TRACE(fmt::format("{} {}", kTowerNames[i], f + 1));
            EXPECT_EQ(floors[f].enemyDataConfig.arena_id, 100 + i);
            EXPECT_EQ(floors[f].isBoss, f % 5 == 4);
            for (const int slot : floors[f].indexBoss)
                EXPECT_GE(floors[f].enemyDataConfig.monsters[slot].monster_id, 0);
            // Power is compared with the floor ten places down, so it may dip in between; the
            // first ten need only be above zero.
            EXPECT_GT(PowerOf(floors[f]), f < 10 ? 0 : PowerOf(floors[f - 10]));
        }
    }
}

TEST_F(TowerRules, TowersOpenByStoryAndWeekday) {
    const auto open = [](int day, bool gate) {
        std::string initials;
        for (int i = 0; i < kTowerCount; ++i) initials += IsOpen(TypeAt(i), day, gate) ? "WFINEL"[i] : '-';
        return initials;
    };
    EXPECT_EQ(open(0, true), "WFINEL");
    EXPECT_EQ(open(1, true), "W-IN-L");
    EXPECT_EQ(open(6, true), "-F-NEL");
    EXPECT_EQ(open(0, false), "---N-L");
}

TEST_F(TowerRules, LadderLocksAndAttackPeriod) {
    EXPECT_EQ(LadderBottom(0, 50), 0);
    EXPECT_EQ(LadderBottom(10, 50), 7);
    EXPECT_EQ(LadderBottom(50, 50), 43);
    FloorData floor;
    floor.enemyDataConfig.monsters = {{2, 5}, {2, 5}, {-1, 0}, {-1, 0}, {-1, 0}};
    // Slots 0 and 1 hold monsters, yet the empty slot 2 is listed too. The two monsters are equal,
    // and the tie goes to the lower slot.
    EXPECT_EQ(LockedSlots(floor), (std::vector{0, 1, 2}));
    EXPECT_EQ(StrongestSlot(floor), 0);
    EXPECT_EQ(BaseAttackPeriod(799), 2.5f);
    EXPECT_EQ(BaseAttackPeriod(800), 2.475f);
    EXPECT_EQ(BaseAttackPeriod(5500), 2.4f);
}

TEST_F(TowerRules, TicketsTopUpOnceAtSevenHoweverLongThePlayerWasAway) {
    EXPECT_EQ(TopUpTickets({2030, 1, 10, 5}), DateTime(2030, 1, 11, 7));
    AddTickets(Fire, 2);
    AddTickets(Ice, -3);
    for (int i = 0; i < 3; ++i) AddBoughtTicket(Legend);
    AddTickets(Legend, -4);
    TopUpTickets({2030, 1, 11, 6, 59});
    EXPECT_FALSE(CanBuyTicket(Legend));
    EXPECT_EQ(TicketCount(Ice), 2);

    // Several resets were missed by now, but Ice rises from 2 to 5 just once, and Fire keeps its
    // surplus at 7.
    EXPECT_EQ(TopUpTickets({2030, 1, 14, 6}), DateTime(2030, 1, 14, 7));
    EXPECT_EQ((std::vector{TicketCount(Fire), TicketCount(Ice), TicketCount(Legend)}), (std::vector{7, 5, 1}));
    EXPECT_TRUE(CanBuyTicket(Legend));

    DataManager::InstanceOtherDataRuntime()._nextTimeToResetTicketTower = "damaged";
    EXPECT_EQ(TopUpTickets({2030, 2, 1, 9}), DateTime(2030, 2, 2, 7));
}

TEST_F(TowerRules, ThePassPaysEachReachedRowOnce) {
    EXPECT_FALSE(CanClaimPass(Leaf));
    // Claiming at nine floors first empties the rows already due, so the tenth floor adds exactly
    // one row to the counts taken next.
    FloorsCleared(Leaf) = 9;
    ClaimPass(Leaf);
    const int food = user.food;
    const int monsters = user.UnlockedMonstersCount();

    FloorsCleared(Leaf) = 10;
    ASSERT_TRUE(CanClaimPass(Leaf));
    const RewardPassData pet = ClaimPass(Leaf).back();
    EXPECT_EQ(user.food, food + TowerConfig::GetRewardPassData(Leaf)[9].freeReward[0].amount);
    EXPECT_EQ(user.bag.GetItemCount(ItemID::Epic_Chest), 2);
    // The old count is the index of the new pet, whose level is stored one below the amount in the
    // row.
    EXPECT_EQ(user.GetUnlockMonsterAt(monsters).level, pet.amount - 1);
    EXPECT_TRUE(ClaimPass(Leaf).empty());
}

}  // namespace
}  // namespace wt::towers
