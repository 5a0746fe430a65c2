/*
 * Counts visits per index to show that ParallelFor neither skips nor repeats work.
 */
#include "engine/core/tasks/parallel.h"

#include <gmock/gmock.h>

namespace wt {
namespace {

TEST(ParallelFor, VisitsEachIndexOnceAndPassesOnAFailure) {
    for (const int count : {0, 3, 4, 101}) {
        std::vector<int> visits(count);
        ParallelFor(count, 4, [&](int index) { ++visits.at(index); });
        EXPECT_THAT(visits, testing::Each(1));
    }
    // Indexes from 50 upwards throw inside the body, and the caller must receive that exception.
    const std::vector<int> tooFew(50);
    EXPECT_THROW(ParallelFor(100, 4, [&](int index) { (void)tooFew.at(index); }), std::out_of_range);
}

}  // namespace
}  // namespace wt
