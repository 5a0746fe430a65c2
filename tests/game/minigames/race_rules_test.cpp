#include "game/minigames/race/race_rules.h"

#include <gtest/gtest.h>

namespace wt::race {
namespace {

TEST(RaceRules, ALaneArrivesOnlyOnce) {
    Places places{};
    EXPECT_TRUE(RecordArrival(places, 2));
    EXPECT_TRUE(RecordArrival(places, 1));
    EXPECT_FALSE(RecordArrival(places, 2));
    EXPECT_TRUE(RecordArrival(places, 0));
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
    for (const auto& c : cases) EXPECT_EQ(FinalPlaces(c.arrived, 50, 50 + c.enemy2Lead), c.placed);
}

TEST(RaceRules, EveryFifthTrackPaysDiamonds) {
    for (int track = 0; track < 60; ++track) EXPECT_EQ(RewardOfTrack(track).isGold, track % 5 != 4) << track;
    EXPECT_EQ(RewardOfTrack(3).PrizeFor(1), 10);
    EXPECT_EQ(RewardOfTrack(4).PrizeFor(2), 3);
    EXPECT_EQ(RewardOfTrack(8).PrizeFor(3), 8);
    EXPECT_EQ(RewardOfTrack(200).PrizeFor(1), 8);
}

}  // namespace
}  // namespace wt::race
