#include "playtest/plays/story/guide.h"

#include <ranges>

#include "engine/render/screen.h"
#include "engine/render/view/camera.h"
#include "engine/ui/system/canvas.h"
#include "engine/ui/text/text.h"
#include "game/core/data/data_manager.h"
#include "game/world/maps/catalogue/map_catalogue.h"
#include "playtest/driver.h"

namespace wt::playtest {
namespace {

/// More than any city's chain is long: a loop of pointers fails instead of walking for ever.
constexpr int kMostSteps = 30;
/// A sign in plain view is found at a look, once its words have faded in.
constexpr float kLookAboutSeconds = 3;
constexpr float kReadable = 0.9f;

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

/// Whether a signpost's words show whole on the screen, not faded under a button.
bool SignShows(const std::string& words) {
    const Camera* camera = Camera::Main();
    for (ui::Text* text : Scenes::FindAll<ui::Text>()) {
        Object* sign = text->Owner().Parent();
        if (text->GetText() != words || !sign || sign->name != "SignWords" || !camera) continue;
        const Vec2 spot(camera->WorldToScreen(sign->Position()));
        const bool onScreen =
            glm::all(glm::greaterThan(spot, Vec2(0))) && glm::all(glm::lessThan(spot, Vec2(Screen::Size())));
        if (onScreen && sign->Get<ui::Group>().alpha >= kReadable) return true;
    }
    return false;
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

void Guide::ReadSign(int sign) {
    const std::string& words = ShownCity().signs.at(sign).text;
    game_.Until([&] { return SignShows(words); }, fmt::format("the sign \"{}\" in view", words), kLookAboutSeconds);
}

const GuideData& Guide::NextStep() {
    const GuideData& next = Pointer();
    if (next.sign >= 0) ReadSign(next.sign);
    return next;
}

void Guide::FollowTo(int character) {
    for (int step = 0; step < kMostSteps; ++step) {
        const GuideData& next = NextStep();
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
        const GuideData& next = NextStep();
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
