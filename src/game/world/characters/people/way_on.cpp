#include "game/world/characters/people/way_on.h"

#include <algorithm>

#include "game/core/data/data_manager.h"
#include "game/world/maps/catalogue/map_catalogue.h"

namespace wt {
namespace {

const std::vector<GuideData>* GuideOf(int world) {
    const std::vector<CityData>& cities = MapCatalogue().cities;
    return world >= 0 && world < std::ssize(cities) ? &cities[world].guide : nullptr;
}

/// The room in which the pointer's target stands, or -1 for the city.
int TargetRoom(const GuideData& pointer) {
    return pointer.indoors ? pointer.room : -1;
}

}  // namespace

bool IsDealtWith(int world, int room, int character) {
    MapDataRuntime& map = DataManager::InstanceWorldDataRuntime().GetMapDataRuntime(world);
    PlaceDataRuntime& place = room < 0 ? static_cast<PlaceDataRuntime&>(map) : map.GetIndoorDataRuntime(room);
    const NPCDataRuntime& record = place.GetNPCDataRuntime(character);
    return record.fighted || record.canPass;
}

const GuideData* WayOnFrom(int world, int room, int speaker) {
    const std::vector<GuideData>* guide = GuideOf(world);
    if (!guide) return nullptr;
    const auto own =
        std::ranges::find_if(*guide, [&](const GuideData& one) { return one.room == room && one.speaker == speaker; });
    if (own == guide->end()) return nullptr;
    // The place whose door the way went through last: the one to name while someone behind it waits.
    const GuideData* door = nullptr;
    const GuideData* pointer = &*own;
    // More steps than the guide has pointers would go round a loop.
    for (std::size_t step = 0; pointer && step < guide->size(); ++step) {
        // A named place is never done by itself: what lies behind its door is.
        const int targetRoom = TargetRoom(*pointer);
        if (pointer->character >= 0 && !IsDealtWith(world, targetRoom, pointer->character)) {
            const bool behindADoor = targetRoom >= 0 && targetRoom != room;
            return behindADoor && door ? door : pointer;
        }
        if (pointer->character < 0) {
            if (pointer->then < 0) return pointer;  // A place with no door, such as the road out, is always ahead.
            door = pointer;
        }
        pointer = pointer->then >= 0 ? &(*guide)[pointer->then] : nullptr;
    }
    return nullptr;
}

std::string LineForTheWayOn(int world, int room, int speaker) {
    const GuideData* next = WayOnFrom(world, room, speaker);
    if (!next || (next->room == room && next->speaker == speaker)) return {};
    return next->sought;
}

}  // namespace wt
