#include "game/world/maps/catalogue/room_object.h"

#include <cmath>
#include <vector>

#include "engine/render/geometry/primitives.h"

#include "game/world/maps/catalogue/ground/flat_shapes.h"
#include "game/world/maps/catalogue/map_catalogue.h"
#include "game/world/maps/catalogue/prop_pieces.h"

namespace wt {
namespace {

constexpr float kWallHeight = 2;
/// The wall nearest the camera is cut down, so that it hides nobody.
constexpr float kFrontWallHeight = 0.22f;
constexpr float kPanelHeight = 0.55f;
constexpr float kDoorWidth = 1.2f;
constexpr float kSeam = 0.025f;
constexpr Color kTimber = Color::Hex(0xA9714B);
constexpr Color kCream = Color::Hex(0xFFF6E3);
constexpr Color kDaylight = Color::Hex(0xFFEFB8);
/// The ground that the house stands in, a step below the floor: patches of lawn as far as most views reach, and plain
/// ground beyond to the horizon, which the room camera widened on a tall screen shows behind the top bar.
constexpr float kYardMargin = 14;
constexpr float kGroundMargin = 200;
constexpr float kYardTop = -0.3f;
constexpr float kYardPatch = 2.2f;
constexpr float kPathStep = 0.95f;
/// Out from the door, as far as a view of the room reaches.
constexpr float kPathReach = 6;
/// The low hedge across the front garden: out from the beds, and along x from the path to past the side walls.
constexpr float kFrontHedgeOut = 1.8f;
constexpr float kFrontHedgeGap = 1.6f;
constexpr float kFrontHedgeReach = 7;
/// Rounded heads of leaves on each clump of it, where the hedge behind the house, seen from further off, is trimmed
/// flat.
constexpr int kFrontHedgeTufts = 3;

/// Boards in staggered rows, or square tiles, each in a slightly different shade.
void AddFloor(Mesh& mesh, const RoomData& room) {
    constexpr float kShades[] = {1, 1.035f, 0.975f, 1.015f, 0.96f, 1.025f, 0.99f};
    const Vec2 half = room.size / 2.0f;
    const Vec2 wanted = room.tiled ? Vec2(0.85f) : Vec2(1.7f, 0.36f);
    const IVec2 count = glm::round(room.size / wanted);
    const Vec2 pitch = room.size / Vec2(count);
    AddSlab(mesh, Vec2(0), room.size, -0.004f, room.floor.Scaled(0.86f));
    for (int row = 0; row < count.y; ++row) {
        const float stagger = room.tiled ? 0 : pitch.x * (row * 2 % 5) / 5;
        for (int column = 0; column <= count.x; ++column) {
            const float left = std::max(-half.x, column * pitch.x - half.x - stagger);
            const float right = std::min(half.x, (column + 1) * pitch.x - half.x - stagger);
            if (right - left <= kSeam) continue;
            const Color color = room.floor.Scaled(kShades[(row * 3 + column * 5) % std::size(kShades)]);
            AddSlab(mesh, {(left + right) / 2, (row + 0.5f) * pitch.y - half.y}, Vec2(right - left, pitch.y) - kSeam, 0,
                    color);
        }
    }
}

/// A flat, rounded stone half sunk in the lawn, each turned and sized a little differently from the last: a ring of
/// bare earth where it sits, its worn top paler than its sides, and a chip of a pebble beside it.
void AddSteppingStone(Mesh& mesh, Vec2 at, int index, Color color, Color earth) {
    static const Mesh kStone = Primitives::Sphere(0.5f, 10);
    static const Mesh kRing = Primitives::Disc(0.5f, 10);
    const Vec3 size{0.78f + 0.07f * static_cast<float>(index % 3), 0.26f, 0.6f + 0.06f * static_cast<float>(index % 2)};
    const float yaw = 23.0f * static_cast<float>(index % 4) - 30;
    const Vec3 middle{at.x, kYardTop, at.y};
    mesh.Append(kRing, Compose(middle + kUp * 0.003f, Euler(0, yaw, 0), size * Vec3(1.14f, 1, 1.18f)), earth);
    mesh.Append(kStone, Compose(middle, Euler(0, yaw, 0), size), color.Scaled(0.92f));
    mesh.Append(kStone,
                Compose(middle + Vec3(-0.04f, 0.03f, 0.03f), Euler(0, yaw + 17, 0), size * Vec3(0.72f, 0.84f, 0.7f)),
                Lerp(color, kCream, 0.22f));
    const float side = index % 2 ? 1.0f : -1.0f;
    mesh.Append(kStone,
                Compose(middle + Vec3(side * size.x * 0.56f, 0, -0.12f), Euler(0, yaw * 2, 0), {0.14f, 0.08f, 0.11f}),
                color.Scaled(0.85f));
}

/// A flower seen from above: five round petals about a heart, as a fan, `radius` across at the tips.
Mesh Flower(float radius) {
    constexpr int kPetals = 5;
    Mesh flower;
    std::vector<Vec3> corners = {kZero};
    for (int i = 0; i <= kPetals * 2; ++i) {
        const float angle = -static_cast<float>(i) * kPi / kPetals;
        const float reach = radius * (i % 2 ? 0.55f : 1);
        corners.push_back({std::cos(angle) * reach, 0, std::sin(angle) * reach});
    }
    AddFan(flower, corners, kWhite);
    return flower;
}

/// A raised bed of earth, with a flower over each clump of leaves.
void AddBed(Mesh& mesh, Vec2 at, const ThemeData& theme, int firstBloom) {
    static const Mesh kBall = Primitives::Sphere(0.5f, 8);
    static const Mesh kFlower = Flower(0.12f);
    static const Mesh kHeart = Primitives::Disc(0.035f, 6);
    constexpr Color kPollen = Color::Hex(0xF2A33A);
    constexpr int kClumps = 5;
    constexpr float kSoil = kYardTop + 0.12f;
    AddBlock(mesh, {at.x, kYardTop + 0.06f, at.y}, {1.9f, 0.12f, 0.6f}, theme.bank);
    AddSlab(mesh, at, {1.74f, 0.44f}, kSoil + 0.002f, theme.bank.Scaled(0.7f));
    for (int i = 0; i < kClumps; ++i) {
        const Vec2 spot = at + Vec2(-0.7f + 0.35f * static_cast<float>(i), i % 2 ? 0.08f : -0.08f);
        mesh.Append(kBall, Compose({spot.x, kSoil + 0.04f, spot.y}, kNoRotation, {0.34f, 0.18f, 0.28f}),
                    theme.wild.Scaled(0.9f));
        const Vec3 bloom{spot.x, kSoil + 0.14f, spot.y - 0.04f};
        mesh.Append(kFlower, Compose(bloom, Euler(-20, 37.0f * static_cast<float>(i), 0)),
                    theme.blooms[static_cast<std::size_t>(i + firstBloom) % theme.blooms.size()]);
        mesh.Append(kHeart, Compose(bloom + kUp * 0.01f, Euler(-20, 0, 0)), kPollen);
    }
}

/// Clipped hedge in clumps along x from `left` to `right`, at `z`. Every other clump stands a little taller, as a
/// hedge grows between two trimmings, and the sprigs on top of each grow back as `tufts` rounded heads, or a flat
/// trimmed crown for none.
void AddHedgeRow(Mesh& mesh, Vec2 span, float z, Vec2 heightAndDepth, Color leaves, int tufts = 0) {
    static const Mesh kTuft = Primitives::Sphere(0.5f, 6);
    constexpr float kSegment = 1.3f;
    constexpr float kGap = 0.12f;
    const int count = static_cast<int>(std::ceil((span.y - span.x) / kSegment));
    const float middle = (span.x + span.y) / 2;
    const float rowHeight = heightAndDepth.x, depth = heightAndDepth.y;
    for (int i = 0; i < count; ++i) {
        const float x = middle + (static_cast<float>(i) + 0.5f - static_cast<float>(count) / 2) * kSegment;
        const float height = rowHeight * (i % 2 ? 1.1f : 1);
        AddBlock(mesh, {x, kYardTop + height / 2, z}, {kSegment - kGap, height, depth}, leaves);
        if (tufts == 0) {
            AddBlock(mesh, {x, kYardTop + height + 0.04f, z}, {kSegment - kGap - 0.16f, 0.08f, depth - 0.16f},
                     leaves.Scaled(1.12f));
        }
        const float pitch = (kSegment - kGap) / static_cast<float>(std::max(tufts, 1));
        for (int tuft = 0; tuft < tufts; ++tuft) {
            const float along = x - (kSegment - kGap) / 2 + (static_cast<float>(tuft) + 0.5f) * pitch;
            const Vec3 size{pitch * 1.15f, 0.22f + 0.05f * static_cast<float>((i + tuft) % 2), depth * 0.92f};
            mesh.Append(kTuft,
                        Compose({along, kYardTop + height, z}, Euler(0, 25.0f * static_cast<float>(tuft), 0), size),
                        leaves.Scaled(1.06f + 0.05f * static_cast<float>(tuft % 2)));
        }
    }
}

/// Lawn in soft patches round the house, on plain ground to the horizon.
void AddLawn(Mesh& mesh, const RoomData& room, const ThemeData& theme) {
    constexpr float kShades[] = {1, 0.985f, 1.012f, 0.992f, 1.006f};
    const Vec2 size = room.size + 2 * kYardMargin;
    AddSlab(mesh, Vec2(0), room.size + 2 * kGroundMargin, kYardTop - 0.004f, theme.ground);
    // Patches of a slightly other green, scattered rather than in a checker.
    const IVec2 patches = glm::ceil(size / kYardPatch);
    for (int row = 0; row < patches.y; ++row) {
        for (int column = 0; column < patches.x; ++column) {
            const int pick = (row * 7 + column * 3 + row * column) % 5;
            if (pick < 2) continue;
            const Vec2 at = (Vec2(column, row) + 0.5f) * kYardPatch - size / 2.0f + Vec2(0.3f * (pick - 3), 0);
            AddSlab(mesh, at, Vec2(kYardPatch * 0.8f), kYardTop, theme.ground.Scaled(kShades[pick]));
        }
    }
}

/// The house stands in its city's ground, cut open: a lawn, a stone footing round the walls, and before the door its
/// own square or a front garden of raised beds and stepping stones, closed by a low hedge, so that no view of a room
/// shows bare backdrop.
void AddYard(Mesh& mesh, const RoomData& room, const ThemeData& theme) {
    AddLawn(mesh, room, theme);
    AddSlab(mesh, Vec2(0), room.size + 1.6f, kYardTop + 0.002f, theme.paving.Scaled(0.9f));
    if (room.square > 0) return;
    const float front = -room.size.y / 2 - 0.8f;
    const Color stone = Lerp(theme.path, theme.bank, 0.5f);
    for (int step = 0; (static_cast<float>(step) + 0.6f) * kPathStep < kPathReach; ++step) {
        const Vec2 at{step % 2 ? 0.12f : -0.1f, front - (static_cast<float>(step) + 0.6f) * kPathStep};
        AddSteppingStone(mesh, at, step, stone.Scaled(step % 2 ? 1.04f : 0.97f), theme.bank.Scaled(0.8f));
    }
    const Color leaves = Lerp(theme.woods, theme.wild, 0.5f);
    for (float side : {-1.0f, 1.0f}) {
        AddBed(mesh, {side * (kDoorWidth / 2 + 1.2f), front - 0.45f}, theme, side > 0);
        const Vec2 span = side > 0 ? Vec2(kFrontHedgeGap, kFrontHedgeReach) : -Vec2(kFrontHedgeReach, kFrontHedgeGap);
        AddHedgeRow(mesh, span, front - kFrontHedgeOut, {0.55f, 0.7f}, leaves, kFrontHedgeTufts);
    }
}

/// Two rows of clipped hedge behind the back wall, the far one taller and darker, so that the top of a room's view is
/// a garden's edge rather than open lawn.
void AddHedges(Mesh& mesh, const RoomData& room, const ThemeData& theme) {
    struct Row {
        float behind, height, depth, shade;
    };
    constexpr Row kRows[] = {{1.5f, 0.75f, 0.8f, 1}, {3.1f, 1.35f, 1.2f, 0.86f}};
    const float back = room.size.y / 2 + kRoomWallThickness;
    for (const Row& row : kRows) {
        const float reach = room.size.x / 2 + row.behind;
        const Color leaves = Lerp(theme.woods, theme.wild, 0.5f).Scaled(row.shade);
        AddHedgeRow(mesh, {-reach, reach}, back + row.behind, {row.height, row.depth}, leaves);
    }
}

/// A level diamond about `middle`, `reach` from it along x and z.
void AddDiamond(Mesh& mesh, Vec3 middle, Vec2 reach, Color color) {
    const Vec3 corners[] = {middle + kForward * reach.y, middle + kRight * reach.x, middle - kForward * reach.y,
                            middle - kRight * reach.x};
    AddFan(mesh, corners, color);
}

/// A woven rug: a cream border with a row of small diamonds down each long side, a medallion of nested diamonds in its
/// field, and a fringe of tassels at both ends.
void AddRug(Mesh& mesh, const RugData& rug) {
    constexpr float kBorder = 0.17f;
    constexpr float kTassel = 0.09f;
    const Color cream = Lerp(rug.color, kCream, 0.75f);
    const Vec2 half = rug.size / 2.0f;
    AddSlab(mesh, rug.center, rug.size, 0.002f, rug.color.Scaled(0.88f));
    AddSlab(mesh, rug.center, rug.size - 0.2f, 0.004f, cream);
    AddSlab(mesh, rug.center, rug.size - 0.34f, 0.006f, rug.color);
    const float reach = std::min(rug.size.x, rug.size.y) * 0.22f;
    const Vec3 middle(rug.center.x, 0.008f, rug.center.y);
    AddDiamond(mesh, middle, Vec2(reach), Lerp(rug.color, kCream, 0.35f));
    AddDiamond(mesh, middle + kUp * 0.001f, Vec2(reach * 0.66f), rug.color.Scaled(0.9f));
    AddDiamond(mesh, middle + kUp * 0.002f, Vec2(reach * 0.3f), cream);
    const int dots = static_cast<int>((rug.size.x - 0.4f) / 0.3f);
    for (int dot = 0; dot < dots; ++dot) {
        const float x = rug.center.x - half.x + 0.2f + (static_cast<float>(dot) + 0.5f) * (rug.size.x - 0.4f) / dots;
        for (float side : {-1.0f, 1.0f}) {
            AddDiamond(mesh, {x, 0.007f, rug.center.y + side * (half.y - kBorder / 2 - 0.05f)}, {0.05f, 0.035f},
                       rug.color.Scaled(0.95f));
        }
    }
    const int tassels = static_cast<int>(rug.size.y / 0.1f);
    for (int tassel = 0; tassel < tassels; ++tassel) {
        const float z = rug.center.y - half.y + (static_cast<float>(tassel) + 0.5f) * rug.size.y / tassels;
        for (float side : {-1.0f, 1.0f}) {
            AddSlab(mesh, {rug.center.x + side * (half.x + kTassel / 2), z}, {kTassel, 0.035f}, 0.003f, cream);
        }
    }
}

/// Plaster between a panelled foot and a timber top.
void AddWall(Mesh& mesh, Vec2 center, Vec2 size, float height, Color color) {
    const auto addCourse = [&](float bottom, float top, float bulge, Color paint) {
        AddBlock(mesh, {center.x, (bottom + top) / 2, center.y}, {size.x + bulge, top - bottom, size.y + bulge}, paint);
    };
    addCourse(-0.3f, height, 0, color);
    addCourse(height, height + 0.08f, 0.08f, kTimber);
    if (height < kPanelHeight) return;
    addCourse(0, kPanelHeight, 0.04f, Lerp(color, kTimber, 0.45f));
    addCourse(kPanelHeight, kPanelHeight + 0.06f, 0.08f, kCream);
}

Mesh Shell(const RoomData& room) {
    const Vec2 wall = (room.size + kRoomWallThickness) / 2.0f;
    const float frontWidth = (room.size.x - kDoorWidth) / 2;
    Mesh mesh;
    const auto& themes = MapCatalogue().themes;
    const auto yard = std::ranges::find(themes, room.yard, &ThemeData::name);
    if (yard == themes.end())
        throw std::runtime_error(fmt::format("{} stands in no theme \"{}\"", room.key, room.yard));
    AddYard(mesh, room, *yard);
    AddHedges(mesh, room, *yard);
    AddFloor(mesh, room);
    for (const RugData& rug : room.rugs) AddRug(mesh, rug);
    AddWall(mesh, {0, wall.y}, {room.size.x, kRoomWallThickness}, kWallHeight, room.wall);
    for (float side : {-1.0f, 1.0f}) {
        AddWall(mesh, {side * wall.x, 0}, {kRoomWallThickness, room.size.y + 2 * kRoomWallThickness}, kWallHeight,
                room.wall);
        AddWall(mesh, {side * (kDoorWidth + frontWidth) / 2, -wall.y}, {frontWidth, kRoomWallThickness},
                kFrontWallHeight, room.wall);
    }
    AddBlock(mesh, {0, -0.15f, -wall.y - 0.15f}, {kDoorWidth, 0.3f, kRoomWallThickness + 0.3f}, kDaylight);
    AddRug(mesh, {{0, 0.45f - room.size.y / 2}, {kDoorWidth, 0.8f}, Color::Hex(0xE8896B)});
    return mesh;
}

/// Furniture put beyond the walls stands in the yard, a step below the floor.
Vec3 StandingPoint(const RoomData& room, Vec3 position) {
    const Vec2 half = room.size / 2.0f + kRoomWallThickness;
    const bool outside = std::abs(position.x) > half.x || std::abs(position.z) > half.y;
    return outside ? position + kUp * kYardTop : position;
}

}  // namespace

Bounds RoomShellBounds(const RoomData& room) {
    const Vec2 half = room.size / 2.0f + kRoomWallThickness;
    return {{-half.x, kYardTop, -half.y - room.square}, {half.x, kWallHeight, half.y}};
}

Template<IndoorGameObject> RoomTemplate(const RoomData& room) {
    return {room.key, [room](Object& root) {
                auto& object = root.Add<IndoorGameObject>();
                object.AddPart(Share(Shell(room)), PropMaterials());
                for (const FurnitureData& item : room.furniture) {
                    const auto prop = std::ranges::find(MapCatalogue().props, item.key, &PropData::key);
                    AddProp(object, *prop, StandingPoint(room, item.position), item.yaw);
                }
            }};
}

}  // namespace wt
