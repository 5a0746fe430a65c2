// The quarry: a camp on the ground, and south of it the pit with its ladder and gate.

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

Mat4 At(Vec3 position, float turn = 0) {
    return glm::rotate(glm::translate(Mat4(1), position), glm::radians(turn), kUp);
}

void AddSlab(Mesh& mesh, Vec3 low, Vec3 high, Color color) {
    mesh.Append(Primitives::Box(high - low), At((low + high) / 2.0f), color);
}

void AddProp(Mesh& mesh, const std::string& name, Vec3 position, float turn = 0) {
    mesh.Append(*Models::GetMesh("props/" + name), At(position, turn));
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

/// Only the faces toward the pit: whole slabs would be drawn over one another ten times.
void AddStratum(Mesh& mesh, float bottom, float top, Color color) {
    const float y = (bottom + top) / 2;
    mesh.Append(Primitives::Quad({kSide, top - bottom}), At({0, y, kNorth}), color);
    for (const float side : {-1.0f, 1.0f})
        mesh.Append(Primitives::Quad({kFar, top - bottom}), At({side * kEdge, y, kNorth - kFar / 2}, side * 90), color);
}

/// A whole number from a cell, the same in every run, that looks random from cell to cell.
int Scramble(int x, int z) {
    return (x * 73856093 ^ z * 19349663) & 0x7FFF;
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
    AddStratum(mesh, -0.5f, -0.2f, Color::Hex(0xD9A866));
    for (int layer = 0; layer < kLayers; ++layer) {
        const float top = -0.5f - layer;
        AddStratum(mesh, top - 0.9f, top, dig::EarthColor(layer));
        AddStratum(mesh, top - 1, top - 0.9f, Lerp(dig::EarthColor(layer), kShadeColor, 0.25f));
    }
    AddFlagstones(mesh);
    mesh.Append(Primitives::Plane({1.3f, kFar}), At({kLadderX, 0.01f, kNorth + kFar / 2}), Color::Hex(0xE8C27E));
    for (int post = 0; post <= kSide; ++post) {
        const Vec3 foot{post - kEdge, 0, kNorth + 0.1f};
        AddProp(mesh, "fence_post", foot);
        if (post < kSide && foot.x + 0.5f != kLadderX) AddProp(mesh, "fence_rail", foot + kRight * 0.5f);
    }
    for (const Prop& prop : kProps) {
        const Vec3 foot{prop.x, 0, prop.z};
        AddProp(mesh, prop.model, foot, prop.turn);
        const Vec3 size = Models::GetBounds(std::string("props/") + prop.model).Size();
        mesh.Append(Primitives::Disc(size.x * 0.5f, 12), At(foot + Vec3(0.06f, 0.015f, 0)), kSandShadow);
        const Vec3 half = Flat(size) * 0.4f;
        if (std::abs(prop.x) < kEdge && prop.z < kCampEnd) AddSolid(scene, foot - half, foot + half + kUp);
    }
    for (int layer = -1; layer < kLayers; ++layer)
        AddProp(mesh, "pit_ladder", {kLadderX, -1.5f - layer, kNorth - 0.05f}, 180);
    scene.AddChild("Ground").Add<MeshRenderer>(Share(std::move(mesh)));
    AddBounds(scene);
}

Object& BuildTerrace(Object& scene) {
    constexpr float kTop = -0.6f;
    Mesh mesh;
    AddSlab(mesh, {-kEdge, kTop - 2, kSouth - kFar}, {kEdge, kTop, kSouth}, Color::Hex(0xB79B88));
    for (int i = 0; i < kSide; ++i) {
        const float x = i + 0.5f - kEdge;
        AddProp(mesh, "sand_rock", {x, kTop, kSouth - 0.6f - i % 2 * 0.15f}, i * 67.0f);
    }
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
