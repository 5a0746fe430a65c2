// The quarry: a camp on the ground, and south of it the pit with its ladder and gate.

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/anim/models.h"
#include "engine/physics/physics.h"
#include "engine/render/drawables/mesh_renderer.h"
#include "engine/render/geometry/primitives.h"
#include "engine/render/view/light.h"
#include "engine/ui/ui.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/minigames/digging/digging_controller_for_player.h"
#include "game/minigames/digging/digging_screen_new_verson.h"
#include "game/minigames/digging/energy.h"
#include "game/minigames/digging/pit/digging_gameplay_manager.h"
#include "game/minigames/digging/pit/pit_view.h"
#include "game/world/areas/trigger_point.h"
#include "game/world/movement/world_layers.h"
#include "game/world/player/player_controller.h"
#include "game/world/speech/hud_fade.h"
#include "game/world/speech/world_signs.h"

namespace wt {
namespace {

using dig::kLayers;
using dig::kPitCorner;
using dig::kSide;

constexpr float kEdge = kSide / 2.0f;    // The side walls' x.
const float kNorth = dig::kLadderTop.z;  // The z of the wall under the camp.
const float kSouth = kNorth - kSide;
constexpr float kFloor = -0.5f - kLayers;
constexpr float kCampEnd = 4.2f;
constexpr float kFar = 16;  // Beyond anything that the camera sees.
const float kLadderX = dig::kLadderTop.x;
constexpr float kTopRung = -0.1f;
constexpr Color kSandColor = Color::Hex(0xF6DDA0);
constexpr Color kSandShadow = Color::Hex(0xDFC08C);
constexpr Color kShadeColor = Color::Hex(0x2B1D4A);
constexpr Color kBankShadow = Color::Hex(0x9C8170);

struct Prop {
    const char* model;
    float x, z, turn = 180;
};

constexpr Prop kProps[] = {
    {"tent", -2.3f, 2.6f, 160},  {"crate", -0.9f, 2.2f, 20},   {"barrel", 2.1f, 1.9f},       {"crate", 2.7f, 1.6f, 50},
    {"fossil", 2.9f, 3.2f, 200}, {"amphora", -3.3f, 0.6f},     {"campfire", -1.6f, 0.7f},    {"lamp", 1.6f, -0.6f},
    {"palm", -1.8f, 5},          {"palm", 2.8f, 5.2f, 40},     {"palm_short", -4.7f, 3.4f},  {"palm_short", 4.9f, 2},
    {"dune_bush", -3.3f, 4.6f},  {"dune_bush", 4.2f, 4.2f},    {"dune_bush", -0.9f, 4.6f},   {"dune_bush", 1.9f, 4.6f},
    {"cactus", 4.8f, 0},         {"sand_rock", -4.7f, 1.2f},   {"sand_rock", 5, -3, 70},     {"cactus", -4.9f, -2.4f},
    {"palm_short", -5.5f, -5},   {"dune_bush", 5.1f, -5.6f},   {"shells", 4.7f, -7.5f},      {"sand_rock", -5, -8},
    {"palm", 5.8f, -9.5f},       {"dune_bush", -5.2f, -10.5f}, {"palm_short", 0.2f, 7, 100}, {"sand_rock", 2, 7.2f},
};

/// On the bank south of the pit, `z` from its edge, near the camera and so drawn small.
constexpr Prop kBankProps[] = {
    {"crate", -1.9f, -0.95f, 20},    {"crate", -1.5f, -1.2f, 75},     {"dune_bush", 0.4f, -1.5f, 70},
    {"barrel", 1.9f, -1.0f},         {"dune_bush", -1.2f, -1.9f},     {"sand_rock", 2.4f, -1.95f, 30},
    {"dune_bush", -3.2f, -2.5f, 30}, {"sand_rock", 0.3f, -2.5f, 200}, {"dune_bush", 3.6f, -2.6f, 10},
    {"sand_rock", -1.9f, -3, 140},   {"dune_bush", 1.6f, -3.1f, 150},
};
constexpr float kBankPropScale = 0.45f;

Mat4 At(Vec3 position, float turn = 0) {
    return glm::rotate(glm::translate(Mat4(1), position), glm::radians(turn), kUp);
}

void AddSlab(Mesh& mesh, Vec3 low, Vec3 high, Color color) {
    mesh.Append(Primitives::Box(high - low), At((low + high) / 2.0f), color);
}

void AddProp(Mesh& mesh, const std::string& name, Vec3 position, float turn = 0) {
    mesh.Append(*Models::GetMesh("props/" + name), At(position, turn));
}

/// A prop that stands at `foot`, `scale` times its size, with its shadow on the ground; returns its size.
Vec3 AddStandingProp(Mesh& mesh, const Prop& prop, Vec3 foot, float scale, Color shadow) {
    const std::string name = std::string("props/") + prop.model;
    mesh.Append(*Models::GetMesh(name), glm::scale(At(foot, prop.turn), Vec3(scale)));
    const Vec3 size = Models::GetBounds(name).Size() * scale;
    mesh.Append(Primitives::Disc(size.x * 0.5f, 12), At(foot + Vec3(0.06f * scale, 0.015f, 0)), shadow);
    return size;
}

BoxCollider& AddSolid(Object& parent, Vec3 low, Vec3 high) {
    return parent.AddChild("Solid", (low + high) / 2.0f).Add<BoxCollider>(high - low);
}

/// The ground on three sides of the pit, between two heights.
void AddBanks(Mesh& mesh, float bottom, float top, float setBack, Color color) {
    AddSlab(mesh, {-kFar, bottom, kNorth + setBack}, {kFar, top, kFar}, color);
    AddSlab(mesh, {-kFar, bottom, kSouth - kFar}, {-kEdge - setBack, top, kNorth + setBack}, color);
    AddSlab(mesh, {kEdge + setBack, bottom, kSouth - kFar}, {kFar, top, kNorth + setBack}, color);
}

/// A whole number from a cell, the same in every run, that looks random from cell to cell.
int Scramble(int x, int z) {
    // In unsigned arithmetic, which wraps where signed would overflow.
    const auto scrambled = static_cast<unsigned>(x) * 73856093u ^ static_cast<unsigned>(z) * 19349663u;
    return static_cast<int>(scrambled & 0x7FFFu);
}

/// Where a wall of the pit stands, facing the pit: its turn about the up axis, its middle at the ground, and its
/// length.
struct Wall {
    float turn;
    Vec3 middle;
    float length;

    /// A place on its face, `along` units from its middle and `out` in front of it.
    Mat4 Face(float along, float y, float out = 0) const {
        return At(middle + kUp * y, turn) * glm::translate(Mat4(1), {along, 0, -out});
    }
};

/// A couple of stones set into a yard of a wall, whose foot at its middle is `face`, between two heights. Each is
/// squashed and turned its own way, so that they read as pebbles rather than a row of one shape.
void AddPebbles(Mesh& mesh, const Mat4& face, float bottom, float top, Color earth, int roll) {
    constexpr Color kStone = Color::Hex(0xEDE0C8);
    constexpr int kSides = 7;
    constexpr int kPerYard = 2;
    constexpr float kOut = 0.008f;  // In front of the wall and its seam.
    const Mat4 flat = glm::rotate(glm::translate(Mat4(1), {0, 0, -kOut}), glm::radians(-90.0f), kRight);
    for (int pebble = 0; pebble < kPerYard; ++pebble) {
        const int look = Scramble(roll, pebble + 7);
        const float squash = 1.1f + static_cast<float>(look / 7 % 4) * 0.25f;
        const Vec2 size = Vec2(0.05f + static_cast<float>(look % 5) * 0.012f) * Vec2(squash, 1);
        const float x = (static_cast<float>(pebble) - 0.5f) * 0.5f + static_cast<float>(look / 5 % 5 - 2) * 0.05f;
        const float room = top - bottom - 2 * size.y;
        const float y = bottom + size.y + static_cast<float>(look / 25 % 8) / 8 * room;
        const float tilt = static_cast<float>(look % 40 - 20);
        const Color stone = look % 2 ? Lerp(earth, kStone, 0.45f) : Lerp(earth, kShadeColor, 0.3f);
        const Mat4 pose = glm::rotate(glm::translate(face, {x, y, 0}), glm::radians(tilt), kForward) * flat;
        mesh.Append(Primitives::Disc(0.5f, kSides), pose * glm::scale(Mat4(1), {size.x * 2, 1, size.y * 2}), stone);
    }
}

/// A thin lens of paler grit laid down in a yard of a wall, whose foot at its middle is `face`, between two heights.
void AddStreak(Mesh& mesh, const Mat4& face, float bottom, float top, Color grit, int roll) {
    constexpr float kOut = 0.005f;  // Behind the stones.
    const int look = Scramble(roll, 11);
    const Vec2 size{0.5f + static_cast<float>(look % 5) * 0.1f, 0.05f + static_cast<float>(look / 5 % 3) * 0.02f};
    const float x = static_cast<float>(look / 15 % 5 - 2) * 0.08f;
    const float y = bottom + 0.12f + static_cast<float>(look / 75 % 6) / 6 * (top - bottom - 0.24f);
    const Mat4 flat = glm::rotate(glm::translate(Mat4(1), {x, y, -kOut}), glm::radians(-90.0f), kRight);
    mesh.Append(Primitives::Disc(0.5f, 4), face * flat * glm::scale(Mat4(1), {size.x, 1, size.y}), grit);
}

/// Roots that hang from the turf into the top of a yard of a wall, whose foot at its middle is `face`: thin dark
/// spikes of one to three, leaning this way and that.
void AddRoots(Mesh& mesh, const Mat4& face, float top, int roll) {
    constexpr Color kRoot = Color::Hex(0x6B4A34);
    constexpr float kOut = 0.006f;
    Mesh spike;
    const Vertex corners[] = {{.position = {-0.5f, 0, 0}, .normal = -kForward},
                              {.position = {0.5f, 0, 0}, .normal = -kForward},
                              {.position = {0, -1, 0}, .normal = -kForward}};
    for (const Vertex& corner : corners) spike.AddVertex(corner);
    spike.AddTriangle(0, 1, 2);
    for (int root = 0; root <= roll % 3; ++root) {
        const int look = Scramble(roll, root + 3);
        const float x = static_cast<float>(look % 9 - 4) * 0.1f;
        const float length = 0.12f + static_cast<float>(look / 9 % 4) * 0.05f;
        const float lean = static_cast<float>(look / 36 % 50 - 25);
        const Mat4 pose = glm::rotate(glm::translate(face, {x, top, -kOut}), glm::radians(lean), kForward);
        mesh.Append(spike, pose * glm::scale(Mat4(1), {0.035f, length, 1}), kRoot);
    }
}

/// How high the shade along a layer's foot rises at the start of a yard.
float SeamDip(int roll) {
    return 0.05f + static_cast<float>(roll % 5) * 0.035f;
}

/// A yard of that shade, from its foot up to `left` and `right` at its two ends, which meet those of the yards beside
/// it, so the line between two layers wanders rather than stepping.
Mesh SeamPiece(float left, float right) {
    Mesh piece = Primitives::Quad();
    for (Vertex& vertex : piece.vertices) {
        const bool isTop = vertex.position.y > 0;
        vertex.position.y = isTop ? (vertex.position.x < 0 ? left : right) : 0;
    }
    return piece;
}

/// A unit square of wall, lighter at its top than at its foot, as earth that the sun reaches from above.
Mesh ShadedBand(Color top, Color foot) {
    Mesh band = Primitives::Quad();
    for (Vertex& vertex : band.vertices) vertex.color = (vertex.position.y > 0 ? top : foot).Packed();
    return band;
}

/// Only the faces toward the pit: whole slabs would be drawn over one another ten times. Each layer of earth shows as
/// a band of soil tinted by the blocks that the player dug through there, lit from above, with a sunlit lip, a seam
/// of shade along its foot that rises and dips from yard to yard, and a scatter of stones set into it; roots hang
/// into the layers under the turf.
void AddStratum(Mesh& mesh, float bottom, float top, Color earth, int seed) {
    constexpr Color kSoil = Color::Hex(0xB07A4F);
    constexpr float kLip = 0.06f;
    constexpr int kRootedLayers = 1;  // Below the turf's own band.
    const Color color = Lerp(earth, kSoil, 0.35f);
    const Color lip = Lerp(color, kWhite, 0.18f);
    const Color seam = Lerp(color, kShadeColor, 0.3f);
    const Mesh band = ShadedBand(Lerp(color, kWhite, 0.12f), Lerp(color, kShadeColor, 0.22f));
    const float height = top - bottom;
    const Wall walls[] = {{0, {0, 0, kNorth}, static_cast<float>(kSide)},
                          {-90, {-kEdge, 0, kNorth - kFar / 2}, kFar},
                          {90, {kEdge, 0, kNorth - kFar / 2}, kFar}};
    for (int side = 0; side < 3; ++side) {
        const Wall& wall = walls[side];
        mesh.Append(band, wall.Face(0, (bottom + top) / 2) * glm::scale(Mat4(1), {wall.length, height, 1}));
        mesh.Append(Primitives::Quad({wall.length, kLip}), wall.Face(0, top - kLip / 2, 0.004f), lip);
        for (int yard = 0; yard < static_cast<int>(wall.length); ++yard) {
            const int roll = Scramble(yard + side * 41, seed);
            const float along = yard + 0.5f - wall.length / 2;
            if (wall.Face(along, 0)[3].z < kSouth) continue;  // Behind the bank, out of sight.
            const float next = SeamDip(Scramble(yard + 1 + side * 41, seed));
            mesh.Append(SeamPiece(SeamDip(roll), next), wall.Face(along, bottom, 0.004f), seam);
            const float dip = std::max(SeamDip(roll), next);
            AddStreak(mesh, wall.Face(along, 0), bottom + dip, top, Lerp(color, kWhite, 0.3f), roll);
            AddPebbles(mesh, wall.Face(along, 0), bottom + dip, top, color, roll);
            if (seed < kRootedLayers) AddRoots(mesh, wall.Face(along, 0), top - kLip, roll);
        }
    }
}

/// The floor of the ruin that lies under the last layer: worn flagstones of three close tones, set in sand, of one,
/// two and four squares, each a little askew and some cracked, so that it reads as old stone rather than a board.
void AddFlagstones(Mesh& mesh) {
    constexpr Color kSand = Color::Hex(0xB89A74);
    constexpr float kGap = 0.09f;  // Of sand between two stones.
    constexpr const char* kLooks[] = {"props/flagstone_0", "props/flagstone_1", "props/flagstone_2"};
    mesh.Append(Primitives::Plane(Vec2(static_cast<float>(kSide))), At({0, kFloor, kSouth + kSide / 2.0f}), kSand);
    bool laid[kSide][kSide] = {};
    for (int z = 0; z < kSide; ++z) {
        for (int x = 0; x < kSide; ++x) {
            if (laid[x][z]) continue;
            const int roll = Scramble(x, z);
            const bool free = x + 1 < kSide && z + 1 < kSide && !laid[x + 1][z] && !laid[x + 1][z + 1];
            const IVec2 size = roll % 5 == 0 && free                               ? IVec2(2, 2)
                               : roll % 3 == 0 && x + 1 < kSide && !laid[x + 1][z] ? IVec2(2, 1)
                               : roll % 4 == 1 && z + 1 < kSide                    ? IVec2(1, 2)
                                                                                   : IVec2(1, 1);
            for (int i = 0; i < size.x; ++i) {
                for (int j = 0; j < size.y; ++j) laid[x + i][z + j] = true;
            }
            const Vec2 nudge = (Vec2(roll % 7, roll / 7 % 7) - 3.0f) * 0.008f;
            const Vec3 middle{x + size.x / 2.0f - kEdge + nudge.x, kFloor, z + size.y / 2.0f + kSouth + nudge.y};
            const float turn = static_cast<float>(roll % 9 - 4);
            const Vec3 scale{size.x - kGap, 0.8f + roll % 5 * 0.12f, size.y - kGap};
            mesh.Append(*Models::GetMesh(kLooks[roll % std::size(kLooks)]), glm::scale(At(middle, turn), scale),
                        dig::FlagstoneColor(roll / 3 % dig::kFlagstoneTones));
        }
    }
}

void AddBounds(Object& scene) {
    constexpr float kTop = 2;
    AddSolid(scene, {-kFar, kFloor, kNorth}, {kFar, 0, kFar});
    AddSolid(scene, {-kFar, kFloor - 1, -kFar}, {kFar, kFloor, kFar});
    AddSolid(scene, {-kEdge, 0, kNorth}, {kEdge, kTop, kNorth + 0.2f});
    AddSolid(scene, {-kEdge, 0, kCampEnd}, {kEdge, kTop, kCampEnd + 1});
    AddSolid(scene, {-kEdge, kFloor, kSouth - 1}, {kEdge, kTop, kSouth});
    AddSolid(scene, {-kEdge - 1, kFloor, kSouth}, {-kEdge, kTop, kCampEnd});
    AddSolid(scene, {kEdge, kFloor, kSouth}, {kEdge + 1, kTop, kCampEnd});
}

void BuildGround(Object& scene) {
    Mesh mesh;
    AddBanks(mesh, -0.2f, 0, 0, kSandColor);
    AddStratum(mesh, -0.5f, -0.2f, Color::Hex(0xD9A866), -1);
    for (int layer = 0; layer < kLayers; ++layer)
        AddStratum(mesh, -1.5f - layer, -0.5f - layer, dig::EarthColor(layer), layer);
    AddFlagstones(mesh);
    mesh.Append(Primitives::Plane({1.3f, kFar}), At({kLadderX, 0.01f, kNorth + kFar / 2}), Color::Hex(0xE8C27E));
    for (int post = 0; post <= kSide; ++post) {
        const Vec3 foot{post - kEdge, 0, kNorth + 0.1f};
        AddProp(mesh, "fence_post", foot);
        if (post < kSide && foot.x + 0.5f != kLadderX) AddProp(mesh, "fence_rail", foot + kRight * 0.5f);
    }
    for (const Prop& prop : kProps) {
        const Vec3 foot{prop.x, 0, prop.z};
        const Vec3 size = AddStandingProp(mesh, prop, foot, 1, kSandShadow);
        const Vec3 half = Flat(size) * 0.4f;
        if (std::abs(prop.x) < kEdge && prop.z < kCampEnd) AddSolid(scene, foot - half, foot + half + kUp);
    }
    for (int layer = -1; layer < kLayers; ++layer)
        AddProp(mesh, "pit_ladder", {kLadderX, -1.5f - layer, kNorth - 0.05f}, 180);
    scene.AddChild("Ground").Add<MeshRenderer>(Share(std::move(mesh)));
    AddBounds(scene);
}

/// Along the bank's lip, where it falls into the pit: a timber kerb on stakes.
void AddKerb(Mesh& mesh, float top) {
    constexpr Color kTimber = Color::Hex(0xB9804F);
    constexpr float kOut = 0.25f;  // From the lip.
    AddSlab(mesh, {-kEdge, top, kSouth - kOut - 0.16f}, {kEdge, top + 0.16f, kSouth - kOut}, kTimber);
    AddSlab(mesh, {-kEdge, top + 0.16f, kSouth - kOut - 0.14f}, {kEdge, top + 0.2f, kSouth - kOut - 0.02f},
            kTimber.Scaled(1.15f));
    for (int stake = 0; stake <= kSide; stake += 2) {
        const float x = static_cast<float>(stake) - kEdge;
        AddSlab(mesh, {x - 0.07f, top, kSouth - kOut - 0.02f}, {x + 0.07f, top + 0.3f, kSouth - kOut + 0.06f},
                kTimber.Scaled(0.85f));
    }
}

/// Small patches of paler and darker sand about the bank, as trodden and windblown ground, and stones strewn on it.
void AddSandPatches(Mesh& mesh, float top, Color sand) {
    constexpr int kPatches = 20;
    for (int patch = 0; patch < kPatches; ++patch) {
        const int roll = Scramble(patch, 5);
        const Vec3 middle{static_cast<float>(roll % 29) / 4 - 3.5f, top + 0.004f,
                          kSouth - 0.75f - static_cast<float>(roll / 29 % 11) * 0.28f};
        const float across = 0.22f + static_cast<float>(roll % 4) * 0.08f;
        const Vec3 size{across, 1, across * (0.55f + static_cast<float>(roll % 3) * 0.1f)};
        const Color color = patch % 3 == 0   ? Lerp(sand, kBankShadow, 0.6f)
                            : patch % 3 == 1 ? Lerp(sand, kWhite, 0.12f)
                                             : Lerp(sand, kBankShadow, 0.3f);
        mesh.Append(Primitives::Disc(0.5f, 8), glm::scale(At(middle, static_cast<float>(roll % 90)), size), color);
    }
}

/// Heaps of earth that the diggers threw up out of the pit, in the tones of its layers, by the kerb: low mounds with
/// clods rolled down to their feet.
void AddSpoilHeaps(Mesh& mesh, float top) {
    constexpr Vec3 kHeaps[] = {{-0.9f, 0, -0.85f}, {-0.45f, 0, -1.1f}, {1.2f, 0, -0.9f}};
    constexpr int kClods = 3;
    for (std::size_t heap = 0; heap < std::size(kHeaps); ++heap) {
        const Vec3 at = kHeaps[heap] + Vec3(0, top, kSouth);
        const float across = 0.7f - 0.1f * static_cast<float>(heap);
        const Color earth = Lerp(dig::EarthColor(static_cast<int>(heap)), kBankShadow, 0.25f);
        const float turn = 30.0f * static_cast<float>(heap);
        mesh.Append(Primitives::Disc(0.5f, 12), glm::scale(At(at + Vec3(0.05f, 0.006f, -0.04f)), Vec3(across * 1.15f)),
                    kBankShadow);
        mesh.Append(Primitives::Sphere(0.5f, 12), glm::scale(At(at, turn), {across, 0.34f, across * 0.75f}), earth);
        mesh.Append(Primitives::Sphere(0.5f, 10),
                    glm::scale(At(at + Vec3(-0.04f, 0.07f, 0.03f), turn + 20), {across * 0.6f, 0.3f, across * 0.45f}),
                    Lerp(earth, kWhite, 0.16f));
        for (int clod = 0; clod < kClods; ++clod) {
            const float around = glm::radians(turn + 50.0f + 110.0f * static_cast<float>(clod));
            const Vec3 foot = at + Vec3(std::cos(around), 0, std::sin(around) * 0.75f) * (across * 0.5f);
            const float size = 0.07f + 0.025f * static_cast<float>(clod);
            mesh.Append(Primitives::Sphere(0.5f, 5),
                        glm::scale(At(foot, turn + 40.0f * static_cast<float>(clod)), Vec3(size * 1.3f, size, size)),
                        Lerp(earth, kShadeColor, 0.12f * static_cast<float>(clod % 2)));
        }
    }
}

Object& BuildTerrace(Object& scene) {
    constexpr float kTop = -0.6f;
    constexpr Color kBankSand = Color::Hex(0xE2B98A);
    Mesh mesh;
    AddSlab(mesh, {-kEdge, kTop - 2, kSouth - kFar}, {kEdge, kTop, kSouth}, kBankSand);
    AddSandPatches(mesh, kTop, kBankSand);
    AddSpoilHeaps(mesh, kTop);
    AddKerb(mesh, kTop);
    // A taller window shows more of the bank behind the kerb: the diggers' crates, scrub and stones lie about there.
    for (const Prop& prop : kBankProps)
        AddStandingProp(mesh, prop, {prop.x, kTop, kSouth + prop.z}, kBankPropScale, kBankShadow);
    return scene.AddChild("Terrace").Add<MeshRenderer>(Share(std::move(mesh))).Owner();
}

TriggerPoint& AddZone(Object& parent, std::string name, Vec3 center, Vec3 size) {
    Object& zone = parent.AddChild(std::move(name), center);
    zone.Add<BoxCollider>(size).SetTrigger();
    return zone.Add<TriggerPoint>();
}

void AddSign(Object& parent, Vec3 position, const char* text) {
    Object& sign = parent.AddChild("Sign", position);
    ui::Text& words = BuildWorldLabel(sign);
    words.SetText(text);
    HudFade::AddTo(sign, words.Owner().Get<ui::Rect>(), true);
}

void BuildLadder(DiggingGameplayManager& pit) {
    Object& scene = pit.Owner();
    AddSolid(scene, {kLadderX - 0.3f, kFloor - 1, kNorth - 0.04f}, {kLadderX + 0.3f, -0.1f, kNorth}).Owner().layer =
        world_layer::kLadder;
    for (int rung = 0; rung <= kLayers; ++rung)
        pit.totalLadder.emplace_back(scene.AddChild("Rung", {kLadderX, kTopRung - rung, kNorth - 0.26f}));
    // High enough to miss the head of someone who stands on the top layer.
    AddZone(scene, "DownStair", {kLadderX, 0.75f, kNorth + 0.2f}, {1, 0.3f, 0.4f}).onEnter.Connect([] {
        GameplayManager::Instance()->player->diggingControllerForPlayer->ClimbDown();
    });
}

void BuildWaysOut(DiggingGameplayManager& pit) {
    Object& scene = pit.Owner();
    Object& exit = scene.AddChild("WayOut", {kLadderX, 0, kCampEnd - 0.7f});
    Models::Spawn("props/quarry_arch", exit);
    AddSign(exit, {0, 1.05f, 0}, "Exit");
    TriggerPoint& zone = AddZone(exit, "ReturnToMainWorld", kUp * 0.5f, {2, 1, 2});
    zone.onEnter.Connect([] { DiggingScreenNewVerson::Current().inExitZone = true; });
    zone.onExit.Connect([] { DiggingScreenNewVerson::Current().inExitZone = false; });

    Object& gate = Object::CreateInactive("Gate", &scene);
    gate.SetLocalPosition({0, kFloor, kNorth - kEdge});
    Models::Spawn("props/shrine", gate).Owner().SetLocalEuler({0, 180, 0});
    AddSign(gate, {0, 2.5f, 0}, "Next pit");
    AddZone(gate, "GateWin", kUp * 0.5f, {2.4f, 1, 2}).onEnter.Connect([] {
        DiggingScreenNewVerson::Current().nextMapButton->SetActive(true);
    });
    pit.nextDungeon = gate;
}

}  // namespace

void BuildDiggingScene(Object& root) {
    auto& pit = root.AddChild<DiggingGameplayManager>("DiggingGameplayManager");
    Object& scene = pit.Owner();
    scene.AddChild<Light>("Sun").Owner().SetLocalEuler({58, 25, 0});
    pit.rootPos = scene.AddChild("Start", {kLadderX, 0, 0.8f});
    pit.comingUpPos = scene.AddChild("ComingUp", {kLadderX, 0, 0.3f});
    pit.giftParent = scene.AddChild("Gifts");
    pit.parent = scene.AddChild("Blocks", kPitCorner);

    // A little over the blocks, or the two would flicker.
    Mesh shade;
    shade.Append(Primitives::Plane(Vec2(kSide)), At({kEdge, 0.015f, kEdge}));
    pit.planeHolder =
        pit.parent->AddChild("DarkPlane")
            .Add<MeshRenderer>(Share(std::move(shade)), Material::Transparent(kShadeColor.WithAlpha(0.4f)));

    pit.parent->Add<MeshRenderer>();
    auto& view = pit.parent->Add<dig::PitView>();
    view.pit = pit;
    view.terrace = BuildTerrace(scene);

    BuildGround(scene);
    BuildLadder(pit);
    BuildWaysOut(pit);
    EnergyBar::Build(scene);
}

}  // namespace wt
