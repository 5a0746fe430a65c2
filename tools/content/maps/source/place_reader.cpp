/*
 * Turns one source line and its children into a Place: a city, a room, or the scenery of an arena
 * or intro. The head is read first, as the child statements use the theme or room size that it
 * sets. PlaceReader then looks up each child's keyword in a table and runs the matching method,
 * which appends to the place. Last come the checks and additions that need all the children, such
 * as a room's furniture and the plants of its yard. Characters get only their placement here; the
 * cast supplies kind, team and words.
 */
#include "content/maps/source/readers.h"
#include "game/world/maps/layout/map_keys.h"

#include <cctype>
#include <string>
#include <utility>

namespace wt::content {
namespace {

/// From a wall to the middle of the door area before it.
constexpr float kDoorStep = 0.55f;
// From a room's south wall inwards to the middle of its exit area.
constexpr float kExitStep = 0.6f;
constexpr float kTourHeight = 2;
// The highest number allowed for a place, character, ball, chest or barrier.
constexpr int kMostIds = 9999;
/// A signpost's words stand over it in one line, and must read between the home screen's columns of buttons.
constexpr std::size_t kMostSignLetters = 16;
// Both the prop that Put refuses in a city and the one that Sign places, so the kit needs a prop
// of this name.
constexpr std::string_view kSignpost = "signpost";
/// Of a room's yard, in units out from its walls: the rows of trees behind the hedges at its back, and the bushes
/// either side of the gap in its front hedge, (x, out).
constexpr float kTreeRows[] = {4.4f, 6.1f};
// The gap between trees of a row; the second row is shifted by half of it, to stand in the gaps of
// the first.
constexpr float kTreePitch = 1.7f;
constexpr Vec2 kGateBush{1.15f, 2.35f};

/// The yaw at which a signpost's boards, which point along its model's +x, point north, south, east or west.
constexpr std::pair<std::string_view, float> kBoardYaws[] = {{"north", -90}, {"south", 90}, {"east", 0}, {"west", 180}};

/// A sign's words start with the way its boards point ("West to the farm", "North: Island").
float BoardYaw(const Line& line, std::string_view words) {
    // Collects the leading letters in lower case: "North: Island" gives "north" and a yaw of -90.
    // Words that start with a space or digit leave it empty, which matches no direction and fails.
    std::string first;
    for (const char c : words) {
        // The character functions are undefined for negative values other than EOF, which a plain
        // char may hold, hence the cast.
        if (std::isalpha(static_cast<unsigned char>(c)) == 0) break;
        first += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (const auto& [way, yaw] : kBoardYaws) {
        if (first == way) return yaw;
    }
    line.Fail("a sign's words start with the way its boards point: north, south, east or west");
}

// Takes two arguments in a row, whereas PointOf takes one value that holds both numbers.
Vec2 PointAt(const Line& line, std::size_t first) {
    return {line.Arg(first).Float(), line.Arg(first + 1).Float()};
}

Vec2 PointOf(const Value& value) {
    const std::vector<float> numbers = value.Floats(2);
    return {numbers[0], numbers[1]};
}

// The corners may come in any order: (4, 1) and (0, 3) give the centre (2, 2) and half sides (2,
// 1). The radius stays 0, so the corners are square.
Zone Between(Vec2 a, Vec2 b) {
    return {(a + b) / 2.0f, glm::abs(b - a) / 2.0f};
}

Vec2 DirectionOf(const Value& value) {
    // The words stand in the order of kNeighbours, where south is (0, -1) and east is (1, 0); the
    // two must change together.
    return kNeighbours[value.OneOf({"south", "west", "north", "east"})];
}

Vec3 Facing(Vec2 direction) {
    return {0, YawOf(direction), 0};
}

// Holds references to the place and the kit, so both must outlive it. Methods that use the theme
// or the room's size count on the head having set them.
class PlaceReader {
public:
    PlaceReader(Place& place, const MapKit& kit) : place_(place), kit_(kit) {}

    void Read(const Line& line) {
        struct Statement {
            std::string_view keyword;
            void (PlaceReader::*read)(const Line&);
            bool inCity, inRoom, inScenery;
        };
        // The three flags tell where a statement may stand: in a city, in a room, or in an arena
        // or intro. The `specials` need a theme, which rooms lack, so barrier, pole and tour are
        // closed to rooms.
        static constexpr Statement kStatements[] = {
            {"put", &PlaceReader::Put, true, true, true},
            {"fill", &PlaceReader::Fill, true, false, true},
            {"npc", &PlaceReader::Npc, true, true, false},
            {"ball", &PlaceReader::Ball, true, true, false},
            {"chest", &PlaceReader::Chest, true, true, false},
            {"start", &PlaceReader::Start, true, false, false},
            {"story", &PlaceReader::Story, true, false, false},
            {"view", &PlaceReader::View, true, false, false},
            {"place", &PlaceReader::Name, true, false, false},
            {"sign", &PlaceReader::Sign, true, false, false},
            {"house", &PlaceReader::House, true, false, false},
            {"area", &PlaceReader::Area, true, false, false},
            {"apples", &PlaceReader::Apples, true, false, false},
            {"barrier", &PlaceReader::Barrier, true, false, false},
            {"pole", &PlaceReader::Pole, true, false, false},
            {"tour", &PlaceReader::Tour, true, false, false},
            {"wall", &PlaceReader::Wall, false, true, false},
            {"rug", &PlaceReader::Rug, false, true, false},
        };
        const auto* statement = std::ranges::find(kStatements, line.Keyword(), &Statement::keyword);
        if (statement == std::end(kStatements)) line.Fail("a place has no '{}'", line.Keyword());
        const bool fits = place_.kind == PlaceKind::City   ? statement->inCity
                          : place_.kind == PlaceKind::Room ? statement->inRoom
                                                           : statement->inScenery;
        if (!fits) line.Fail("'{}' does not belong in this kind of place", line.Keyword());
        (this->*statement->read)(line);
    }

    // Public because ReadPlace adds a room's exit itself. The reference holds only until the next
    // area is added, which may move the list.
    SpecialAreaDataConfig& AddArea(const Line& line, SpecialAreaType kind, Vec2 at) {
        return place_.areas.emplace_back(PlacedArea{line.Where(), {kind, OnGround(at)}}).record;
    }

private:
    void AddProp(const Line& line, Vec2 at) {
        // Adds `turn` to the 180 that faces the camera: turn=90 gives a yaw of 270.
        place_.props.push_back(
            {line.Where(), PropName(line.Arg(0), kit_), at, 180 + line.Float("turn", 0), line.Float("scale", 1)});
    }

    // As with AddArea, finish with the returned record before adding another.
    MapLayoutDecorGODataConfig& AddSpecial(const Line& line, std::string_view key, Vec2 at) {
        place_.specials.push_back({line.Where(), {place_.theme->catalogue, std::string(key), 0, 0, 0, OnGround(at)}});
        return place_.specials.back().record;
    }

    void Put(const Line& line) {
        // A newcomer reads a signpost in the street for the way on: a bare one would only leave them guessing.
        if (place_.kind == PlaceKind::City && line.Arg(0).Text() == kSignpost) {
            line.Fail("a signpost in a city says where it points: write it as sign X Z \"words\"");
        }
        AddProp(line, PointAt(line, 1));
    }
    // Takes an x alone. The z is just inside the north wall: 2.98 in a room 6 deep.
    void Wall(const Line& line) { AddProp(line, {line.Arg(1).Float(), place_.room.size.y / 2 - 0.02f}); }
    void Start(const Line& line) {
        place_.start = PointAt(line, 0);
        if (const Value* next = line.Find("next")) place_.startNext = *next;
    }
    void View(const Line& line) { place_.views.push_back({line.Arg(0).Text(), OnGround(PointAt(line, 1))}); }
    void Name(const Line& line) {
        const std::string& name = line.Arg(0).Text();
        if (std::ranges::any_of(place_.named, [&](const NamedPlace& other) { return other.data.name == name; })) {
            line.Fail("there is already a place '{}'", name);
        }
        place_.named.push_back({line.Where(), {name, line.Arg(3).Text(), OnGround(PointAt(line, 1))}});
    }
    /// `sign X Z "Words"`: a signpost with its words over it.
    void Sign(const Line& line) {
        const Vec2 at = PointAt(line, 0);
        if (line.Arg(2).Text().size() > kMostSignLetters) {
            line.Fail("a sign's words fit in {} letters, to read between the buttons", kMostSignLetters);
        }
        // The line does not name the prop, so a value is made up for the lookup, with the line's
        // location for any fault. A `turn` is added to the yaw that the words call for.
        place_.props.push_back({line.Where(), PropName(Value(std::string(kSignpost), line.Where()), kit_), at,
                                BoardYaw(line, line.Arg(2).Text()) + line.Float("turn", 0), 1});
        place_.signs.push_back({line.Where(), {line.Arg(2).Text(), OnGround(at)}});
    }
    void Rug(const Line& line) {
        place_.room.rugs.push_back({PointAt(line, 0), PointAt(line, 2), ColorOf(line.Arg(4))});
    }

    void Fill(const Line& line) {
        // The first corner must be the south-west one, as a reversed range has no cells. From (0,
        // 0) to (2, 1) it places 6 props, all with the line's turn and scale.
        for (IVec2 at : CellRange{PointAt(line, 1), PointAt(line, 3)}.Cells()) AddProp(line, at);
    }

    void Story(const Line& line) {
        place_.storyAt = line.Where();
        for (const Value& id : line.Args()) place_.story.push_back(id.Int());
    }

    // Places the building as Put does, then an entrance before its south side. A house at z 8 with
    // a depth of 4 and scale 1 has its door area at 8 - 2 - 0.55 = 5.45.
    void House(const Line& line) {
        Put(line);
        const PlacedProp& house = place_.props.back();
        const PropKind& kind = kit_.props.at(house.key);
        // The door is worked out towards the south alone, so a turned house would have it at the
        // wrong side.
        if (kind.body != Body::Building || line.Has("turn")) line.Fail("a house is a building that faces the camera");
        const Vec2 door = house.at - Vec2(0, kind.footprint.y * house.scale / 2 + kDoorStep);
        AddArea(line, SpecialAreaType::MoveIndoor, door).value1 = line.Int("room");
    }

    // Stores positions twice: the character keeps them in the place's coordinates, while the
    // record has the post in those and its path and box relative to the post.
    void Npc(const Line& line) {
        PlacedCharacter& character = place_.characters.emplace_back();
        const Vec2 post = PointAt(line, 1);
        character.where = line.Where();
        character.waypoints = {post};
        character.bars = line.Flag("bars");
        character.hasAside = line.Has("aside");

        NPCDataConfig& record = character.record;
        record.id = line.Arg(0).Int(0, kMostIds);
        record.surfing = line.Flag("surfing");
        record.localPosition = OnGround(post);
        // 0 means none given; ReadCharacter then picks a radius by kind.
        record.beginRadius = line.Float("radius", 0);
        // An `aside` point wins over a `path`, and leaves the patrol mode as it is.
        if (const Value* aside = line.Find("aside")) {
            character.waypoints.push_back(PointOf(*aside));
        } else if (const Value* path = line.Find("path")) {
            for (const Value& point : path->List(';')) character.waypoints.push_back(PointOf(point));
            record.patrolPathData.patrolPathMode = line.Flag("roams") ? PatrolPathMode::Roaming : PatrolPathMode::Loop;
        }
        // The post is the first waypoint, so the first offset is zero. With the post at (4, 2), a
        // path point (6, 2) is stored as (2, 0).
        for (Vec2 point : character.waypoints)
            record.patrolPathData.pathWaypointLocalPos.push_back(OnGround(point - post));
        if (const Value* push = line.Find("push")) {
            character.push = DirectionOf(*push);
            record.fallbackVector = OnGround(*character.push);
        }
        // With the post at (3, 3), the box 2 0 6 4 has its centre at (4, 2), stored as (1, 0.5,
        // -1), and the size (4, 2, 4).
        if (const Value* box = line.Find("box")) {
            const std::vector<float> sides = box->Floats(4);
            character.box = Between({sides[0], sides[1]}, {sides[2], sides[3]});
            record.center = OnGround(character.box->center - post, 0.5f);
            record.size = OnGround(character.box->half * 2.0f, 2);
        }
    }

    void Area(const Line& line) {
        using enum SpecialAreaType;
        // Runs parallel to the words below: "road" is Running, "soon" is ComingSoon, "betting" is
        // RPS. A new kind goes at the same position in both.
        constexpr SpecialAreaType kKinds[] = {Running, Digging, MonsterRace, Fishing, ComingSoon,
                                              Surfing, RPS,     MonsterSort, Jump};
        const SpecialAreaType kind = kKinds[line.Arg(0).OneOf(
            {"road", "digging", "race", "fishing", "soon", "surf", "betting", "sort", "jump"})];
        // The general values change their use with the kind: value1 is the `to` number of a road
        // but the `id` of fishing and betting.
        SpecialAreaDataConfig& area = AddArea(line, kind, PointAt(line, 1));
        if (kind == Running) {
            area.value1 = line.Int("to");
            area.localEulerAngles = Facing(DirectionOf(line.Field("out")));
        } else if (kind == Surfing) {
            area.localEulerAngles = Facing(DirectionOf(line.Field("facing")));
        } else if (kind == Fishing || kind == RPS) {
            area.value1 = line.Int("id");
            area.value3 = line.Int("key");
            if (kind == Fishing) area.value2 = OnGround(DirectionOf(line.Field("facing")));
        }
    }

    void Ball(const Line& line) {
        // The word's position becomes the BallType, so the words must keep the order of that
        // enumeration.
        const auto type = static_cast<BallType>(line.Arg(3).OneOf({"normal", "rare", "master"}));
        place_.balls.push_back({line.Where(), {line.Arg(0).Int(0, kMostIds), type, OnGround(PointAt(line, 1))}});
    }

    void Chest(const Line& line) {
        const auto type = static_cast<ChestType>(line.Arg(3).OneOf({"normal", "epic", "legend"}));
        place_.chests.push_back({line.Where(), {line.Arg(0).Int(0, kMostIds), type, OnGround(PointAt(line, 1))}});
    }

    void Apples(const Line& line) {
        place_.spawners.push_back(
            {line.Where(), {.localPosition = OnGround(PointAt(line, 0)), .radius = line.Float("radius")}});
    }

    // Faces away from the side given: from=west is (-1, 0), reversed to (1, 0), a yaw of 90.
    void Barrier(const Line& line) {
        MapLayoutDecorGODataConfig& barrier = AddSpecial(line, map_keys::kBarrier, PointAt(line, 1));
        barrier.barrierID = line.Arg(0).Int(0, kMostIds);
        barrier.barrierLevel = line.Int("level");
        barrier.localEulerAngles = Facing(-DirectionOf(line.Field("from")));
    }

    void Pole(const Line& line) {
        const bool landing = line.Arg(0).OneOf({"plain", "landing"}) == 1;
        AddSpecial(line, landing ? map_keys::kLandingPole : map_keys::kHookPole, PointAt(line, 1));
    }

    // Each corner is one value with two numbers. Corners (0, 0) and (6, 4) put the volume at (3,
    // 2) with a scale of (6, 2, 4).
    void Tour(const Line& line) {
        constexpr std::string_view kKeys[] = {map_keys::kTourGym1, map_keys::kTourLegend, map_keys::kTourGym2};
        const Zone volume = Between(PointOf(line.Arg(1)), PointOf(line.Arg(2)));
        AddSpecial(line, kKeys[line.Arg(0).OneOf({"gym1", "legend", "gym2"})], volume.center).localScale =
            OnGround(volume.half * 2.0f, kTourHeight);
    }

    Place& place_;
    const MapKit& kit_;
};

// The size must be known before the children are read: Wall and the exit area are placed by it.
void ReadRoomHead(const Line& line, const MapKit& kit, Place& place) {
    place.world = line.Int("world");
    std::vector<std::string_view> themes;
    for (const Theme& theme : kit.themes) themes.push_back(theme.data.name);
    // Kept by name, taken from the kit's own themes, so PlantYard's search for it succeeds.
    place.room.yard = themes[line.Field("yard").OneOf(themes)];
    place.room.key = fmt::format("room_{}", place.index);
    place.room.size = PointOf(line.Field("size"));
    place.room.wall = ColorOf(line.Field("wall"));
    place.room.floor = ColorOf(line.Field("floor"));
    place.room.tiled = line.Flag("tiled");
    if (const Value* square = line.Find("square")) place.room.square = square->Float();
    if (const Value* music = line.Find("music")) {
        place.music = static_cast<IndoorMusicType>(music->OneOf({"house", "shop", "gym"}));
    }
}

void ReadOutdoorHead(const Line& line, const MapKit& kit, const GridFinder& findGrid, Place& place) {
    std::vector<std::string_view> themes;
    for (const Theme& theme : kit.themes) themes.push_back(theme.data.name);
    // Points into the kit's list, so the kit must outlive the place and gain no themes after this.
    place.theme = &kit.themes[line.Field("theme").OneOf(themes)];
    place.grid = findGrid(line.Field("grid"));
    // Arenas and intros need no more than theme and grid: their world stays 0 and their name
    // empty.
    if (place.kind != PlaceKind::City) return;
    place.world = place.index;
    place.name = line.Arg(1).Text();
}

/// Trees behind the hedges at the back of a room's yard and bushes at its front garden's gate, from its theme's plants,
/// so that a tall window shows a garden round the house rather than open lawn.
void PlantYard(const MapKit& kit, RoomData& room) {
    // Used below without a test for the end, on the strength of ReadRoomHead's choice.
    const auto theme = std::ranges::find(kit.themes, room.yard, [](const Theme& each) { return each.data.name; });
    const Vec2 half = room.size / 2.0f + kRoomWallThickness;
    // Counts trees and bushes together. It picks the next tree in turn and the yaw, 180, 247, 314
    // and so on, so that neighbours differ while each run gives the same yard.
    int planted = 0;
    const auto plant = [&](const std::string& kind, Vec2 at) {
        room.furniture.push_back({kind, OnGround(at), 180 + 67.0f * static_cast<float>(planted++)});
    };
    for (std::size_t row = 0; row < std::size(kTreeRows); ++row) {
        const float stagger = static_cast<float>(row) * kTreePitch / 2;
        // With half.x at 5, the first row runs from -6 to 5.9 with 8 trees, and the second from
        // -5.15 to 5.05 with 7.
        for (float x = stagger - half.x - 1; x <= half.x + 1; x += kTreePitch)
            plant(theme->trees[static_cast<std::size_t>(planted) % theme->trees.size()], {x, half.y + kTreeRows[row]});
    }
    // The first of the bushes is the theme's own; later ones may be rocks.
    if (room.square > 0) return;
    // One bush on either side of the gate, at x -1.15 and 1.15; with half.y at 4, both stand at z
    // -6.35.
    for (float side : {-1.0f, 1.0f}) plant(theme->bushes.front(), {side * kGateBush.x, -half.y - kGateBush.y});
}

}  // namespace

Place ReadPlace(const Line& line, const MapKit& kit, const GridFinder& findGrid) {
    Place place;
    place.where = line.Where();
    // The keyword's position becomes the PlaceKind, so the words follow that enumeration.
    place.kind = static_cast<PlaceKind>(Value(line.Keyword(), line.Where()).OneOf({"city", "room", "arena", "intro"}));
    place.index = line.Arg(0).Int(0, kMostIds);

    PlaceReader reader(place, kit);
    if (place.kind == PlaceKind::Room) {
        ReadRoomHead(line, kit, place);
        // The exit is the room's first area, ahead of any from its children: in a room 6 deep it
        // lies at z -3 + 0.6 = -2.4.
        reader.AddArea(line, SpecialAreaType::MoveOutdoor, {0, kExitStep - place.room.size.y / 2});
    } else {
        ReadOutdoorHead(line, kit, findGrid, place);
    }
    for (const Line& child : line.Children()) reader.Read(child);

    // The origin is what an unset start holds, so it cannot be told from a missing one and is
    // refused.
    if (place.kind == PlaceKind::City && place.start == Vec2(0))
        line.Fail("a city needs a start other than the origin");
    // Waits until all children are read, so the furniture has each prop; the yard's plants follow
    // behind them.
    if (place.kind == PlaceKind::Room) {
        for (const PlacedProp& prop : place.props)
            place.room.furniture.push_back({prop.key, OnGround(prop.at), prop.yaw});
        PlantYard(kit, place.room);
    }
    return place;
}

}  // namespace wt::content
