#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/maps/source/grid.h"
#include "content/source.h"
#include "game/world/maps/layout/map_catalogue_data.h"
#include "game/world/maps/layout/map_layout.h"

// The map sources, read but not yet built. Points are (x, z) on the ground.

namespace wt::content {

/// An upright rectangle with rounded corners: a box, a disc, or anything between.
struct Zone {
    Vec2 center{0};
    Vec2 half{0};
    float radius = 0;

    /// The gap to another zone; 0 or less when they touch.
    float DistanceTo(const Zone& other) const {
        return glm::length(glm::max(glm::abs(center - other.center) - half - other.half, 0.0f)) - radius - other.radius;
    }
    float DistanceTo(Vec2 point) const { return DistanceTo(Zone{point}); }
};

enum class Body { Round, Box, Building, Soft, Floats };

struct PropKind {
    Body body = Body::Soft;
    Vec2 footprint{0};
    float height = 0;
    std::optional<Color> mapColor;
    PropData data;
};

struct Theme {
    MapLayoutType catalogue = MapLayoutType::Map1;
    ThemeData data;
    std::vector<std::string> trees, bushes, rocks, litter, waterside;
};

/// Everything that places are made of.
struct MapKit {
    std::map<std::string, PropKind> props;
    std::vector<Theme> themes;
};

struct PlacedProp {
    Location where;
    std::string key;
    Vec2 at{0};
    float yaw = 180;  ///< Models face +z, so 180 faces the camera.
    float scale = 1;
};

struct PlacedCharacter {
    Location where;
    /// Its post first.
    std::vector<Vec2> waypoints;
    std::optional<Zone> box;
    std::optional<Vec2> push;
    bool hasAside = false;
    /// The way on leads through its trigger.
    bool bars = false;
    /// Filled in by the placement and the cast together.
    NPCDataConfig record;
    /// The line-ups that differ by starter.
    std::map<std::string, std::vector<EnemyDataConfig::Monster>> teamByStarter;
    std::optional<Location> castAt;
    /// Whom or where it sends the player to once met: a character's id or a place's name.
    std::optional<Value> next;
    /// What it says last: each of these may be the one heard.
    std::vector<std::string> closingLines;
    /// What it says when talked to once met: one of these, picked at random.
    std::vector<std::string> randomLines;
};

/// A named spot of a city.
struct NamedPlace {
    Location where;
    PlaceNameData data;

    Vec2 At() const { return FromAbove(data.position); }
};

/// A signpost whose words point the way.
struct PlacedSign {
    Location where;
    SignData data;

    Vec2 At() const { return FromAbove(data.position); }
};

struct PlacedArea {
    Location where;
    SpecialAreaDataConfig record;

    Vec2 At() const { return FromAbove(record.localPosition); }
    bool Is(SpecialAreaType kind) const { return record.specialArenaType == kind; }
    /// Its local +z.
    Vec2 Ahead() const { return FromAbove(Euler(record.localEulerAngles) * kForward); }
};

/// A record, with the line that placed it.
template <class Record>
struct Placed {
    Location where;
    Record record;

    Vec2 At() const { return FromAbove(record.localPosition); }
};

/// A line that names one of a place's characters or named places, with the way to it, for whoever's own pointer is
/// out of date: their target is done, and this one is what the player still has to do.
struct SoughtLine {
    Location where;
    std::string key;  ///< Of the dialogue.
    std::string text;
};

enum class PlaceKind { City, Room, Arena, Intro };

struct Place {
    Location where;
    PlaceKind kind = PlaceKind::City;
    int index = 0;  ///< World, room or arena number.
    int world = 0;
    std::string name;

    // Outdoors
    const Theme* theme = nullptr;
    Grid grid;
    Vec2 start{0};
    /// Whom the player sees first on arriving: where the city's pointers begin.
    std::optional<Value> startNext;
    /// The characters that bar the main road, in the order in which the player must meet them.
    std::vector<int> story;
    Location storyAt;
    std::vector<ViewData> views;
    std::vector<NamedPlace> named;
    std::vector<PlacedSign> signs;
    /// Barriers, hook poles and tour volumes.
    std::vector<Placed<MapLayoutDecorGODataConfig>> specials;
    std::vector<Placed<FoodSpawnerDataConfig>> spawners;

    // Indoors
    RoomData room;
    IndoorMusicType music = IndoorMusicType::Default;

    std::vector<PlacedProp> props;
    std::vector<PlacedCharacter> characters;
    /// By the target as `next=` names it: a character's id, or a named place's name.
    std::map<std::string, SoughtLine> sought;
    std::vector<PlacedArea> areas;
    std::vector<Placed<CollectableBallDataConfig>> balls;
    std::vector<Placed<CollectableChestDataConfig>> chests;
};

}  // namespace wt::content
