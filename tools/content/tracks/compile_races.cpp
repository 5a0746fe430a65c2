/*
 * Compiles cities.race into one compressed JSON asset per track. CompileRaces walks the worlds and
 * their tracks, and ReadTrack turns each track line into level data, with racers chosen by what
 * its modules need.
 */
#include <algorithm>

#include "content/commands.h"
#include "content/files.h"
#include "content/source.h"
#include "engine/io/json/record_json.h"
#include "engine/io/storage/compression.h"
#include "game/minigames/race/race_level_data.h"

namespace wt::content {
namespace {

using namespace race;

/// A track has the runner, who starts, and whichever other racers its modules need.
LevelRaceData ReadTrack(const Line& track, MapRaceType theme) {
    LevelRaceData level;
    level.mapRaceType = theme;
    // The first two arguments are the interval; those from the third on are module keys.
    level.aiSwitchTimeInterval = {track.Arg(0).Float(), track.Arg(1).Float()};
    std::vector<RacerKind> needed = {RacerKind::Walk};
    for (const Value& key : track.Args(2)) {
        const auto* module = std::ranges::find(kModuleKinds, key.Text(), &ModuleKind::key);
        // Fail must not return, since the next line reads through `module`.
        if (module == std::end(kModuleKinds)) key.Where().Fail("there is no module '{}'", key.Text());
        level.moduleRaceDatas.push_back({module->key});
        needed.push_back(module->needs);
    }
    // The fixed order puts the runner first and drops repeats: modules that need Swim, Walk and
    // Swim give Walk, Swim.
    for (const RacerKind kind : {RacerKind::Walk, RacerKind::Climb, RacerKind::Swim, RacerKind::Fly}) {
        if (std::ranges::count(needed, kind) > 0) level.monsterRaces.push_back(RacerIndex(theme, kind));
    }
    return level;
}

}  // namespace

void CompileRaces(const Job& job) {
    const Line file = ReadSource(job.sourceDir + "/tracks/cities.race");
    for (const Line* city : file.Children("world")) {
        const int world = city->Arg(0).Int(0, 2);
        // Numbering restarts at 0 in each world, so inserting a track shifts the asset paths of
        // those after it.
        for (int level = 0; const Line* track : city->Children("track")) {
            WriteIfChanged(job.outputDir + "/" + LevelAssetPath(world, level++),
                           Zlib::Compress(ToJson(ReadTrack(*track, static_cast<MapRaceType>(world)))));
        }
    }
    file.RefuseUnread();
}

}  // namespace wt::content
