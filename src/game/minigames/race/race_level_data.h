#pragma once

#include <string>
#include <vector>

#include "engine/math/math.h"

namespace wt::race {

/// The x of each lane. The track runs along +z.
namespace MonsterRaceConstants {
inline constexpr float TRACK_1_X = 2.5f;
inline constexpr float TRACK_2_X = 0;
inline constexpr float TRACK_3_X = -2.5f;
inline constexpr float kLaneX[] = {TRACK_1_X, TRACK_2_X, TRACK_3_X};
}  // namespace MonsterRaceConstants

enum class MapRaceType { Map1, Map2, Map3 };
enum class MoveableEnviromentType { Wall, Ground, Water, Air, Finish };

/// In the order of the surfaces that they are made for.
enum class RacerKind { Climb, Walk, Swim, Fly };
inline constexpr int kRacerKinds = 4;

/// Where a theme's racer of one kind is in `MapRaceDataSO::monsterRaceList`.
constexpr int RacerIndex(MapRaceType theme, RacerKind kind) {
    return static_cast<int>(theme) * kRacerKinds + static_cast<int>(kind);
}

/// A middle module that every theme has, and the racer that gets past it.
struct ModuleKind {
    const char* key;
    RacerKind needs;
};
inline constexpr ModuleKind kModuleKinds[] = {{"ground", RacerKind::Walk},         {"wall", RacerKind::Climb},
                                              {"water", RacerKind::Swim},          {"air", RacerKind::Fly},
                                              {"grass_monster", RacerKind::Climb}, {"fire_monster", RacerKind::Swim},
                                              {"water_monster", RacerKind::Walk}};

struct ModuleRaceData {
    std::string key;

    void Fields(auto& field) { field("key", key); }
};

struct ModuleMonsterData {
    std::string key;
    Vec3 localPosition{0};
    Vec3 localEulerAngles{0};
    Vec3 localScale{0};

    void Fields(auto& field) {
        field("key", key);
        field("localPosition", localPosition);
        field("localEulerAngles", localEulerAngles);
        field("localScale", localScale);
    }
};

/// One track.
struct LevelRaceData {
    MapRaceType mapRaceType = MapRaceType::Map1;
    Vec2 aiSwitchTimeInterval{0};   ///< The least and the most seconds that an opponent takes to change racer.
    std::vector<int> monsterRaces;  ///< Indices into `MapRaceDataSO::monsterRaceList`; the first starts.
    std::vector<ModuleMonsterData> moduleMonsterDatas;  ///< Not placed: track monsters come inside their modules.
    std::vector<ModuleRaceData> moduleRaceDatas;

    void Fields(auto& field) {
        field("mapRaceType", mapRaceType);
        field("aiSwitchTimeInterval", aiSwitchTimeInterval);
        field("monsterRaces", monsterRaces);
        field("moduleMonsterDatas", moduleMonsterDatas);
        field("moduleRaceDatas", moduleRaceDatas);
    }
};

/// The compiled file of a track.
inline std::string LevelAssetPath(int world, int level) {
    return "races/" + std::to_string(world) + "-" + std::to_string(level) + ".bin";
}

}  // namespace wt::race
