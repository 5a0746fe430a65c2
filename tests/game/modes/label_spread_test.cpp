#include "game/modes/tower/rules/label_spread.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace wt::towers {
namespace {

constexpr float kGap = 4;

/// A label 100 x 20 with its lower left corner there.
Area At(float x, float y) {
    return {{x, y}, {x + 100, y + 20}};
}

struct Case {
    const char* what;
    std::vector<Area> labels;
    std::vector<float> lifts;
    std::vector<float> ranks{};
};

TEST(SpreadLabels, LiftsEachLabelJustClearOfThoseBelowIt) {
    const Case cases[] = {
        {"none", {}, {}},
        {"apart side by side", {At(0, 0), At(104, 0)}, {0, 0}},
        {"side by side, touching", {At(0, 0), At(100, 0)}, {0, 24}},
        {"apart one over the other", {At(0, 0), At(0, 24)}, {0, 0}},
        {"one on the other", {At(0, 0), At(0, 0)}, {0, 24}},
        {"the lower stays, whatever the order", {At(10, 30), At(0, 20)}, {14, 0}},
        {"a heap climbs in steps", {At(0, 0), At(20, 5), At(40, 10)}, {0, 19, 38}},
        {"a risen one pushes a higher one on", {At(0, 0), At(150, 22), At(60, 10)}, {0, 26, 14}},
        {"one lifted clear of a neighbour only", {At(0, 0), At(200, 0), At(150, 10)}, {0, 0, 14}},
        {"a rank keeps the lifted one above, though it stands lower", {At(0, 0), At(0, 2)}, {26, 0}, {10, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Vec2> moves = SpreadLabels(c.labels, kGap, c.ranks);
        ASSERT_EQ(moves.size(), c.lifts.size());
        for (std::size_t i = 0; i < moves.size(); ++i) {
            EXPECT_FLOAT_EQ(moves[i].y, c.lifts[i]) << "label " << i;
            EXPECT_EQ(moves[i].x, 0) << "label " << i << " steps aside only when it may";
        }
    }
}

// Ten fighters in one spot, as when they crowd round a target: every pair of labels ends up apart.
TEST(SpreadLabels, TenInOneSpotOverlapNoMore) {
    std::vector<Area> labels;
    for (int i = 0; i < 10; ++i) labels.push_back(At(static_cast<float>(i % 3) * 30, static_cast<float>(i % 4) * 3));
    const std::vector<Vec2> moves = SpreadLabels(labels, kGap, {}, {.step = 40});
    for (std::size_t i = 0; i < labels.size(); ++i) {
        labels[i].min += moves[i];
        labels[i].max += moves[i];
    }
    for (std::size_t i = 0; i < labels.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(labels[i].Overlaps(labels[j])) << i << " and " << j;
    }
}

// A label steps aside where that spares it more rise than half the step, and only within the room it is given.
TEST(SpreadLabels, StepsAsideRatherThanRiseWhereThereIsRoom) {
    struct SideCase {
        const char* what;
        std::vector<Area> labels;
        Vec2 across;
        std::vector<Vec2> moves;
    };
    const SideCase cases[] = {
        {"a neighbour a third over it steps just off its side",
         {At(0, 0), At(70, 5)},
         {-1000, 1000},
         {{0, 0}, {34, 0}}},
        {"to its left when that is the side it leans to", {At(0, 0), At(-70, 5)}, {-1000, 1000}, {{0, 0}, {-34, 0}}},
        {"stepping aside would still cover, so it rises", {At(0, 0), At(10, 5)}, {-1000, 1000}, {{0, 0}, {0, 19}}},
        {"no room at the screen's edge, so it rises", {At(0, 0), At(70, 5)}, {-1000, 190}, {{0, 0}, {0, 19}}},
    };
    for (const SideCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Vec2> moves = SpreadLabels(c.labels, kGap, {}, {.step = 30, .across = c.across});
        ASSERT_EQ(moves.size(), c.moves.size());
        for (std::size_t i = 0; i < moves.size(); ++i) {
            EXPECT_FLOAT_EQ(moves[i].x, c.moves[i].x) << "label " << i;
            EXPECT_FLOAT_EQ(moves[i].y, c.moves[i].y) << "label " << i;
        }
    }
}

// A label that would cover the face of another fighter steps aside where it can; its own fighter's face does not count.
TEST(SpreadLabels, StepsOffTheFacesOfOtherFighters) {
    const std::vector<Area> labels = {At(0, 0), At(300, 0)};
    const Area faceUnderTheFirst{{80, 5}, {95, 15}};  // Near its right end.
    const Area far{{1000, 0}, {1010, 10}};
    struct FaceCase {
        const char* what;
        std::vector<Area> faces;
        Vec2 across;
        Vec2 firstMove;
    };
    const FaceCase cases[] = {
        {"another's face under it: it steps off", {far, faceUnderTheFirst}, {-1000, 1000}, {-30, 0}},
        {"its own face under it", {faceUnderTheFirst, far}, {-1000, 1000}, {0, 0}},
        {"no room on the free side, so it stays", {far, faceUnderTheFirst}, {0, 1000}, {0, 0}},
    };
    for (const FaceCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Vec2> moves =
            SpreadLabels(labels, kGap, {}, {.step = 30, .across = c.across}, {.faces = c.faces});
        EXPECT_FLOAT_EQ(moves[0].x, c.firstMove.x);
        EXPECT_FLOAT_EQ(moves[0].y, c.firstMove.y);
    }
}

// A label keeps off the bodies of the other fighters: it hangs under its own fighter's feet rather than climb over one
// that stands behind, unless one stands in front there too, where it would read as theirs; then it lies on its own
// fighter's body, and climbs only where another stands across that as well.
TEST(SpreadLabels, KeepsOffTheOtherFightersBodiesOrHangsUnderItsOwnFeet) {
    const Area label = At(0, 100);
    const Area own{{20, 40}, {80, 98}};
    const Area behind{{10, 110}, {90, 170}};  // Its head would sit under the label.
    const Area inFront{{0, -40}, {100, 20}};
    const Area across{{0, 24}, {100, 96}};  // From the one in front up to its head.
    struct BodyCase {
        const char* what;
        std::vector<Area> bodies;  // The first is the label's own fighter's.
        Vec2 move;
    };
    const BodyCase cases[] = {
        {"nobody in the way", {own}, {0, 0}},
        {"one behind: under its feet", {own, behind}, {0, -84}},
        {"one behind and one in front: on its own body", {own, behind, inFront}, {0, -41}},
        {"and one across that: over the one behind", {own, behind, inFront, across}, {0, 74}},
    };
    for (const BodyCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> of(c.bodies.size(), -1);
        of[0] = 0;
        const std::vector<Vec2> moves =
            SpreadLabels(std::span(&label, 1), kGap, {}, {}, {.bodies = c.bodies, .bodyOf = of});
        EXPECT_FLOAT_EQ(moves[0].x, c.move.x);
        EXPECT_FLOAT_EQ(moves[0].y, c.move.y);
    }
}

// Beside a turn battle a label never takes the other fighter's head for its own, though a bystander stands over its
// own and the bars lie across its body and under its feet: it goes under them, where in a tower's heap it steps aside
// over the other's head.
TEST(SpreadLabels, TheTwoOfATurnBattleKeepNearerTheirOwnThanTheOther) {
    const std::vector<Area> labels{At(200, 200), At(40, 300)};
    const std::vector<Area> bodies{{{210, 100}, {290, 198}},   // Its own.
                                   {{40, 100}, {140, 190}},    // The other fighter's.
                                   {{150, 202}, {350, 500}}};  // A bystander over its own head.
    const std::vector<int> of{0, 1, -1};
    const std::vector<Area> bars{{{0, -60}, {400, 98}}, {{200, 100}, {300, 190}}};
    const Sidestep aside{160, {0, 400}};
    for (const bool nearestOwn : {false, true}) {
        SCOPED_TRACE(nearestOwn ? "a turn battle" : "a tower");
        const std::vector<Vec2> moves = SpreadLabels(
            labels, kGap, {}, aside, {.bodies = bodies, .bodyOf = of, .fixed = bars, .nearestOwn = nearestOwn});
        const Area at{labels[0].min + moves[0], labels[0].max + moves[0]};
        EXPECT_EQ(at.max.x < 150, !nearestOwn) << "over the other's head";
        EXPECT_EQ(at.max.y < -60, nearestOwn) << "under the bars";
    }
}

// A label stays within reach of its fighter: where one placed before it takes the only place near its own, the boxed
// in one chooses first and the other makes way where it has room, under its fighter's feet. Over the frames of a fight
// the spread keeps a history, which changes no place here, and a fighter that falls and takes its label with it leaves
// nothing of the others' turn behind.
TEST(SpreadLabels, TheBoxedInChooseFirstSoThatEveryLabelStaysNearItsFighter) {
    const std::vector<Area> labels = {At(0, 0), At(50, 10)};
    const std::vector<Area> bodies = {{{30, -50}, {70, -4}}, {{110, -30}, {140, 6}}};
    const std::vector<int> of = {0, 1};
    const struct {
        const char* what;
        float near;
        std::vector<Vec2> moves;
    } cases[] = {
        {"with no bound, the higher climbs over the lower", 0, {{0, 0}, {0, 14}}},
        {"held near, the lower makes way under its feet", 10, {{0, -74}, {0, 0}}},
    };
    for (const auto& c : cases) {
        SpreadHistory history;
        for (int frame = 0; frame < 3; ++frame) {
            SCOPED_TRACE(fmt::format("{}, frame {}", c.what, frame));
            const std::vector<Vec2> moves =
                SpreadLabels(labels, kGap, {}, {}, {.bodies = bodies, .bodyOf = of, .near = c.near}, &history);
            ASSERT_EQ(moves.size(), c.moves.size());
            for (std::size_t i = 0; i < moves.size(); ++i) {
                EXPECT_FLOAT_EQ(moves[i].x, c.moves[i].x) << "label " << i;
                EXPECT_FLOAT_EQ(moves[i].y, c.moves[i].y) << "label " << i;
            }
        }
        SCOPED_TRACE(fmt::format("{}, the second fallen", c.what));
        const std::vector<Vec2> alone = SpreadLabels(
            std::span(labels).first(1), kGap, {}, {},
            {.bodies = std::span(bodies).first(1), .bodyOf = std::span(of).first(1), .near = c.near}, &history);
        ASSERT_EQ(alone.size(), 1u);
        EXPECT_EQ(alone[0], Vec2(0));
    }
}

}  // namespace
}  // namespace wt::towers
