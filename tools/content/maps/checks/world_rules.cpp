/*
 * Checks the rules that hold between places rather than within one: numbering, doors and roads,
 * fixed characters, gym leaders, arenas and intro scenery. CheckWorld goes through the places,
 * runs the numbering and arena checks on each, and then those that belong to its kind. Find does
 * the lookups by kind and index, and the first problem is reported through Fail at the source line
 * concerned.
 */
#include "content/maps/checks/checks.h"

namespace wt::content {
namespace {

/// A character whose id, name or mission the game's code relies on.
struct Role {
    // Compared with the world of a city. A city of world 1 needs only character 15 from the list,
    // and one of world 2 needs none.
    int world;
    int id;
    NPCType type;
    MissionType mission;
    std::string_view name;  ///< Empty when any will do.
};

constexpr Role kRoles[] = {
    {0, 0, NPCType::TrainerFollow, MissionType::None, ""},
    {0, 1, NPCType::Dynamic, MissionType::Complete_fight_tut_1, "Dr.Mark"},
    {0, 2, NPCType::MonsterFollow, MissionType::None, ""},
    {0, 3, NPCType::TrainerFollow, MissionType::None, "Jasmine"},
    {0, 4, NPCType::MonsterNormal, MissionType::None, ""},
    {0, 5, NPCType::MonsterNormal, MissionType::None, ""},
    {0, 6, NPCType::TrainerFollow, MissionType::Intro_bike, "Erik"},
    {0, 9, NPCType::TrainerFollow, MissionType::Gift_Monster, ""},
    {0, 23, NPCType::Dynamic, MissionType::Win_gym_leader_1, "Wally"},
    {0, 24, NPCType::TrainerFollow, MissionType::Tut_bike, "Wally"},
    {1, 15, NPCType::Dynamic, MissionType::Find_artifact, ""},
};

const Place* Find(const std::vector<Place>& all, PlaceKind kind, int index) {
    const auto found =
        std::ranges::find_if(all, [&](const Place& place) { return place.kind == kind && place.index == index; });
    // Points into the given list and gives the first match, which CheckNumbering relies on to tell
    // a duplicate from the original.
    return found == all.end() ? nullptr : &*found;
}

bool HasWayTo(const Place& city, SpecialAreaType kind, int target) {
    return std::ranges::any_of(city.areas,
                               [&](const auto& area) { return area.Is(kind) && area.record.value1 == target; });
}

void CheckNumbering(const Place& place, const std::vector<Place>& all) {
    // Compares addresses, so the place must be an element of the list and not a copy. The first
    // holder of a number passes, and later ones fail with a message naming it.
    if (const Place* first = Find(all, place.kind, place.index); first != &place) {
        place.where.Fail("number {} is taken by {}:{}", place.index, first->where.file, first->where.line);
    }
    // Numbers run without gaps within a kind: with 0, 1 and 3, place 3 fails because 2 is missing.
    // 0 and kFirstTowerArena may start a run.
    if (place.index != 0 && place.index != kFirstTowerArena && !Find(all, place.kind, place.index - 1)) {
        place.where.Fail("number {} is missing before this one", place.index - 1);
    }
}

void CheckWaysOut(const Place& city, const std::vector<Place>& all) {
    for (const PlacedArea& area : city.areas) {
        const int target = area.record.value1;
        if (area.Is(SpecialAreaType::MoveIndoor)) {
            const Place* room = Find(all, PlaceKind::Room, target);
            // A door may only lead to a room of the same world, even if another world has a room
            // with that number.
            if (!room || room->world != city.world) area.where.Fail("this city has no room {}", target);
        } else if (area.Is(SpecialAreaType::Running)) {
            const Place* other = Find(all, PlaceKind::City, target);
            // Roads must come in pairs: if city 0 has a Running area to city 1, then city 1 needs
            // one whose value1 is 0.
            if (!other || !HasWayTo(*other, SpecialAreaType::Running, city.index)) {
                area.where.Fail("no road leads back from city {}", target);
            }
        }
    }
}

void CheckRoles(const Place& city) {
    for (const Role& role : kRoles) {
        if (role.world != city.world) continue;
        const auto found =
            std::ranges::find(city.characters, role.id, [](const auto& placed) { return placed.record.id; });
        // Fail must not return, since found is dereferenced right after.
        if (found == city.characters.end()) city.where.Fail("the story needs a character {} here", role.id);
        const NPCDataConfig& npc = found->record;
        const bool misnamed = !role.name.empty() && npc.npcDataConfig.name != role.name;
        if (npc.npcType != role.type || npc.missionType != role.mission || misnamed) {
            found->castAt->Fail("the story fixes the kind, mission and name of character {}", role.id);
        }
    }
}

void CheckOneLeader(const Place& city, const std::vector<Place>& all) {
    int leaders = 0;
    for (const Place& place : all) {
        // Rooms and other places of the same world count too, so the leader may stand indoors.
        // None fails just as two do.
        if (place.world != city.world) continue;
        for (const PlacedCharacter& character : place.characters)
            leaders += character.record.giftType == GiftType::Badges;
    }
    if (leaders != 1) city.where.Fail("a city has one gym leader, not {}", leaders);
}

void CheckArenasExist(const Place& place, const std::vector<Place>& all) {
    for (const PlacedCharacter& character : place.characters) {
        // Every character is held to this, whatever its type, so even one that does not fight
        // needs the number of an existing arena.
        const int arena = character.record.npcDataConfig.arena_id;
        if (!Find(all, PlaceKind::Arena, arena)) character.castAt->Fail("there is no arena {}", arena);
    }
}

}  // namespace

void CheckWorld(const std::vector<Place>& all) {
    for (const Place& place : all) {
        CheckNumbering(place, all);
        CheckArenasExist(place, all);
        if (place.kind == PlaceKind::City) {
            CheckWaysOut(place, all);
            CheckRoles(place);
            CheckOneLeader(place, all);
            if (!Find(all, PlaceKind::Intro, place.index)) place.where.Fail("this city has no intro scenery");
        } else if (place.kind == PlaceKind::Room) {
            // A room's world is looked up as a city's index. This is the counterpart of
            // CheckWaysOut: there each door needs a room, here each room needs a door.
            const Place* city = Find(all, PlaceKind::City, place.world);
            if (!city || !HasWayTo(*city, SpecialAreaType::MoveIndoor, place.index))
                place.where.Fail("no door leads here");
        }
    }
}

}  // namespace wt::content
