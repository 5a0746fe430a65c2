#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"

// What the content compiler tells the game about the pieces that layouts name.

namespace wt {

/// Heights of the landscape. Everyone walks at 0.
inline constexpr float kWaterLevel = -0.16f;
inline constexpr float kCliffHeight = 0.8f;
/// A room's walls stand outside its floor.
inline constexpr float kRoomWallThickness = 0.25f;

/// Arena ids from here on are the towers'.
inline constexpr int kFirstTowerArena = 100;
inline constexpr int kTowerArenaCount = 6;

/// The colours of one tile catalogue.
struct ThemeData {
    std::string name;
    Color ground, wild, woods, path, paving, patch, bank, cliff, deck, water, horizon;
    std::array<Color, 3> blooms;

    void Fields(auto& field) {
        field("name", name);
        VisitColors(field);
        field("blooms", blooms);
    }

    void VisitColors(auto& field) {
        field("ground", ground);
        field("wild", wild);
        field("woods", woods);
        field("path", path);
        field("paving", paving);
        field("patch", patch);
        field("bank", bank);
        field("cliff", cliff);
        field("deck", deck);
        field("water", water);
        field("horizon", horizon);
    }
};

/// A decor key, which is also the name of a model in "props/".
struct PropData {
    std::string key;
    Vec2 shadow{0};  ///< Width and depth of its blob shadow; 0 for none.
    bool roundShadow = true;

    void Fields(auto& field) {
        field("key", key);
        field("shadow", shadow);
        field("roundShadow", roundShadow);
    }
};

struct FurnitureData {
    std::string key;
    Vec3 position{0};
    float yaw = 0;

    void Fields(auto& field) {
        field("key", key);
        field("position", position);
        field("yaw", yaw);
    }
};

struct RugData {
    Vec2 center{0};
    Vec2 size{0};
    Color color;

    void Fields(auto& field) {
        field("center", center);
        field("size", size);
        field("color", color);
    }
};

/// The recipe of a room's one visible object.
struct RoomData {
    std::string key;
    Vec2 size{0};
    Color wall, floor;
    bool tiled = false;  ///< Square tiles in place of boards.
    std::string yard;    ///< The theme of the ground that the house stands in.
    /// Units out from the door that the room's map dresses as a square of its own, which its views show as part of
    /// it; a room without one has a front garden there.
    float square = 0;
    std::vector<RugData> rugs;
    std::vector<FurnitureData> furniture;

    void Fields(auto& field) {
        field("key", key);
        field("size", size);
        field("wall", wall);
        field("floor", floor);
        field("tiled", tiled);
        field("yard", yard);
        field("square", square);
        field("rugs", rugs);
        field("furniture", furniture);
    }
};

/// A named spot that a fixed camera looks at.
struct ViewData {
    std::string name;
    Vec3 position{0};

    void Fields(auto& field) {
        field("name", name);
        field("position", position);
    }
};

/// A spot that people send the player to, with the words that the town map writes on it.
struct PlaceNameData {
    std::string name;   ///< One word, as the cast's pointers name it.
    std::string label;  ///< For the player.
    Vec3 position{0};

    void Fields(auto& field) {
        field("name", name);
        field("label", label);
        field("position", position);
    }
};

/// A signpost's words, which stand over it for the player to read.
struct SignData {
    std::string text;
    Vec3 position{0};  ///< Of the post's foot.

    void Fields(auto& field) {
        field("text", text);
        field("position", position);
    }
};

/// Where a character sends the player once it has been dealt with: to one of the city's people or named places.
struct GuideData {
    static constexpr int kArrival = -1;

    int room = -1;         ///< The speaker's room, or -1 when it stands outdoors.
    int speaker = 0;       ///< Or `kArrival`: whom the player sees on arriving.
    int character = -1;    ///< The character that it names, or -1 for a place.
    std::string place;     ///< The place that it names, when not a character.
    std::string name;      ///< What the words call the target: a person's name, a place's label; empty for a wild one.
    bool indoors = false;  ///< The target stands in the speaker's room, not in the city.
    Vec3 position{0};      ///< Of the target.
    int sign = -1;  ///< When the speaker says nothing (a wild one): the city's sign in view that names the target.
    int then = -1;  ///< The pointer heard next along the way: the target's own, or the first one behind a place's door.
    /// The dialogue key of a line that names the target and the way to it from anywhere in the city: said by whoever
    /// sends the player to something done already, when this target is the first one along the way still to do.
    std::string sought;

    void Fields(auto& field) {
        field("room", room);
        field("speaker", speaker);
        field("character", character);
        field("place", place);
        field("name", name);
        field("indoors", indoors);
        field("position", position);
        field("sign", sign);
        field("then", then);
        field("sought", sought);
    }
};

struct CityData {
    std::string mapName;
    std::vector<ViewData> views;
    Vec2 pictureSize{0};  ///< The world units that the bag's picture spans, centred on the origin.
    std::vector<PlaceNameData> places;
    std::vector<SignData> signs;
    std::vector<GuideData> guide;

    void Fields(auto& field) {
        field("mapName", mapName);
        field("views", views);
        field("pictureSize", pictureSize);
        field("places", places);
        field("signs", signs);
        field("guide", guide);
    }
};

struct MapCatalogueData {
    std::vector<ThemeData> themes;  ///< In the order of `MapLayoutType`.
    std::vector<PropData> props;
    std::vector<RoomData> rooms;
    std::vector<CityData> cities;
    int arenaCount = 0;

    void Fields(auto& field) {
        field("themes", themes);
        field("props", props);
        field("rooms", rooms);
        field("cities", cities);
        field("arenaCount", arenaCount);
    }
};

/// Where the compiled files lie in the content folder.
namespace map_files {

inline const std::string kCatalogue = "maps/catalogue.zpl";
inline const std::string kDialogue = "maps/dialogue.json";
inline const std::string kGroundTexture = "maps/ground.png";
inline const std::string kPavingTexture = "maps/paving.png";
/// The first city comes in one version for each starter.
inline const std::array<std::string, 3> kStarters = {"fire", "water", "grass"};

inline std::string Numbered(const std::string& kind, int index, const std::string& ending = ".zpl") {
    return "maps/" + kind + "_" + std::to_string(index) + ending;
}
inline std::string FirstCity(const std::string& starter) {
    return Numbered("city", 0, "_" + starter + ".zpl");
}
inline std::string City(int world) {
    return Numbered("city", world);
}
inline std::string Picture(int world) {
    return Numbered("city", world, ".png");
}
inline std::string Track(int world) {
    return Numbered("track", world);
}
inline std::string Intro(int world) {
    return Numbered("intro", world);
}
inline std::string Room(int index) {
    return Numbered("room", index);
}
inline std::string Arena(int id) {
    return Numbered("arena", id);
}

}  // namespace map_files

}  // namespace wt
