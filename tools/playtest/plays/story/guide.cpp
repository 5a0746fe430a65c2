#include "playtest/plays/story/guide.h"

#include <algorithm>
#include <cctype>
#include <ranges>

#include "engine/render/screen.h"
#include "engine/render/view/camera.h"
#include "engine/ui/system/canvas.h"
#include "engine/ui/text/rich_text.h"
#include "engine/ui/text/text.h"
#include "game/core/data/data_manager.h"
#include "game/world/characters/people/way_on.h"
#include "game/world/maps/catalogue/map_catalogue.h"
#include "game/world/speech/bark_ui.h"
#include "playtest/driver.h"

namespace wt::playtest {
namespace {

/// More than any city's chain is long: a loop of pointers fails instead of walking for ever.
constexpr int kMostSteps = 30;
/// A sign in plain view is found at a look, once its words have faded in.
constexpr float kLookAboutSeconds = 3;
constexpr float kReadable = 0.9f;

int ShownWorld() {
    return DataManager::InstanceTransformDataRuntime().currentWorldID;
}

const CityData& ShownCity() {
    return MapCatalogue().cities.at(ShownWorld());
}

int ShownRoom() {
    return DataManager::InstanceTransformDataRuntime().currentIndoorID;
}

/// What a reader takes in: lower case, without tags.
std::string Plain(const std::string& line) {
    std::string plain = ui::RichText::Parse(line, DialogBark::kWordsSize).plain;
    std::ranges::transform(plain, plain.begin(), [](unsigned char c) { return std::tolower(c); });
    return plain;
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
    heardBefore_.reset();
}

const GuideData& Guide::Pointer() const {
    const std::vector<GuideData>& guide = ShownCity().guide;
    const auto found = std::ranges::find_if(
        guide, [this](const GuideData& one) { return one.room == room_ && one.speaker == speaker_; });
    if (found == guide.end()) throw Failure(fmt::format("character {} says nothing of where to go next", speaker_));
    return *found;
}

void Guide::Visit(int character, bool indoors) {
    // A gatekeeper at the door may speak as the player steps out.
    heardBefore_ = speech_.Heard().size();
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
    const GuideData& own = Pointer();
    if (own.sign >= 0) {
        ReadSign(own.sign);
        return own;
    }
    const GuideData* next = WayOnFrom(ShownWorld(), room_, speaker_);
    if (!next) throw Failure(fmt::format("everything along the way on from character {} is done", speaker_));
    if (heardBefore_) ExpectNamed(*next);
    return *next;
}

void Guide::ExpectNamed(const GuideData& next) const {
    if (next.name.empty()) return;  // A wild one is found by the way alone.
    // A person by their whole name or its last word, a place by its label or its name, as the content compiler has it.
    const std::string name = Plain(next.name);
    const std::vector<std::string> names{name, name.substr(name.find_last_of(" .") + 1), Plain(next.place)};
    const std::vector<std::string>& heard = speech_.Heard();
    const auto since = heard.begin() + static_cast<std::ptrdiff_t>(std::min(*heardBefore_, heard.size()));
    // A gatekeeper whose badge is shown steps aside without a word: the way on is a place of the town map.
    if (since == heard.end()) return;
    for (auto line = since; line != heard.end(); ++line) {
        const std::string plain = Plain(*line);
        const auto inLine = [&](const std::string& word) {
            return !word.empty() && plain.find(word) != std::string::npos;
        };
        if (std::ranges::any_of(names, inLine)) return;
    }
    throw Failure(fmt::format("character {} sends the player on to {}, but none of its words name them: \"{}\"",
                              speaker_, next.name, fmt::join(since, heard.end(), "\", \"")));
}

void Guide::FollowTo(int character) {
    for (int step = 0; step < kMostSteps; ++step) {
        // One who stopped the player on the way, as a trainer does, is dealt with already: the way goes on from them.
        if (IsDealtWith(ShownWorld(), ShownRoom(), character)) {
            room_ = ShownRoom();
            speaker_ = character;
            heardBefore_.reset();
            return;
        }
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
