/*
 * Compiles the roads drawn as text grids in the .road files into compressed JSON, one road to an
 * asset. CompileTracks finds the files, ReadRoad walks a grid from its bottom row up and lays
 * scenery modules along it, and AddRow turns the marks of one row into objects and food.
 */
#include <array>

#include "content/commands.h"
#include "content/files.h"
#include "content/source.h"
#include "engine/io/json/record_json.h"
#include "engine/io/storage/compression.h"
#include "game/minigames/running/running_level_data.h"
#include "game/world/maps/layout/map_catalogue_data.h"

namespace wt::content {
namespace {

constexpr int kLanes = 5;
constexpr int kRowsPerModule = 7;
constexpr std::array kModuleCycle = {"woods", "house_right", "woods", "woods", "house_left"};
// Each mark shares its index with its key below, so the two lists must change together: '=' is at
// 2, a log.
constexpr std::string_view kObjectMarks = "ox=^";
constexpr std::array kObjectKeys = {"rock", "clutter", "log", "booster"};

void AddRow(RunningLevelData& level, const Value& row, int z) {
    // Checked first, so that the loop can index every lane.
    if (row.Text().size() != kLanes) row.Where().Fail("a row of a road has {} marks", kLanes);
    for (int lane = 0; lane < kLanes; ++lane) {
        const char mark = row.Text()[lane];
        // Centres the road on x = 0: lanes 0 to 4 stand at -2 to 2.
        const RunningFoodData pose{Vec3(lane - kLanes / 2, 0, z)};
        if (const std::size_t kind = kObjectMarks.find(mark); kind != std::string_view::npos) {
            level.runningObjectDatas.push_back({{level.runningMapType, kObjectKeys[kind]}, pose});
        } else if (mark == '*') {
            level.runningFoodDatas.push_back(pose);
        } else if (mark != '.') {
            row.Where().Fail("'{}' is none of . * o x = ^", mark);
        }
    }
}

RunningLevelData ReadRoad(const Line& road, int world) {
    RunningLevelData level{static_cast<RunningMapType>(world)};
    const std::vector<Value>& rows = road.Child("grid").Rows();
    // The last row written is z = 0, so a road is drawn with its start at the bottom.
    for (int z = 0; const Value& row : rows | std::views::reverse) {
        // A module begins at rows 0, 7, 14 and so on, and a part-filled stretch gets one too: 16
        // rows have 3 modules. The cycle repeats after 35 rows.
        if (z % kRowsPerModule == 0) {
            level.runningModuleDatas.push_back(
                {level.runningMapType, kModuleCycle[z / kRowsPerModule % kModuleCycle.size()]});
        }
        AddRow(level, row, z++);
    }
    return level;
}

}  // namespace

void CompileTracks(const Job& job) {
    for (const std::string& path : ListFiles(job.sourceDir + "/tracks", ".road")) {
        const Line file = ReadSource(path);
        for (const Line* road : file.Children("road")) {
            const int world = road->Arg(0).Int(0, 2);
            // The path depends on the world alone, so roads with the same world number share one
            // file name.
            WriteIfChanged(job.outputDir + "/" + map_files::Track(world),
                           Zlib::Compress(ToJson(ReadRoad(*road, world))));
        }
        file.RefuseUnread();
    }
}

}  // namespace wt::content
