/*
 * Compiles the ball-sort source into one JSON file per level. A series holds lessons, spelled out
 * tube by tube, and deals, shuffled from a seed; CompileSeries numbers them in one run, lessons
 * first. The solver decides what passes: a lesson may have no dead end, and a deal must be solved
 * before it is written.
 */
#include <algorithm>
#include <numeric>

#include "content/ball_sort/solver.h"
#include "content/commands.h"
#include "content/files.h"
#include "content/source.h"
#include "engine/io/json/record_json.h"
#include "engine/math/random.h"

namespace wt::content {
namespace {

using namespace ballsort;

constexpr int kMostDeals = 200;

void Shuffle(std::vector<int>& list, RandomStream& random) {
    // Fisher-Yates from the back. It relies on Range leaving out its upper bound: the partner is
    // then 0 to i, and an item may stay where it is.
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[random.Range(0, i + 1)]);
}

LevelJson Deal(int colors, int height, int spare, RandomStream& random) {
    std::vector<int> palette(kColorCount);
    std::iota(palette.begin(), palette.end(), 0);
    Shuffle(palette, random);
    std::vector<int> balls;
    // The palette is shuffled, so a deal of few colours does not keep to the first ones. Three
    // colours at height 4 make 12 balls, cut below into three full tubes.
    for (int i = 0; i < colors; ++i) balls.insert(balls.end(), height, palette[i]);
    Shuffle(balls, random);

    // The spare tubes are counted but not listed; the solver takes unlisted tubes as empty. The
    // index 0 is replaced when CompileSeries writes the level.
    LevelJson level{0, colors, colors + spare, {}};
    for (auto tube = balls.begin(); tube != balls.end(); tube += height) level.cots.push_back({{tube, tube + height}});
    return level;
}

// Compares with the bottom ball, so the tube must not be empty. 2, 2, 5, 2 counts as nearly
// sorted, with three of four alike.
bool StartsNearlySorted(const CotJson& tube) {
    return std::ranges::count(tube.hoops, tube.hoops.front()) >= std::ssize(tube.hoops) - 1;
}

LevelJson DealSolvable(const Line& line, RandomStream& random) {
    const int colors = line.Field("colors").Int(2, kColorCount);
    const int height = line.Field("height").Int(4, kMostHeight);
    // The limit depends on the colours, so that full and spare tubes together stay within
    // kMostTubes.
    const int spare = line.Field("spare").Int(1, kMostTubes - colors);
    for (int deal = 0; deal < kMostDeals; ++deal) {
        LevelJson level = Deal(colors, height, spare, random);
        // The cheap test goes first, as Solve may search long. A deal on which Solve gives up is
        // dropped like an unsolvable one, and the next draws on from the same stream.
        if (std::ranges::none_of(level.cots, StartsNearlySorted) && Solve(level, height)) return level;
    }
    line.Fail("no solvable deal among {}", kMostDeals);
}

LevelJson ReadLesson(const Line& line) {
    LevelJson level{0, line.Int("colors"), line.Field("tubes").Int(1, kMostTubes), {}};
    for (const Value& tube : line.Args()) {
        CotJson& cot = level.cots.emplace_back();
        for (const Value& ball : tube.List()) cot.hoops.push_back(ball.Int(0, kColorCount - 1));
    }
    if (HasDeadEnd(level, kLessonCapacity)) line.Fail("a lesson has no undo, so it must have no dead end");
    return level;
}

void CompileSeries(const Job& job, const Line& series, std::string (*file)(int number)) {
    // Runs on from lessons to deals: 3 lessons and a deal of 10 become 1 to 3 and 4 to 13.
    int number = 0;
    const auto write = [&](LevelJson level) {
        level.levelIndex = ++number;
        WriteIfChanged(job.outputDir + "/" + file(number), ToJson(level));
    };
    for (const Line* lesson : series.Children("lesson")) write(ReadLesson(*lesson));
    for (const Line* deal : series.Children("deal")) {
        // A stream for each deal line, so a changed seed leaves the balls of other lines as they
        // were.
        RandomStream random(deal->Int("seed"));
        for (int left = deal->Arg(0).Int(); left > 0; --left) write(DealSolvable(*deal, random));
    }
}

}  // namespace

void CompileBallSort(const Job& job) {
    const Line file = ReadSource(job.sourceDir + "/ball_sort/levels.sort");
    CompileSeries(job, file.Child("levels"), LevelFile);
    CompileSeries(job, file.Child("challenges"), ChallengeFile);
    file.RefuseUnread();
}

}  // namespace wt::content
