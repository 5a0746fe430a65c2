/*
 * Covers the basics on which other engine code rests: signals that change while they are being
 * called, rotation maths and random numbers. Each test compares results with values worked out by
 * hand or with a second run from the same seed.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "engine/engine.h"

namespace wt {
namespace {

struct Counter : Tracked {
    void Add(int amount) { total += amount; }
    int total = 0;
};

TEST(Signals, AllowDuplicatesChangesDuringACallAndOwnersThatGo) {
    Signal<int> signal;
    Counter counter;
    auto shortLived = std::make_unique<Counter>();
    // This handler runs first and alters the list being called. It removes one of the two counter
    // connections on each call, so 5 is added once and 7 not at all.
    signal.Connect([&](int) {
        shortLived.reset();
        signal.Disconnect(&counter, &Counter::Add);
    });
    signal.Connect(shortLived.get(), &Counter::Add);
    signal.Connect(&counter, &Counter::Add);
    signal.Connect(&counter, &Counter::Add);
    signal.Emit(5);
    signal.Emit(7);
    EXPECT_EQ(counter.total, 5);
}

TEST(Maths, RotationsAreLeftHandedAndSurviveAwkwardDirections) {
    EXPECT_LT(glm::distance(Euler(0, 90, 0) * kForward, kRight), 1e-5f);
    EXPECT_LT(glm::distance(Euler(90, 0, 0) * kForward, -kUp), 1e-5f);
    EXPECT_LT(glm::distance(ToEuler(Euler(20, 250, 70)), Vec3(20, 250, 70)), 1e-3f);
    EXPECT_EQ(LookRotation(kZero), kNoRotation);
    // Straight up and down are the awkward cases, since they are parallel to the usual up axis.
    for (const Vec3& direction : {kUp, -kUp, -kForward, Normalized(Vec3(1, 2, 3))}) {
        EXPECT_LT(glm::distance(LookRotation(direction) * kForward, direction), 1e-5f);
    }
    EXPECT_EQ(Normalized(Vec3(1e-7f)), kZero);
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
}

TEST(Maths, RandomIntegersExcludeTheirTop) {
    RandomStream random(3);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 3));
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
    // An empty range returns its lower end.
    EXPECT_EQ(random.Range(4, 4), 4);
}

TEST(Maths, EachRunDrawsFromItsOwnSeed) {
    const auto firstDraws = [](std::optional<std::uint64_t> seed) {
        const Runtime run;
        if (seed) Random::Seed(*seed);
        // Braces evaluate their entries from left to right, which keeps the three draws in order.
        return std::array{Random::Range(0, 1000), Random::Range(0, 1000), Random::Range(0, 1000)};
    };
    const auto seededWithSeven = firstDraws(7);
    EXPECT_EQ(firstDraws(7), seededWithSeven);
    // A run that seeds nothing starts where seed 1 does, whatever the run before it drew.
    const auto unseeded = firstDraws(std::nullopt);
    EXPECT_EQ(firstDraws(std::nullopt), unseeded);
    EXPECT_EQ(firstDraws(1), unseeded);
    EXPECT_NE(unseeded, seededWithSeven);
}

}  // namespace
}  // namespace wt
