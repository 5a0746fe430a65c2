/*
 * Maps each kind of special area to a template that can build it, and places areas from layout
 * rows. A caller picks the outdoor or indoor dictionary and passes it to PlaceArea, which looks up
 * the row's kind, instantiates the template under the holder and then initialises the area from
 * the row.
 */
#include "game/world/areas/area_templates.h"

#include "game/minigames/ball_sort/sort_game_manager.h"
#include "game/minigames/digging/digging_state.h"
#include "game/minigames/fishing/fishing_state.h"
#include "game/minigames/race/race_area.h"
#include "game/minigames/rps/rps_screen.h"
#include "game/minigames/running/running_state.h"
#include "game/world/areas/travel_areas.h"

namespace wt {
namespace {

// Kind must derive from SpecialArea and have a Build that takes no arguments. Build gets no row,
// so whatever depends on the row has to wait for Init.
template <class Kind>
Template<SpecialArea> Area(std::string name) {
    return {std::move(name), [](Object& root) { root.Add<Kind>().Build(); }};
}

}  // namespace

SpecialAreaDictionary OutdoorAreaTemplates() {
    // Starts from the indoor set, so a kind added there is available outdoors as well.
    SpecialAreaDictionary areas = IndoorAreaTemplates();
    areas[SpecialAreaType::MoveIndoor] = Area<MoveIndoorAreaController>("Door");
    areas[SpecialAreaType::ComingSoon] = Area<ComingSoonArea>("RoadEnd");
    areas[SpecialAreaType::Digging] = Area<DiggingAreaController>("Digging");
    areas[SpecialAreaType::Fishing] = Area<FishingAreaController>("Fishing");
    areas[SpecialAreaType::Surfing] = Area<SurfingAreaController>("Surf");
    areas[SpecialAreaType::Jump] = Area<JumpAreaController>("Jump");
    areas[SpecialAreaType::MonsterRace] = Area<MonsterRaceAreaController>("RaceStart");
    areas[SpecialAreaType::MonsterSort] = Area<ballsort::MonsterSortingAreaController>("MonsterSort");
    areas[SpecialAreaType::RPS] = Area<RPSAreaController>("CardDuel");
    areas[SpecialAreaType::Running] = Area<RunningAreaController>("Road");
    return areas;
}

SpecialAreaDictionary IndoorAreaTemplates() {
    return {{SpecialAreaType::MoveOutdoor, Area<MoveOutdoorAreaController>("Exit")}};
}

// The area belongs to the holder's tree, and the pointer returned is only for access. A missing
// kind leaves the holder untouched, so callers must check for null.
SpecialArea* PlaceArea(const SpecialAreaDictionary& templates, const SpecialAreaDataConfig& row,
                       SpecialAreaDataRuntime* record, Object& holder) {
    const auto entry = templates.find(row.specialArenaType);
    if (entry == templates.end()) return nullptr;
    SpecialArea& area = entry->second.Instantiate(holder);
    area.Init(row, record);
    return &area;
}

}  // namespace wt
