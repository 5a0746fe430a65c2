/*
 * Checks how a race is ranked and paid. Arrivals are recorded lane by lane, FinalPlaces then ranks
 * the lanes still without a place, and the reward row of the track turns a place into a prize.
 */
#include "game/minigames/race/race_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace wt::race {
namespace {

TEST(RaceRules, ALaneArrivesOnlyOnce) {
    Places places{};
    EXPECT_TRUE(RecordArrival(places, 2));
    EXPECT_TRUE(RecordArrival(places, 1));
    EXPECT_FALSE(RecordArrival(places, 2));
    EXPECT_TRUE(RecordArrival(places, 0));
    // The index is the lane and the value its place, with 0 for a lane not yet in.
    EXPECT_EQ(places, (Places{3, 2, 1}));
}

TEST(RaceRules, ThoseWhoDidNotArriveArePlacedByDistanceAndAFallenPlayerLast) {
    const struct {
        Places arrived;
        float enemy2Lead;
        Places placed;
    } cases[] = {{{1, 0, 0}, 0, {1, 2, 3}},  {{1, 0, 0}, 5, {1, 3, 2}}, {{2, 0, 1}, -5, {2, 3, 1}},
                 {{1, 2, 0}, 5, {1, 2, 3}},  {{0, 0, 0}, 0, {3, 1, 2}}, {{0, 0, 0}, 5, {3, 2, 1}},
                 {{0, 0, 1}, -5, {3, 2, 1}}, {{0, 1, 0}, 5, {3, 1, 2}}, {{0, 2, 1}, -5, {3, 2, 1}}};
    // Recorded places stay, whatever the distances. The open ones go to the enemy further ahead,
    // with a tie going to the first enemy, and a player who has not arrived comes last: {0, 1, 0}
    // with a lead of 5 gives {3, 1, 2}.
    for (const auto& c : cases) EXPECT_EQ(FinalPlaces(c.arrived, 50, 50 + c.enemy2Lead), c.placed);
}

TEST(RaceRules, ARowPaysFromItsTrackUntilTheNextAndTheLastPaysForEveryTrackPastIt) {
    const Reward rows[] = {
        {.track = 0, .prize3 = 10}, {.track = 4, .prize3 = 5, .isGold = false}, {.track = 5, .prize3 = 15}};
    // The last row starting at or before the track applies, so 3 still uses row 0; a track below
    // the first row uses the first.
    for (const auto& [track, first] : {std::pair{-3, 10}, {0, 10}, {3, 10}, {4, 5}, {5, 15}, {200, 15}}) {
        EXPECT_EQ(RewardOfTrack(rows, track).prize3, first) << track;
    }
    const Reward prizes{.prize1 = 1, .prize2 = 2, .prize3 = 3};
    // Prizes are numbered against the places: first place pays prize3.
    EXPECT_EQ(std::vector({prizes.PrizeFor(1), prizes.PrizeFor(2), prizes.PrizeFor(3)}), (std::vector<short>{3, 2, 1}));
}

// The table is the designer's; what the races are built around is that every fifth track pays in diamonds.
TEST(RaceRules, EveryFifthTrackPaysDiamonds) {
    // Tracks count from 0, so the diamond ones are 4, 9, 14 and so on.
    for (int track = 0; track < 60; ++track) EXPECT_EQ(RewardOfTrack(track).isGold, track % 5 != 4) << track;
}

}  // namespace
}  // namespace wt::race
