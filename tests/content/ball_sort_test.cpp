/*
 * Runs the solver over the shipped levels and over small boards made to be hard.
 */
#include <gtest/gtest.h>

#include "content/ball_sort/solver.h"
#include "engine/io/json/record_json.h"
#include "engine/io/storage/content.h"

namespace wt::ballsort {
namespace {

/// Solves a compiled level, and returns the number of moves.
int MovesToSort(const std::string& file, bool isLesson = false) {
    const auto level = FromJson<LevelJson>(Content::Read(file));
    const auto moves = Solve(level, isLesson ? kLessonCapacity : static_cast<int>(level.cots.at(0).hoops.size()));
    EXPECT_TRUE(moves) << file;
    // An unsolvable level is reported and adds 0, so the loop goes on to the rest.
    return moves ? static_cast<int>(moves->size()) : 0;
}

TEST(BallSortContent, EveryLevelIsSolvableAndTheyGrowHarder) {
    std::vector<int> byQuarter(4);
    for (int level = 1; level <= 73; ++level) {
        // Levels 1 to 19 fall in the first quarter and 18 in each later one: level 20 gives 18 /
        // 18 = 1, and level 73 gives 71 / 18 = 3.
        byQuarter[std::max(0, level - 2) / 18] += MovesToSort(LevelFile(level), level <= kLastLesson);
    }
    EXPECT_TRUE(std::ranges::is_sorted(byQuarter));
    std::vector<int> byHalf(2);
    for (int challenge = 1; challenge <= 14; ++challenge)
        byHalf[(challenge - 1) / 7] += MovesToSort(ChallengeFile(challenge));
    EXPECT_LT(byHalf[0], byHalf[1]);
}

TEST(BallSortContent, TheSolverTellsHopelessAndTreacherousBoards) {
    EXPECT_FALSE(Solve({0, 2, 2, {{{0, 1, 0, 1}}, {{1, 0, 1, 0}}}}, 4));
    // Solvable, yet a wrong order of moves can get stuck, so both checks must hold.
    const LevelJson treacherous{0, 3, 4, {{{0, 1, 2}}, {{1, 2, 2}}, {{0, 0, 1}}}};
    EXPECT_TRUE(Solve(treacherous, 3));
    EXPECT_TRUE(HasDeadEnd(treacherous, 3));
}

}  // namespace
}  // namespace wt::ballsort
