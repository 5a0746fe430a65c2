/*
 * Puts status effects on the player's monster, runs the check that comes before its attack, and
 * reads the flags, stats and health this leaves on both monsters. A check ends through one of two
 * callbacks, which the fixture turns into an outcome. The other half plays whole battles with
 * stray taps thrown in and expects one result panel from each.
 */
#include "battle_fixture.h"
#include "game/monsters/body/monster_canvas.h"
#include "game/monsters/screens/battle_screen.h"
#include "game/monsters/screens/results/result_panels.h"

namespace wt::playtest {
namespace {

class Statuses : public BattleTest {
protected:
    enum class Outcome { Pending, MayAct, Died, OpponentDied };

    /// Both monsters have 1000 health, and the battle waits for the player.
    Statuses() {
        StartSparring({.team = {{1, 70}}, .enemies = {{1, 10}, {1, 10}}});
        AwaitTurn();
        Mine().chealth = Mine().healthStat = Foe().chealth = Foe().healthStat = 1000;
    }

    // Runs one turn's check. With an empty list, the statuses already on the monster just go on by
    // a turn.
    Outcome Check(std::initializer_list<int> added) {
        for (const int status : added) Mine().monsterCanvas->AddSkill(status, false);
        Outcome outcome = Outcome::Pending;
        Mine().CheckBeforeAttackSkill([&](bool died) { outcome = died ? Outcome::Died : Outcome::MayAct; },
                                      [&] { outcome = Outcome::OpponentDied; });
        // The callbacks write to a local by reference, so the wait has to end before this returns.
        game.Until([&] { return outcome != Outcome::Pending; }, "the end of the check");
        return outcome;
    }
};

TEST_F(Statuses, FlagsAndBonusesLastTheirTurnsAndAStunHoldsACritUpBack) {
    Check({Status::Stun, Status::CritUp, Status::AttackUp, Status::SpeedUp, Status::SkillBan});
    EXPECT_TRUE(Mine().skill0);
    EXPECT_FALSE(Mine().skill3);
    EXPECT_EQ(Mine().GetAttack(), RoundWhole(Mine().attackStat * 1.3f));
    EXPECT_EQ(Mine().GetSpeed(), RoundWhole(Mine().speedStat * 1.5f));
    // The first call uses the ban up, so the same question gets the other answer on the next line.
    EXPECT_FALSE(Mine().CanUseSkill());
    EXPECT_TRUE(Mine().CanUseSkill());

    Check({});
    EXPECT_FALSE(Mine().skill0);
    EXPECT_TRUE(Mine().GetCrit());
    EXPECT_FALSE(Mine().skill3);

    // No status lasts this many turns, so one that stays is a fault rather than a test that never ends.
    constexpr int kMoreTurnsThanAnyStatus = 10;
    for (int turn = 0; turn < kMoreTurnsThanAnyStatus && !Mine().monsterCanvas->skills.empty(); ++turn) Check({});
    ASSERT_TRUE(Mine().monsterCanvas->skills.empty());
    Check({});
    EXPECT_EQ(Mine().GetAttack(), Mine().attackStat);
}

TEST_F(Statuses, DamageAndHealingComeInThreeTicks) {
    EXPECT_EQ(Check({Status::ContinuousDamage}), Outcome::MayAct);
    EXPECT_EQ(Mine().chealth, 799);
    Check({Status::Heal});
    EXPECT_EQ(Mine().chealth, 799);
    // Only 100 short of full health, so a heal that ran past 1000 would show.
    Mine().chealth = 900;
    Check({});
    EXPECT_EQ(Mine().chealth, 1000);

    // Less than the 201 that one check took above, so the damage kills.
    Mine().chealth = 150;
    EXPECT_EQ(Check({Status::ContinuousDamage}), Outcome::Died);
    EXPECT_FALSE(Stage().currentMonsterPlayer);
}

TEST_F(Statuses, ReflectionAndLifestealEchoHalfOfTheDamageTaken) {
    Check({Status::Reflection});
    EXPECT_EQ(Foe().chealth, 1000);
    // Half of 101 is 50.5, of which the foe loses 50.
    Mine().lastDamage = 101;
    Check({});
    EXPECT_EQ(Foe().chealth, 950);
    // Half of 60 is 30: the running reflection takes it from the foe and lifesteal gives it back,
    // so 950 stands.
    Mine().lastDamage = 60;
    Check({Status::Lifesteal});
    EXPECT_EQ(Foe().chealth, 1000 - 50 - 30 + 30);

    Mine().lastDamage = 5000;
    EXPECT_EQ(Check({Status::Reflection}), Outcome::OpponentDied);
    EXPECT_FALSE(Stage().currentMonsterEnemy);
}

/// Eight species at a time, each at its three stages, against a finger that also taps at random.
class EverySpecies : public BattleTest, public testing::WithParamInterface<int> {
protected:
    void TapAboutTheButtons() {
        if (!game.Sees("IngamePanel")) return;
        for (int i = Random::Range(0, 3); i > 0; --i)
            game.Tap(Vec2(Random::Range(0.0f, 540.0f), Random::Range(760.0f, 950.0f)));
        game.TapIfReady("WatchAd");
    }

    // Adds the panels up, so two shown at once count as 2 and fail the test.
    static int ResultsShown() {
        const BattleScreen& screen = BattleState::Screen();
        return screen.trainerWinPanel->IsActive() + screen.monsterWinPanel->IsActive() +
               screen.defeatedPanel->IsActive();
    }
};

TEST_P(EverySpecies, FightsToExactlyOneResult) {
    constexpr int kStageLevels[] = {5, 24, 50};
    for (int bout = 0; bout < 3; ++bout) {
        Sparring sparring{.wild = bout == GetParam() % 3, .hardMode = (bout + GetParam()) % 4, .arena = GetParam()};
        // Odd places go to the team and even ones to the enemies, four each; parameter 4 gives
        // species 32 to 39.
        for (int i = 0; i < 8; ++i)
            (i % 2 ? sparring.team : sparring.enemies).push_back({GetParam() * 8 + i, kStageLevels[bout]});
        DataManager::InstanceOtherDataRuntime().battleSpeed = 1 + 0.5f * static_cast<float>(bout);
        const SparringPartner& partner = StartSparring(sparring);
        // A battle still undecided after 4000 moves leaves the count at 0, which fails below
        // instead of hanging.
        for (int move = 0; move < 4000 && ResultsShown() == 0; ++move) {
            TapAboutTheButtons();
            MakeBattleMove(game);
            game.Wait(0.4f);
        }
        game.Wait(5);
        ASSERT_EQ(ResultsShown(), 1);
        LeaveBattle(game);
        EXPECT_EQ(partner.outcomes.size(), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(Battle, EverySpecies, testing::Range(0, 5));

}  // namespace
}  // namespace wt::playtest
