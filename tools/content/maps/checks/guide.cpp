#include "content/maps/checks/guide.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include "content/maps/checks/checks.h"

namespace wt::content {
namespace {

/// How near a named place the player must come to have found it.
constexpr float kPlaceRadius = 0.6f;
/// The first one to meet stands this near the arrival, in plain view.
constexpr float kPlainView = 8;
/// A direction alone holds when the target lies at most about 70 degrees off it.
constexpr float kLeastAlong = 0.35f;

const std::vector<std::pair<std::string_view, Vec2>> kCompass = {
    {"north-east", Normalized(Vec2(1, 1))},
    {"north-west", Normalized(Vec2(-1, 1))},
    {"south-east", Normalized(Vec2(1, -1))},
    {"south-west", Normalized(Vec2(-1, -1))},
    {"north", {0, 1}},
    {"south", {0, -1}},
    {"east", {1, 0}},
    {"west", {-1, 0}},
};

/// The city itself, or one of its rooms.
bool IsOf(const Place& city, const Place& place) {
    return &place == &city || (place.kind == PlaceKind::Room && place.world == city.world);
}

bool IsWild(const PlacedCharacter& character) {
    const NPCType type = character.record.npcType;
    return type == NPCType::MonsterFollow || type == NPCType::MonsterNormal;
}

/// What the player reads: lower case, without tags.
std::string Plain(std::string_view line) {
    std::string plain;
    bool inTag = false;
    for (const char c : line) {
        inTag = c == '<' || (inTag && c != '>');
        if (!inTag && c != '>') plain += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return plain;
}

/// Where a word stands whole in a line ("east", but not in "least"), or npos.
std::size_t FindWord(const std::string& plain, std::string_view word) {
    const auto isLetter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    for (std::size_t at = plain.find(word); at != std::string::npos; at = plain.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        if ((at == 0 || !isLetter(plain[at - 1])) && (end == plain.size() || !isLetter(plain[end]))) return at;
    }
    return std::string::npos;
}

/// A direction that a line gives, and the place that it is measured from, when the line says "west of the gym".
struct Heading {
    std::string_view word;
    Vec2 way{0};
    const NamedPlace* of = nullptr;
};

/// The place that a line names from this point on ("the gym, by the road"), or null.
const NamedPlace* PlaceNamedAt(const Place& city, const std::string& plain, std::size_t at) {
    if (plain.compare(at, 4, "the ") == 0) at += 4;
    for (const NamedPlace& place : city.named) {
        for (const std::string& name : {Plain(place.data.label), Plain(place.data.name)}) {
            if (plain.compare(at, name.size(), name) == 0) return &place;
        }
    }
    return nullptr;
}

/// The directions of a line in the order given. "North-east" is one direction, not two.
std::vector<Heading> HeadingsIn(const Place& city, const std::string& plain, const Location& where) {
    std::vector<Heading> headings;
    for (std::size_t at = 0; at < plain.size(); ++at) {
        const auto entry = std::ranges::find_if(kCompass, [&](const auto& one) {
            return FindWord(plain.substr(at, one.first.size() + 1), one.first) == 0;
        });
        if (entry == kCompass.end() || (at > 0 && std::isalpha(static_cast<unsigned char>(plain[at - 1])))) continue;
        // "The east meadow" names a place, not a way.
        if (PlaceNamedAt(city, plain, at)) continue;
        Heading heading{entry->first, entry->second};
        at += entry->first.size();
        // "West of here" is the way from where the line is heard.
        if (plain.compare(at, 4, " of ") == 0 && plain.compare(at + 4, 4, "here") != 0) {
            heading.of = PlaceNamedAt(city, plain, at + 4);
            if (!heading.of) where.Fail("say which of the city's places the target is {} of", heading.word);
        }
        headings.push_back(heading);
    }
    return headings;
}

/// Each way that a line gives may be off by this much: a path bends.
constexpr float kSlackDegrees = 20;
/// A leg that is shorter than this, or than this share of the whole way, is no leg: the line would mislead.
constexpr float kLeastLeg = 1.5f;
constexpr float kLeastLegShare = 0.15f;

Vec2 Turned(Vec2 way, float degrees) {
    const float radians = glm::radians(degrees);
    return {way.x * std::cos(radians) - way.y * std::sin(radians),
            way.x * std::sin(radians) + way.y * std::cos(radians)};
}

/// Whether going along `first` and then along `second`, each for a real stretch, leads along `way`.
bool MakesTwoLegs(Vec2 way, Vec2 first, Vec2 second) {
    const float least = std::max(kLeastLeg, kLeastLegShare * glm::length(way));
    for (const float turnFirst : {0.0f, -kSlackDegrees, kSlackDegrees}) {
        for (const float turnSecond : {0.0f, -kSlackDegrees, kSlackDegrees}) {
            const Vec2 a = Turned(first, turnFirst);
            const Vec2 b = Turned(second, turnSecond);
            const float det = a.x * b.y - a.y * b.x;
            if (std::abs(det) < 1e-3f) continue;
            const float alongFirst = (way.x * b.y - way.y * b.x) / det;
            const float alongSecond = (a.x * way.y - a.y * way.x) / det;
            if (alongFirst >= least && alongSecond >= least) return true;
        }
    }
    return false;
}

/// The words by which a line may name the target: a person's whole name or its last word, a place's label or name.
std::vector<std::string> NamesOf(const Pointer& pointer) {
    if (pointer.place) return {Plain(pointer.place->data.label), Plain(pointer.place->data.name)};
    const std::string name = Plain(pointer.target->record.npcDataConfig.name);
    return {name, name.substr(name.find_last_of(" .") + 1)};
}

/// A named place's door stands at most this far from its spot.
constexpr float kDoorAtPlace = 2;

/// The room whose door stands at a named place, or null.
const Place* RoomAt(const Place& city, const std::vector<Place>& all, const NamedPlace& place) {
    for (const PlacedArea& area : city.areas) {
        if (!area.Is(SpecialAreaType::MoveIndoor) || glm::distance(area.At(), place.At()) > kDoorAtPlace) continue;
        const auto room = std::ranges::find_if(
            all, [&](const Place& one) { return one.kind == PlaceKind::Room && one.index == area.record.value1; });
        if (room != all.end()) return &*room;
    }
    return nullptr;
}

/// The pointer heard after this one: its target's own, or the first of the room behind the place that it names.
int Successor(const std::vector<Pointer>& pointers, const Pointer& pointer) {
    const auto isNamedIn = [&](const Place* room, const PlacedCharacter* one) {
        return std::ranges::any_of(pointers,
                                   [&](const Pointer& other) { return other.from == room && other.target == one; });
    };
    for (std::size_t i = 0; i < pointers.size(); ++i) {
        const Pointer& next = pointers[i];
        if (!next.speaker) continue;
        const bool heard =
            pointer.target ? next.speaker == pointer.target
                           : pointer.enters && next.from == pointer.enters && !isNamedIn(pointer.enters, next.speaker);
        if (heard) return static_cast<int>(i);
    }
    return -1;
}

const PlacedArea* DoorTo(const Place& city, int room) {
    for (const PlacedArea& area : city.areas) {
        if (area.Is(SpecialAreaType::MoveIndoor) && area.record.value1 == room) return &area;
    }
    return nullptr;
}

/// Where the player stands when they hear the speaker, on the city's ground.
Vec2 HeardAt(const Place& city, const Pointer& pointer) {
    if (pointer.from->kind == PlaceKind::City) return pointer.speaker->waypoints[0];
    return DoorTo(city, pointer.from->index)->At();
}

/// Where the player stands when they talk to the speaker again: a gatekeeper once passed stands aside.
Vec2 TalkedToAt(const Place& city, const Pointer& pointer) {
    const bool asideInCity =
        pointer.from->kind == PlaceKind::City && pointer.speaker->record.npcType == NPCType::Dynamic;
    return asideInCity ? pointer.speaker->waypoints.back() : HeardAt(city, pointer);
}

bool NeedsPointer(const Place& place, const PlacedCharacter& character) {
    const NPCType type = character.record.npcType;
    const bool inStory = place.kind == PlaceKind::City && std::ranges::count(place.story, character.record.id) > 0;
    return inStory || type == NPCType::Dynamic || type == NPCType::TrainerFollow || type == NPCType::TrainerNormal;
}

Pointer Resolve(const Place& city, const std::vector<Place>& all, const Place& from, const PlacedCharacter* speaker,
                const Value& next) {
    Pointer pointer{&from, speaker, &next};
    pointer.data.room = from.kind == PlaceKind::Room ? from.index : -1;
    pointer.data.speaker = speaker ? speaker->record.id : GuideData::kArrival;
    const std::string& text = next.Text();
    const bool outside = from.kind == PlaceKind::Room && text.starts_with(kOutside);
    if (outside || next.IsNumber()) {
        pointer.in = outside ? &city : &from;
        const int id = outside ? Value(text.substr(kOutside.size()), next.Where()).Int() : next.Int();
        const auto found = std::ranges::find(pointer.in->characters, id, [](const auto& one) { return one.record.id; });
        if (found == pointer.in->characters.end())
            next.Where().Fail("there is no character {} to send the player to", id);
        pointer.target = &*found;
        pointer.zone = FirstTrigger(*found);
        pointer.data.character = id;
        pointer.data.name = found->record.npcDataConfig.name;
    } else {
        pointer.in = &city;
        const auto found = std::ranges::find(city.named, text, [](const NamedPlace& place) { return place.data.name; });
        if (found == city.named.end()) next.Where().Fail("{} names no place '{}'", city.where.file, text);
        pointer.place = &*found;
        pointer.enters = RoomAt(city, all, *found);
        pointer.zone = {found->At(), Vec2(0), kPlaceRadius};
        pointer.data.place = text;
        pointer.data.name = found->data.label;
    }
    if (pointer.target == speaker) next.Where().Fail("a character sends the player on, not to itself");
    const auto sought = pointer.in->sought.find(pointer.place ? text : std::to_string(pointer.data.character));
    if (sought != pointer.in->sought.end()) {
        pointer.sought = &sought->second;
        pointer.data.sought = sought->second.key;
    }
    pointer.data.indoors = pointer.in != &city;
    pointer.data.position = OnGround(pointer.zone.center);
    return pointer;
}

/// A line may give one direction, or two for a way that turns ("west along the stream, then north"), and one more of
/// a named place as it likes ("south of the east meadow"). Each must hold on the map.
void CheckHeadings(const Place& city, const Location& where, Vec2 target, const std::string& line, Vec2 heardAt) {
    std::vector<Heading> legs;
    for (const Heading& heading : HeadingsIn(city, Plain(line), where)) {
        if (!heading.of) {
            if (legs.empty() || legs.back().word != heading.word) legs.push_back(heading);
            continue;
        }
        const Vec2 way = target - heading.of->At();
        if (glm::dot(way, heading.way) < kLeastAlong * glm::length(way)) {
            where.Fail("its target lies {:.1f}, {:.1f} from the {}, not {} of it", way.x, way.y, heading.of->data.name,
                       heading.word);
        }
    }
    const Vec2 way = target - heardAt;
    if (legs.size() > 2) where.Fail("\"{}\" gives more turns than a newcomer keeps in mind", line);
    if (legs.size() == 1 && glm::dot(way, legs[0].way) < kLeastAlong * glm::length(way)) {
        where.Fail("its target lies {:.1f}, {:.1f} away, not {}", way.x, way.y, legs[0].word);
    }
    if (legs.size() == 2 && !MakesTwoLegs(way, legs[0].way, legs[1].way)) {
        where.Fail("its target lies {:.1f}, {:.1f} away, not {} and then {}", way.x, way.y, legs[0].word, legs[1].word);
    }
}

bool Names(const Pointer& pointer, const std::string& line) {
    const std::string plain = Plain(line);
    return std::ranges::any_of(NamesOf(pointer),
                               [&](const std::string& name) { return FindWord(plain, name) != std::string::npos; });
}

void CheckWords(const Place& city, const Pointer& pointer, const std::vector<std::string>& lines, std::string_view what,
                Vec2 heardAt) {
    for (const std::string& line : lines) {
        if (!Names(pointer, line)) {
            pointer.next->Where().Fail("{} (\"{}\") do not name {}", what, line, NamesOf(pointer)[0]);
        }
        if (!pointer.data.indoors) CheckHeadings(city, pointer.next->Where(), pointer.zone.center, line, heardAt);
    }
}

/// A player who missed the last words (a call, a quit on the prize) talks to the speaker again, and hears one of its
/// small-talk lines instead: each of those names the way on too.
void CheckWords(const Place& city, const Pointer& pointer) {
    CheckWords(city, pointer, pointer.speaker->closingLines, "its last words", HeardAt(city, pointer));
    CheckWords(city, pointer, pointer.speaker->randomLines, "its words when talked to again",
               TalkedToAt(city, pointer));
}

/// A wild one has no name to give, so the small talk of whoever sends the player to it says which way it lies.
void CheckWayToTheWild(const Place& city, const Pointer& pointer) {
    if (pointer.data.indoors) return;
    const Location& where = pointer.next->Where();
    for (const std::string& line : pointer.speaker->randomLines) {
        if (HeadingsIn(city, Plain(line), where).empty()) {
            where.Fail("its words when talked to again (\"{}\") do not say which way the wild one lies", line);
        }
        CheckHeadings(city, where, pointer.zone.center, line, TalkedToAt(city, pointer));
    }
}

/// A wild one says nothing: once it is dealt with, a sign in plain view of its post names the way on.
int SignFor(const Place& city, const Pointer& pointer) {
    const Vec2 post = HeardAt(city, pointer);
    for (std::size_t i = 0; i < city.signs.size(); ++i) {
        const PlacedSign& sign = city.signs[i];
        if (glm::distance(sign.At(), post) <= kPlainView && Names(pointer, sign.data.text)) return static_cast<int>(i);
    }
    return -1;
}

void CheckSign(const Place& city, const Pointer& pointer) {
    if (pointer.data.sign < 0) {
        pointer.next->Where().Fail("a wild one says nothing: put a sign within {} tiles of it that names {}",
                                   kPlainView, NamesOf(pointer)[0]);
    }
    const PlacedSign& sign = city.signs[pointer.data.sign];
    CheckHeadings(city, pointer.next->Where(), pointer.zone.center, sign.data.text, sign.At());
}

/// What a sign's words name: the people and places of the city, each by the words that it uses and its spot; of
/// people who share a name, the nearest one.
std::map<std::string, Vec2> NamedBy(const Place& city, const PlacedSign& sign) {
    const std::string plain = Plain(sign.data.text);
    std::map<std::string, Vec2> named;
    for (const NamedPlace& place : city.named) {
        const std::string label = Plain(place.data.label);
        if (FindWord(plain, label) != std::string::npos) named.emplace(label, place.At());
    }
    for (const PlacedCharacter& character : city.characters) {
        const std::string name = Plain(character.record.npcDataConfig.name);
        if (name.empty() || IsWild(character) || FindWord(plain, name) == std::string::npos) continue;
        const Vec2 spot = FirstTrigger(character).center;
        const auto [known, isNew] = named.try_emplace(name, spot);
        if (glm::distance(spot, sign.At()) < glm::distance(known->second, sign.At())) known->second = spot;
    }
    return named;
}

/// The speaker's name, and those of whom and what the player was sent to on the way to it.
std::vector<std::string> NamesBehind(const std::vector<Pointer>& pointers, const Pointer& pointer) {
    std::vector<std::string> names{Plain(pointer.speaker->record.npcDataConfig.name)};
    for (const Pointer& earlier : pointers) {
        if (!earlier.speaker) continue;
        for (int at = earlier.data.then, steps = 0; at >= 0 && steps < std::ssize(pointers);
             at = pointers[at].data.then, ++steps) {
            if (pointers[at].speaker != pointer.speaker) continue;
            names.push_back(NamesOf(earlier)[0]);
            break;
        }
    }
    return names;
}

/// A sign in view of a speaker that names someone still to come leaves the player with two ways on, unless the
/// speaker says which comes first ("Milo's south, and Wally after him").
void CheckSignsBeside(const Place& city, const Pointer& pointer, const std::vector<std::string>& behind,
                      const std::vector<std::string>& lines, Vec2 heardAt) {
    for (const PlacedSign& sign : city.signs) {
        if (glm::distance(sign.At(), heardAt) > kPlainView || Names(pointer, sign.data.text)) continue;
        const std::map<std::string, Vec2> named = NamedBy(city, sign);
        if (std::ranges::all_of(named, [&](const auto& one) { return std::ranges::count(behind, one.first) > 0; })) {
            continue;
        }
        for (const std::string& line : lines) {
            const std::string plain = Plain(line);
            if (std::ranges::any_of(named,
                                    [&](const auto& one) { return FindWord(plain, one.first) != std::string::npos; })) {
                continue;
            }
            pointer.next->Where().Fail(
                "\"{}\" sends the player elsewhere than the sign \"{}\" in view (line {}): say "
                "which comes first",
                line, sign.data.text, sign.where.line);
        }
    }
}

void CheckSignsBeside(const Place& city, const std::vector<Pointer>& pointers, const Pointer& pointer) {
    const std::vector<std::string> behind = NamesBehind(pointers, pointer);
    CheckSignsBeside(city, pointer, behind, pointer.speaker->closingLines, HeardAt(city, pointer));
    CheckSignsBeside(city, pointer, behind, pointer.speaker->randomLines, TalkedToAt(city, pointer));
}

/// The pointers whose target may be the first thing still to do when this one's is done already: those further along
/// its way, but none behind a door of another room than the speaker's, while the place of that door is named instead.
std::vector<const Pointer*> FurtherOn(const std::vector<Pointer>& pointers, const Pointer& pointer) {
    std::vector<const Pointer*> further;
    for (int at = pointer.data.then, steps = 0; at >= 0 && steps < std::ssize(pointers);
         at = pointers[at].data.then, ++steps) {
        const Pointer& next = pointers[at];
        if (next.data.indoors && next.data.room != pointer.data.room) continue;
        further.push_back(&next);
    }
    return further;
}

/// A line that names the next thing still to do is heard from anyone in the city, so the ways that it gives are each
/// from one of the city's places; a person or a wild one is found by at least one.
void CheckSoughtWords(const Place& city, const Pointer& pointer) {
    const SoughtLine& sought = *pointer.sought;
    const bool wild = pointer.target && IsWild(*pointer.target);
    if (!wild && !Names(pointer, sought.text)) {
        sought.where.Fail("\"{}\" does not name {}", sought.text, NamesOf(pointer)[0]);
    }
    if (pointer.in != &city) return;
    const std::vector<Heading> headings = HeadingsIn(city, Plain(sought.text), sought.where);
    for (const Heading& heading : headings) {
        if (!heading.of) {
            sought.where.Fail("this is heard anywhere in the city: say which of its places the target is {} of",
                              heading.word);
        }
    }
    if (!pointer.place && headings.empty()) {
        sought.where.Fail("say which of the city's places the target is north, south, east or west of");
    }
    CheckHeadings(city, sought.where, pointer.zone.center, sought.text, pointer.zone.center);
}

/// Whoever sends the player to something done already names the first thing along the way still to do instead.
void CheckSoughtLines(const Place& city, const std::vector<Place>& all, const std::vector<Pointer>& pointers) {
    std::vector<const SoughtLine*> checked;
    for (const Pointer& pointer : pointers) {
        if (!pointer.speaker || IsWild(*pointer.speaker)) continue;
        for (const Pointer* further : FurtherOn(pointers, pointer)) {
            if (!further->sought) {
                further->next->Where().Fail(
                    "one whose target is done may send the player on to this one's: give it "
                    "a line with 'sought {}' in the cast of its place",
                    further->place ? further->data.place : std::to_string(further->data.character));
            }
            if (std::ranges::count(checked, further->sought) > 0) continue;
            checked.push_back(further->sought);
            CheckSoughtWords(city, *further);
        }
    }
    for (const Place& place : all) {
        if (!IsOf(city, place)) continue;
        for (const auto& [target, sought] : place.sought) {
            if (std::ranges::count(checked, &sought) == 0)
                sought.where.Fail("nobody sends the player on to '{}' with this", target);
        }
    }
}

/// Every sign names someone or somewhere of the city, and the way that it gives to each holds.
void CheckSigns(const Place& city) {
    for (const PlacedSign& sign : city.signs) {
        const std::map<std::string, Vec2> named = NamedBy(city, sign);
        if (named.empty()) sign.where.Fail("a sign names one of the city's people or places");
        for (const auto& [name, spot] : named) CheckHeadings(city, sign.where, spot, sign.data.text, sign.At());
    }
}

}  // namespace

std::vector<Pointer> PointersOf(const Place& city, const std::vector<Place>& all) {
    std::vector<Pointer> pointers;
    if (city.startNext) pointers.push_back(Resolve(city, all, city, nullptr, *city.startNext));
    for (const Place& place : all) {
        if (!IsOf(city, place)) continue;
        for (const PlacedCharacter& character : place.characters) {
            if (!character.next) continue;
            Pointer& pointer = pointers.emplace_back(Resolve(city, all, place, &character, *character.next));
            if (IsWild(character)) pointer.data.sign = SignFor(city, pointer);
        }
    }
    for (Pointer& pointer : pointers) pointer.data.then = Successor(pointers, pointer);
    return pointers;
}

void CheckLooksApart(const std::vector<Pointer>& pointers) {
    std::map<int, const PlacedCharacter*> wearers;
    const auto see = [&](const PlacedCharacter* someone) {
        if (!someone || IsWild(*someone)) return;
        const auto& npc = someone->record.npcDataConfig;
        const auto [first, isNew] = wearers.try_emplace(npc.asset_id, someone);
        const std::string& other = first->second->record.npcDataConfig.name;
        if (isNew || other == npc.name) return;
        someone->castAt.value_or(someone->where)
            .Fail("{} looks like {} (look {}): give each person of the story a look of their own", npc.name, other,
                  npc.asset_id);
    };
    for (const Pointer& pointer : pointers) {
        see(pointer.speaker);
        see(pointer.target);
    }
}

void CheckPointerWords(const Place& city, const std::vector<Place>& all, const std::vector<Pointer>& pointers) {
    if (!city.startNext) city.where.Fail("say whom the player meets first, with 'next=' on the start");
    if (glm::distance(pointers.front().zone.center, city.start) > kPlainView) {
        city.startNext->Where().Fail("the first one to meet stands out of sight of the start");
    }
    for (const Place& place : all) {
        if (!IsOf(city, place)) continue;
        for (const PlacedCharacter& character : place.characters) {
            if (!character.next && NeedsPointer(place, character)) {
                character.castAt.value_or(character.where).Fail("say where the player goes next, with 'next='");
            }
        }
    }
    CheckSigns(city);
    for (const Pointer& pointer : pointers) {
        if (!pointer.speaker) continue;
        const bool toTheWild = pointer.target && IsWild(*pointer.target);
        if (IsWild(*pointer.speaker)) {
            if (!toTheWild) CheckSign(city, pointer);
        } else if (toTheWild) {
            CheckWayToTheWild(city, pointer);
        } else {
            CheckWords(city, pointer);
            if (!pointer.data.indoors && pointer.from == &city) CheckSignsBeside(city, pointers, pointer);
        }
    }
    CheckSoughtLines(city, all, pointers);
}

}  // namespace wt::content
