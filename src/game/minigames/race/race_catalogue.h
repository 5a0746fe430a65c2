#pragma once

#include <map>

#include "engine/engine.h"
#include "game/minigames/race/race_level_data.h"

namespace wt::race {

class BaseMonsterRaceController;
class ModuleRace;

struct ElementalSO {
    std::string elementalSprite;
    int id = 0;  ///< The element's number in the rest of the game.
    std::vector<const ElementalSO*> defeatElementList;

    /// False for none.
    bool IsDefeatElement(const ElementalSO* elementSO) const;
};

extern const ElementalSO kGrass, kFire, kWater, kElectric;

/// One kind of racer.
struct MonsterRaceDataSO {
    std::string model;  ///< Its portrait is the racer's icon.
    const char* verb = "";
    const ElementalSO* element = nullptr;
    Template<BaseMonsterRaceController> MonsterRacePrefab;
};

/// The modules of one theme.
struct ModuleRaceDataSO {
    Template<ModuleRace> startModule;
    Template<ModuleRace> finishModule;
    std::map<std::string, Template<ModuleRace>> moduleRaceDictionary;
};

struct MapRaceDataSO {
    std::vector<MonsterRaceDataSO> monsterRaceList;
    std::map<MapRaceType, ModuleRaceDataSO> moduleRaceDictionary;

    static const MapRaceDataSO& Get();
};

/// The tracks of one world, in order.
struct MonsterRaceLevelDataSO {
    std::vector<std::string> levelAssets;

    static MonsterRaceLevelDataSO Of(int world);
    int Count() const { return static_cast<int>(levelAssets.size()); }
    LevelRaceData Read(int level) const;
};

/// How near a track brings a racer to being unlocked, as fractions.
struct RaceMonsterUnlockData {
    std::string unlockSprite;
    float from = 0;
    float to = 0;
};

}  // namespace wt::race
