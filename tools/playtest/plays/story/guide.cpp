#include "playtest/plays/story/guide.h"

#include <ranges>

#include "game/core/data/data_manager.h"
#include "game/world/maps/catalogue/map_catalogue.h"
#include "playtest/driver.h"

namespace wt::playtest {
namespace {

/// More than any city's chain is long: a loop of pointers fails instead of walking for ever.
constexpr int kMostSteps = 30;

const CityData& ShownCity() {
    return MapCatalogue().cities.at(DataManager::InstanceTransformDataRuntime().currentWorldID);
}

int ShownRoom() {
    return DataManager::InstanceTransformDataRuntime().currentIndoorID;
}

Vec2 Ground(Vec3 point) {
    return {point.x, point.z};
}

/// The character of a room that the room's own pointers never name: where the player starts in it.
int FirstIn(int room) {
    const std::vector<GuideData>& guide = ShownCity().guide;
    const auto isNamed = [&](int id) {
        return std::ranges::any_of(
            guide, [&](const GuideData& one) { return one.room == room && one.indoors && one.character == id; });
    };
    for (const GuideData& one : guide) {
        if (one.room == room && !isNamed(one.speaker)) return one.speaker;
    }
    throw Failure(fmt::format("no one in room {} is the first to meet", room));
}

}  // namespace

void Guide::Begin() {
    HeardFrom(GuideData::kArrival);
    Visit(Pointer().character, false);
}

void Guide::Seek(int character) {
    Visit(character, false);
}

void Guide::HeardFrom(int character) {
    room_ = -1;
    speaker_ = character;
}

const GuideData& Guide::Pointer() const {
    const std::vector<GuideData>& guide = ShownCity().guide;
    const auto found = std::ranges::find_if(
        guide, [this](const GuideData& one) { return one.room == room_ && one.speaker == speaker_; });
    if (found == guide.end()) throw Failure(fmt::format("character {} says nothing of where to go next", speaker_));
    return *found;
}

void Guide::Visit(int character, bool indoors) {
    if (!indoors && ShownRoom() >= 0) traveller_.LeaveRoom();
    traveller_.DealWith(character);
    if (!indoors) room_ = -1;
    speaker_ = character;
}

void Guide::FollowTo(int character) {
    for (int step = 0; step < kMostSteps; ++step) {
        const GuideData& next = Pointer();
        if (next.character < 0) {
            throw Failure(fmt::format("the pointers lead to the {} before character {}", next.place, character));
        }
        Visit(next.character, next.indoors);
        if (next.character == character) return;
    }
    throw Failure(fmt::format("the pointers never lead to character {}", character));
}

Vec2 Guide::FollowTo(std::string_view place) {
    for (int step = 0; step < kMostSteps; ++step) {
        const GuideData& next = Pointer();
        if (next.character >= 0) {
            Visit(next.character, next.indoors);
        } else if (next.place == place) {
            if (ShownRoom() >= 0) traveller_.LeaveRoom();
            return Ground(next.position);
        } else {
            throw Failure(fmt::format("the pointers lead to the {}, not the {}", next.place, place));
        }
    }
    throw Failure(fmt::format("the pointers never lead to the {}", place));
}

void Guide::EnterAt(std::string_view place) {
    traveller_.Use("Enter", FollowTo(place));
    room_ = ShownRoom();
    Visit(FirstIn(room_), true);
}

Vec2 Guide::Spot(std::string_view place) {
    const std::vector<PlaceNameData>& places = ShownCity().places;
    const auto found = std::ranges::find(places, place, &PlaceNameData::name);
    if (found == places.end()) throw Failure(fmt::format("this city has no place {}", place));
    return Ground(found->position);
}

}  // namespace wt::playtest
