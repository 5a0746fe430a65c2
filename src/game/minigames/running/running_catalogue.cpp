/*
 * Builds the pieces of the running track in three landscapes and lays out a level from them. A
 * piece is a template with a ready mesh or model, to which colliders and trigger components are
 * added when an object is made from it. Catalogues are built when first asked for, and the level's
 * data picks pieces from them by key. During a run the triggers report obstacles, jumps and the
 * finish to the runner that touches them.
 */
#include "game/minigames/running/running_catalogue.h"

#include "engine/anim/models.h"
#include "engine/physics/collider.h"
#include "engine/render/drawables/blob_shadow.h"
#include "engine/render/geometry/primitives.h"
#include "game/ui/audio/audio_manager.h"
#include "game/world/maps/catalogue/compressed_layout.h"
#include "game/world/movement/capabilities.h"

namespace wt {
namespace {

using RunningConstants::kRoadWidth;
using RunningConstants::MODULE_LENGTH;

constexpr float kLandWidth = 60;

struct Landscape {
    Color land, road, edge;
    const char* trees[2];
    const char* bush;
    const char* rock;
    const char* clutter;
    const char* house;
};

// By `RunningMapType`.
constexpr Landscape kLandscapes[] = {
    {Color::Hex(0x8FD05C),
     Color::Hex(0xF0D59A),
     Color::Hex(0xD9B574),
     {"oak", "blossom_tree"},
     "flower_bush",
     "rock",
     "hay_bale",
     "windmill"},
    {Color::Hex(0xF7E2A8),
     Color::Hex(0xEAC48C),
     Color::Hex(0xD2A468),
     {"palm", "palm_short"},
     "dune_bush",
     "cactus",
     "barrel",
     "tent"},
    {Color::Hex(0xEAF4FF),
     Color::Hex(0xBFCEFA),
     Color::Hex(0x9FB2E8),
     {"pine_snow", "pine"},
     "snow_bush",
     "ice_crystal",
     "snowman",
     "igloo"},
};

void AddProp(Mesh& mesh, const char* prop, Vec3 position, float yaw = 180, float scale = 1) {
    mesh.Append(*Models::GetMesh(std::string("props/") + prop), Compose(position, Euler(0, yaw, 0), Vec3(scale)));
}

void AddPatch(Mesh& mesh, Vec3 middle, Vec2 size, Color color) {
    mesh.Append(Primitives::Plane(size), Compose(middle, kNoRotation), color);
}

/// Road, fences and the land beside them; `side` says which hand has the house, 0 neither.
Mesh Stretch(const Landscape& look, int side) {
    Mesh mesh;
    const float middle = MODULE_LENGTH / 2;
    // Land, edge and road lie 0.01 apart in height, as flat patches at the same height would
    // flicker through each other. The edge patch is 0.3 wider than the road, which leaves a strip
    // of 0.15 on either side.
    AddPatch(mesh, {0, -0.02f, middle}, {kLandWidth, MODULE_LENGTH}, look.land);
    AddPatch(mesh, {0, -0.01f, middle}, {kRoadWidth + 0.3f, MODULE_LENGTH}, look.edge);
    for (int i = 0; i < 4; ++i) {
        const float length = MODULE_LENGTH / 4;
        // Bands alternate in shade, the even ones darker. Four to a module is an even count, so
        // the pattern runs on unbroken into the next module.
        AddPatch(mesh, {0, 0, (i + 0.5f) * length}, {kRoadWidth, length}, look.road.Scaled(i % 2 ? 1 : 0.965f));
    }
    for (const float hand : {-1.0f, 1.0f}) {
        const float fence = hand * (kRoadWidth / 2 + 0.15f);
        mesh.Append(*Models::GetMesh("props/fence_rail"),
                    Compose({fence, 0, middle}, Euler(0, 90, 0), {MODULE_LENGTH, 1, 1}));
        // Posts stand at 0, 1/4, 1/2 and 3/4 of the module. The far end is left bare because the
        // next module's first post stands there.
        for (int i = 0; i < 4; ++i) AddProp(mesh, "fence_post", {fence, 0, i * MODULE_LENGTH / 4});
        AddProp(mesh, look.bush, {hand * 3.5f, 0, middle + hand * 2}, 40);
        AddProp(mesh, look.trees[hand > 0], {hand * 4.3f, 0, middle - hand * 1.8f}, 70 * hand, 1.25f);
        // The index is the reverse of the one above, so both hands get both kinds of tree: the
        // left has trees[0] near the road and trees[1] farther out. A side of 0 equals neither
        // hand and so brings no house.
        AddProp(mesh, hand == side ? look.house : look.trees[hand < 0], {hand * 6.4f, 0, middle + hand}, 180, 1.3f);
    }
    return mesh;
}

Template<> Module(const std::string& name, Mesh mesh, std::function<void(Object&)> extra = {}) {
    return {name, [shape = Share(std::move(mesh)), extra = std::move(extra)](Object& root) {
                const float middle = MODULE_LENGTH / 2;
                root.Add<RunningModule>();
                root.Add<MeshRenderer>(shape, Material::Toon());
                // The floor is 1 thick and centred at -0.5, which puts its top level with the
                // road.
                root.Add<BoxCollider>(Vec3(2 * kRoadWidth, 1, MODULE_LENGTH), Vec3(0, -0.5f, middle));
                for (const float hand : {-1.0f, 1.0f}) {
                    // A wall is 1 thick and its centre lies half of that beyond the road's edge,
                    // so its inner face is flush with the edge. It reaches from -1 to 11 in
                    // height, so a jump below that stays on the road.
                    root.Add<BoxCollider>(Vec3(1, 12, MODULE_LENGTH), Vec3(hand * (kRoadWidth + 1) / 2, 5, middle));
                }
                if (extra) extra(root);
            }};
}

/// It overlaps the first module, so it holds only the start line and the stretch behind it.
Template<> StartModule(const Landscape& look) {
    Mesh mesh;
    mesh.Append(Stretch(look, 0), Compose(-kForward * MODULE_LENGTH, kNoRotation));
    AddPatch(mesh, {0, 0.01f, 0.6f}, {kRoadWidth, 0.2f}, kWhite);
    return Module("Start", std::move(mesh), [](Object& root) {
        // Module's own floor starts at 0, while the stretch behind the line runs from
        // -MODULE_LENGTH to 0 and needs this second one.
        root.Add<BoxCollider>(Vec3(2 * kRoadWidth, 1, MODULE_LENGTH), Vec3(0, -0.5f, -MODULE_LENGTH / 2));
    });
}

Template<> FinishModule(const Landscape& look) {
    Mesh mesh = Stretch(look, 0);
    mesh.Append(*Models::GetMesh("props/road_arch"), Compose(kForward, Euler(0, 180, 0)));
    return Module("Finish", std::move(mesh), [](Object& root) {
        Object& line = root.AddChild("FinishLine", kForward);
        // Wider than the road and 11 high above it, so a runner in mid-jump still crosses it.
        line.Add<BoxCollider>(Vec3(kRoadWidth + 1, 12, 0.5f), kUp * 5.0f).SetTrigger();
        line.Add<RunningFinishTrigger>();
    });
}

/// Its trigger is a little smaller than it looks, so that a near miss is a miss.
Template<> Obstacle(const char* prop, float scale, Vec3 trigger) {
    return {"Obstacle", [=](Object& root) {
                Models::Spawn(std::string("props/") + prop, root)
                    .Owner()
                    .SetLocalPose(kZero, Euler(0, 180, 0), Vec3(scale));
                root.Add<BlobShadow>(0.45f);
                // Raised by half its height so that it stands on the ground: a trigger 0.7 tall is
                // centred at 0.35.
                root.Add<BoxCollider>(trigger, kUp * (trigger.y / 2)).SetTrigger();
                root.Add<RunningObstacle>();
            }};
}

void BuildBooster(Object& root) {
    Models::Spawn("props/spring_pad", root);
    root.Add<BoxCollider>(Vec3(1.1f, 0.3f, 0.7f)).SetTrigger();
    root.Add<RunningJumpBooster>();
}

RunningModuleSO Catalogue(const Landscape& look) {
    const Vec3 post(0.45f, 0.7f, 0.4f);
    // Level data refers to pieces by these keys, so renaming one breaks the levels that use it.
    // The two houses share an object name and differ by key.
    return {{{"woods", Module("Woods", Stretch(look, 0))},
             {"house_left", Module("House", Stretch(look, -1))},
             {"house_right", Module("House", Stretch(look, 1))}},
            {{"rock", Obstacle(look.rock, 1, post)},
             {"clutter", Obstacle(look.clutter, 1.2f, post)},
             {"log", Obstacle("log", 0.9f, {1, 0.3f, 0.3f})},
             {"booster", {"Booster", BuildBooster}}},
            StartModule(look),
            FinishModule(look)};
}

}  // namespace

void RunningObstacle::OnTriggerEnter(Collider& other) {
    // The runner's trigger colliders are passed over, so a hit takes its solid body.
    if (auto* runner = other.Owner().TryGet<IRunning>(); runner && !other.IsTrigger()) runner->OnCollideWitObstacle();
}

void RunningJumpBooster::OnTriggerEnter(Collider& other) {
    if (other.IsTrigger()) return;
    // An object that is both a runner and a follower counts as a runner. The sound belongs to this
    // branch, so followers jump without repeating it.
    if (auto* runner = other.Owner().TryGet<IRunning>()) {
        runner->OnCollideWithJumpBooster(jumpHeight);
        AudioManager::Instance()->PlaySoundSFX("boost");
    } else if (auto* follower = other.Owner().TryGet<IFollow>()) {
        follower->DoJumpBooster(jumpHeight);
    }
}

void RunningFinishTrigger::OnTriggerEnter(Collider& other) {
    if (auto* runner = other.Owner().TryGet<IRunning>(); runner && !other.IsTrigger())
        runner->OnCollideWithFinishLine();
}

const RunningModuleSO& RunningModuleSO::Of(RunningMapType type) {
    static const PerRun<std::map<RunningMapType, RunningModuleSO>> catalogues;
    // std::map keeps references valid as entries are added, which LayOutTrack needs: it holds one
    // catalogue while asking for others. A type outside the table makes `at` throw before an entry
    // is made.
    if (!catalogues->contains(type))
        (*catalogues)[type] = Catalogue(std::to_array(kLandscapes).at(static_cast<int>(type)));
    return (*catalogues)[type];
}

RunningLevelData ReadRunningLevel(const std::string& textAsset) {
    return ReadCompressedLayout<RunningLevelData>(textAsset);
}

float LayOutTrack(const RunningLevelData& level, Object& moduleHolder, Object& objectHolder) {
    const RunningModuleSO& ends = RunningModuleSO::Of(level.runningMapType);
    ends.startRunningModule.Instantiate(moduleHolder);
    float z = 0;
    const auto append = [&](const Template<>& module) {
        // The exchange gives the old z and moves it on by a module. With three modules in the
        // level they stand at 0, 1 and 2 lengths, the finish at 3, and the function returns 4
        // lengths; the start piece adds none.
        module.Instantiate(moduleHolder).SetLocalPosition(kForward * std::exchange(z, z + MODULE_LENGTH));
    };
    // A module names its own landscape, so one level can mix them, while the start and finish
    // follow the level's.
    for (const RunningModuleData& module : level.runningModuleDatas) {
        append(RunningModuleSO::Of(module.runningMapType).dictionaryRunningModule.at(module.key));
    }
    append(ends.finishRunningModule);
    for (const RunningObjectData& object : level.runningObjectDatas) {
        const Template<>& source = RunningModuleSO::Of(object.runningMapType).dictionaryRunningObject.at(object.key);
        source.Instantiate(objectHolder).Add<RunningObject>().Init(object);
    }
    return z;
}

}  // namespace wt
