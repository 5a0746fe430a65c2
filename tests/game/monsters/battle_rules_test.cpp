/*
 * Checks the arithmetic and the chance rules of battles and of catching monsters. Random rules are
 * tested by what holds for whole rounds of draws, or with chances of 0 and 100, so that the
 * results do not depend on luck. The catching tests put a small rate table into CatchRules and
 * then throw balls, with the miss counters kept in Prefs between throws.
 */
#include "game/monsters/rules/battle_rules.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/engine.h"
#include "engine/io/storage/prefs.h"
#include "game/core/data/assets/data_assets.h"
#include "game/core/data/data_manager.h"
#include "game/monsters/rules/catch_rules.h"

namespace wt {
namespace {

class BattleRules : public testing::Test {
    Runtime runtime_;
};

TEST_F(BattleRules, ExactlyOneHitOfEveryWindowIsLucky) {
    // The length is how many whole hits fit in 100 / percent: 16 gives 6.25 and so 6, and 33.33
    // gives 3.
    for (const auto& [percent, length] :
         {std::pair{16.0f, 6}, {16.6f, 6}, {20.0f, 5}, {25.0f, 4}, {33.33f, 3}, {50.0f, 2}}) {
        ChanceWindow window;
        window.Restart(percent);
        ASSERT_EQ(window.Length(), length);
        std::set<int> places;
        for (int run = 0; run < 100; ++run) {
            int lucky = 0;
            for (int hit = 0; hit < length; ++hit) {
                const bool foreseen = window.NextIsLucky();
                // The forecast has to be read before Count, which takes the hit and moves the
                // window on.
                ASSERT_EQ(window.Count(), foreseen);
                if (foreseen) places.insert(hit), ++lucky;
            }
            ASSERT_EQ(lucky, 1);
        }
        // The lucky hit must have turned up at each place in the window, so a fixed position would
        // fail here even though it passes the count of one.
        EXPECT_EQ(std::ssize(places), length);
    }
}

TEST_F(BattleRules, AnEnemyUsesEachOfItsBonusesOnceInThreeAttacksAndLosesItsGrace) {
    // Bonuses are multisets because their order within three attacks is free but repeats matter.
    // Levels -1 and 7 lie outside 0 to 3 and behave like 3.
    const struct {
        int level;
        std::multiset<float> bonuses;
        int grace;
    } cases[] = {{0, {1, 1, 1}, 3},          {1, {1, 1.25f, 1.5f}, 2},    {2, {1.25f, 1.25f, 1.5f}, 1},
                 {3, {1.5f, 1.5f, 1.5f}, 0}, {-1, {1.5f, 1.5f, 1.5f}, 0}, {7, {1.5f, 1.5f, 1.5f}, 0}};
    for (const auto& [level, bonuses, grace] : cases) {
        EnemyTactics tactics(level);
        std::multiset<float> dealt;
        for (int attack = 0; attack < 12; ++attack) {
            EXPECT_EQ(tactics.IsInGrace(), attack < grace) << level;
            dealt.insert(EnemyTactics::BonusOfCode(tactics.GetXdamageValue()));
            if (dealt.size() < 3) continue;
            // Emptying the set after three attacks makes twelve attacks check four separate
            // rounds.
            EXPECT_EQ(std::exchange(dealt, {}), bonuses) << level;
        }
    }
}

TEST_F(BattleRules, AnEnemyWeighsItsOwnHealthBeforeItsTargets) {
    const SkillDataSO skill{.config = {0.5f, {0, 11, 12}, 0.25f, {20, 21, 22}, {100, 31, 32}}};
    // Both healths are low enough here, 50 of 100 against 0.5 and 1 of 100 against 0.25, and the
    // enemy's own decides, giving 11. At 51 the target's is looked at instead: 25 still counts as
    // low and gives 22, while 26 falls to the last list. Level 3 shares the third entry with level
    // 2.
    EXPECT_EQ(EnemyTactics(1).SkillChance(skill, {50, 100}, {1, 100}), 11);
    EXPECT_EQ(EnemyTactics(2).SkillChance(skill, {51, 100}, {25, 100}), 22);
    EXPECT_EQ(EnemyTactics(3).SkillChance(skill, {51, 100}, {26, 100}), 32);
    for (int i = 0; i < 500; ++i) {
        // Level 0 takes the first entries, 0 when its own health is low and 100 when neither is,
        // so the repeated draws have a certain outcome.
        ASSERT_FALSE(EnemyTactics(0).ShouldUseSkill(skill, {1, 100}, {100, 100}));
        ASSERT_TRUE(EnemyTactics(0).ShouldUseSkill(skill, {100, 100}, {100, 100}));
    }
}

TEST_F(BattleRules, DamageRoundsHalvesToEven) {
    // Doubling comes before rounding: 25 * 1.5 * 2 is 75, whereas rounding 37.5 first would end at
    // 76. Below, 10.5 goes down to 10 and 13.5 up to 14.
    EXPECT_EQ(HitAmount(25, 1.5f, true), 75);
    EXPECT_EQ(HitAmount(21, 0.5f, false), 10);
    EXPECT_EQ(HitAmount(27, 0.5f, false), 14);
    EXPECT_EQ(RoundTenth(100.0f / 3), 33.3f);
    EXPECT_EQ(RoundTenth(0.25f), 0.2f);
    EXPECT_EQ(FightingAttack(300, 0, 1), 100);
    EXPECT_EQ(FightingAttack(300, 50, kLeastAttackLuck), 102);
}

TEST_F(BattleRules, PricesGoByWorldGymAndPurchaseUntilSoldOut) {
    const BattlePrices byWorld[] = {{0, {1, 2}, {5, 6}, {3}, {7}}, {1, {10, 20}, {50, 60}, {30}, {70}}};
    // World -1 is charged as world 0 and world 9 as the last one listed. The number of listed
    // prices is also the purchase limit, after which the price is -1.
    const struct {
        int world;
        bool indoors;
        std::array<int, 3> superCrits;
        int revive;
    } cases[] = {{0, false, {1, 2, -1}, 3},
                 {0, true, {5, 6, -1}, 7},
                 {1, false, {10, 20, -1}, 30},
                 {-1, false, {1, 2, -1}, 3},
                 {9, true, {50, 60, -1}, 70}};
    for (const auto& [world, indoors, superCrits, revive] : cases) {
        SCOPED_TRACE(testing::Message() << "world " << world << (indoors ? " in a gym" : " outdoors"));
        for (int bought = 0; bought < 3; ++bought)
            EXPECT_EQ(SuperCritPrice(byWorld, world, indoors, bought), superCrits[bought]);
        EXPECT_EQ(RevivePrice(byWorld, world, indoors, 0), revive);
        EXPECT_EQ(RevivePrice(byWorld, world, indoors, 1), -1);
    }
}

TEST_F(BattleRules, PointsCountMonstersStagesLevelsAndLegends) {
    EXPECT_EQ(BattlePoint({{MonsterConfig{0, 0}}}), 11);
    // The 35 counts as 36, one more than stored. Below, the sums of two monsters are added
    // together, 116 and 11.
    EXPECT_EQ(BattlePoint({{MonsterConfig{0, 35}}}), 30 + 36 + 30);
    EXPECT_EQ(BattlePoint({{MonsterConfig{23, 35}, MonsterConfig{0, 0}}}), 20 + 36 + 60 + 11);
}

class Catching : public BattleRules {
protected:
    // Sets up a throw with the tutorial switched off. Four top levels make five bands, so each
    // ball's row has a limit on misses followed by five rates.
    void Aim(int level, std::uint8_t rarity) {
        DataManager::InstanceOtherDataRuntime().tutCatch = false;
        const BallRate table{
            0, {10, 20, 30, 40}, {3, {0, 2, 3, 4, 5}}, {4, {0, 7, 8, 9, 10}}, {5, {99, 12, 13, 14, 15}}};
        rules.BeginCatch(level, rarity, {table, table});
    }

    CatchRules rules;
};

TEST_F(Catching, BandsIncludeTheirTopLevel) {
    // Level 10 is still in the first band and 11 opens the second. A level of -1 gets 15, the last
    // rate of the last row, although the ball is Special.
    for (const auto& [level, rate] :
         {std::pair{0, 0}, {10, 0}, {11, 7}, {20, 7}, {30, 8}, {40, 9}, {41, 10}, {-1, 15}}) {
        Aim(level, 0);
        EXPECT_EQ(rules.CatchRateCase(BallLevel::Special), rate) << level;
    }
}

TEST_F(Catching, MissesCountTowardsEveryLimitAndACatchClearsOnlyTheBattlesCounters) {
    Aim(5, 0);
    // The Special rate in the first band is 0, so these throws must miss. Three misses use up the
    // Normal ball's limit of 3 but not the Special ball's limit of 4.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(rules.Throw(BallLevel::Special));
    EXPECT_FALSE(rules.IsWithinLimit(BallLevel::Normal));
    EXPECT_TRUE(rules.IsWithinLimit(BallLevel::Special));
    Aim(15, 0);
    // The misses outlive the new Aim: Special shows 28, four times its rate of 7, while Normal,
    // past its limit, shows its plain 2.
    EXPECT_EQ(rules.ShowCatchRate(BallLevel::Special), 28);
    EXPECT_EQ(rules.ShowCatchRate(BallLevel::Normal), 2);

    Aim(5, 0);
    EXPECT_TRUE(rules.Throw(BallLevel::Epic));
    // The default of -1 tells a counter stored as 0 from one that was never written.
    EXPECT_EQ(Prefs::GetInt("ball_Count_2", -1), 0);
    EXPECT_EQ(Prefs::GetInt("rare_ball_throwed", -1), 3);
    EXPECT_EQ(Prefs::GetInt("legend_ball_throwed", -1), 1);
}

TEST_F(Catching, ALegendRefusesEarlyBallsAndCannotRefuseALateOne) {
    Aim(40, 1);
    EXPECT_EQ(rules.CalculateCatchRate(BallLevel::Normal), 0);
    // Level 40 is in the fourth band, with rates 14 for Epic and 9 for Special. Epic is refused
    // until 10 throws and certain from 20; Special is refused until 30 and certain at 60.
    for (const auto& [thrown, epic, special] :
         {std::tuple{9, 0, 0}, {10, 14, 0}, {19, 14, 0}, {20, 100, 0}, {30, 100, 9}, {59, 100, 9}, {60, 100, 100}}) {
        Prefs::SetInt("legend_ball_throwed", thrown);
        Prefs::SetInt("rare_ball_throwed", thrown);
        EXPECT_EQ(rules.CalculateCatchRate(BallLevel::Epic), epic) << thrown;
        EXPECT_EQ(rules.CalculateCatchRate(BallLevel::Special), special) << thrown;
    }
    EXPECT_TRUE(rules.Throw(BallLevel::Epic));
    // Catching a legend with an Epic ball clears this counter and leaves the other at 60.
    EXPECT_EQ(Prefs::GetInt("legend_ball_throwed", -1), 0);
    EXPECT_EQ(Prefs::GetInt("rare_ball_throwed", -1), 60);
}

TEST_F(Catching, TheTutorialsCatchNeverFails) {
    Aim(5, 0);
    // Set after Aim, which switches it off. The Normal rate here is 0, so the flag alone makes the
    // catch succeed.
    DataManager::InstanceOtherDataRuntime().tutCatch = true;
    EXPECT_TRUE(rules.Throw(BallLevel::Normal));
}

}  // namespace
}  // namespace wt
