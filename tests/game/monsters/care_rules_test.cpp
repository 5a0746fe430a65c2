/*
 * Checks the sums behind monster care: bag grid sizes, feeding portions, release rewards, egg
 * hatching and the fitting of a zoomed picture. Most cases sit on either side of a boundary, where
 * a new row, reward step or scale limit takes over. The tests share no state, and the hatching
 * test is the one that starts a Runtime.
 */
#include "game/monsters/care/care_rules.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/engine.h"
#include "game/core/data/assets/data_assets.h"
#include "game/monsters/care/bag/pinch_zoom.h"

namespace wt {
namespace {

TEST(CareRules, GridsKeepASpareSlotInWholeRows) {
    // One place is added to the entries and the sum rounded up to rows of four, with at least 12
    // places: 11 fills 12 exactly, and 12 needs 16.
    for (const auto& [entries, slots] : {std::pair{0, 12}, {11, 12}, {12, 16}, {15, 16}, {16, 20}, {120, 124}}) {
        EXPECT_EQ(GridSlotCount(entries), slots) << entries;
    }
    // A tall view shows more rows and a wide one longer rows, which the empty places fill.
    const struct {
        int entries, columns, rowsInView, slots;
    } kShapes[] = {{3, 4, 5, 20}, {3, 5, 3, 15}, {14, 5, 3, 15}, {15, 5, 3, 20}, {30, 4, 5, 32}};
    for (const auto& [entries, columns, rows, slots] : kShapes)
        EXPECT_EQ(GridSlotCount(entries, columns, rows), slots) << entries << " in " << columns << "x" << rows;
}

TEST(CareRules, FeedAllSplitsTheNeedIntoAtMostFivePortions) {
    EXPECT_TRUE(GetRemainingList(-2).empty());
    EXPECT_EQ(GetRemainingList(3), (std::vector{1, 1, 1}));
    // 23 / 5 gives portions of 4, and the last one takes the remaining 3 as well. A need below
    // five is split into ones.
    EXPECT_EQ(GetRemainingList(23), (std::vector{4, 4, 4, 4, 7}));
}

TEST(CareRules, ReleasePaysByStageAndBandOfTenLevelsAndGrowsPastTheTable) {
    // The second band ends with what is added for each ten levels past the table. Level 20 is
    // still paid from the band itself, and 21 takes the first step: for stage 1 that is 5 + 1, 50
    // + 100 and 9 + 2. Level 31 takes two steps. A stage outside 0 to 2 pays nothing, and a
    // negative level pays as the first band.
    const ReleaseBand bands[] = {{{1, 2, 3}, {10, 20, 30}, {5, 6, 7}},
                                 {{4, 5, 6}, {40, 50, 60}, {8, 9, 10}, {{1, 100, 2}}}};
    const struct {
        int stage, level;
        ReleaseReward pay;
    } cases[] = {
        {0, -3, {1, 10, 5}},   {0, 9, {1, 10, 5}},    {2, 10, {6, 60, 10}},  {1, 19, {5, 50, 9}}, {1, 20, {5, 50, 9}},
        {1, 21, {6, 150, 11}}, {1, 30, {6, 150, 11}}, {1, 31, {7, 250, 13}}, {3, 5, {}},          {-1, 5, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CalculateReleaseReward(bands, c.stage, c.level), c.pay) << c.stage << " " << c.level;
    }
    // The number in the name is a bound the level stays below, so 30 already belongs to the next
    // name. At 120 the name is empty.
    EXPECT_EQ(ReleaseEventName(29), "Delete_monster_lower30");
    EXPECT_EQ(ReleaseEventName(30), "Delete_monster_lower60");
    EXPECT_EQ(ReleaseEventName(120), "");
}

TEST(CareRules, AnEggHatchesEveryListedSpeciesBelowItsTopLevel) {
    Runtime runtime;
    std::set<int> species, levels;
    for (int i = 0; i < 200; ++i) {
        const Hatchling born = DrawHatchling({.monsterIds = {7, 9}, .levelMin = 2, .levelMax = 5});
        species.insert(born.id);
        levels.insert(born.level);
    }
    EXPECT_EQ(species, (std::set{7, 9}));
    // The top level of 5 is left out of the draw, so it must not appear in 200 hatchlings.
    EXPECT_EQ(levels, (std::set{2, 3, 4}));
}

// Whatever the asked-for scale, scrolling the content from one end to the other keeps the window inside the shown part.
TEST(CareRules, AFittedPictureFillsTheWindowAndShowsNothingPastItsShownPart) {
    const Area tall{{-600, -3000}, {600, 5000}};
    const Area small{{-100, -100}, {300, 100}};
    const Vec2 window(1080, 1920);
    // The larger of the two window-to-shown ratios is the least scale that fills the window. For
    // tall that is 1080 / 1200 = 0.9, which overrides 0.6. For small it is 1920 / 200 = 9.6, which
    // wins even over the upper limit of 2.
    const struct {
        Area shown;
        float asked, scale;
    } cases[] = {
        {tall, 1, 1}, {tall, 1.5f, 1.5f}, {tall, 0.6f, 0.9f},
        {tall, 3, 2}, {small, 1, 9.6f},   {{{-400, -1000}, {400, 1000}}, 0.6f, 1.35f},
    };
    for (const auto& [shown, asked, scale] : cases) {
        SCOPED_TRACE(testing::Message() << shown.max.y << " at " << asked);
        const PictureFit fit = FitPicture(shown, window, asked, 0.6f, 2);
        EXPECT_FLOAT_EQ(fit.scale, scale);
        // Content smaller than the window would make the far scroll corner below negative.
        EXPECT_GE(fit.contentSize.x, window.x - 0.01f);
        EXPECT_GE(fit.contentSize.y, window.y - 0.01f);
        // The window at either end of the scroll, from the content's bottom left, then in picture units.
        for (const Vec2& corner : {Vec2(0), fit.contentSize - window}) {
            // Half the content size moves the origin from the corner to the centre; taking off the
            // picture's position and dividing by the scale then gives picture units.
            const Vec2 low = (corner - fit.contentSize / 2.0f - fit.picturePosition) / fit.scale;
            const Vec2 high = low + window / fit.scale;
            EXPECT_GE(low.x, shown.min.x - 0.01f);
            EXPECT_GE(low.y, shown.min.y - 0.01f);
            EXPECT_LE(high.x, shown.max.x + 0.01f);
            EXPECT_LE(high.y, shown.max.y + 0.01f);
        }
    }
}

}  // namespace
}  // namespace wt
