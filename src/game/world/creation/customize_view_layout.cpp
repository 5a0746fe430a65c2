/*
 * Builds the creation stage from code: a camera, a glade merged into one mesh, props, drifting
 * petals, and the plinths for avatars and starters. Build makes the root inactive and hands the
 * view references to the parts that it later moves or toggles. The heights depend on each other:
 * plinth tops are at 0, the terrace that carries them is at -kPlinthHeight, and the meadow is at
 * kGroundLevel.
 */
#include "engine/anim/models.h"
#include "engine/render/drawables/blob_shadow.h"
#include "engine/render/geometry/primitives.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/pictures/shapes.h"
#include "engine/render/view/camera.h"
#include "game/ui/theme.h"
#include "game/world/creation/customize_view.h"

namespace wt {
namespace {

// The stage stands 100 units aside while its camera sees no further than 40, so things around the
// parent's origin stay out of the picture.
const Vec3 kBesidePreviewStage{100, 0, 0};
const Vec3 kEye{0, 0.52f, 2.45f};
const Vec3 kAim{0, 0.02f, 0};

// Used both for the plinths' depth and for the terrace's top, so that the plinths rest on the
// terrace without a gap.
constexpr float kPlinthHeight = 0.035f;
constexpr float kGroundLevel = -0.1f;
// With a plinth radius of 0.16 the ring reaches out to 0.46, which still fits on the terrace's
// upper step of 0.49.
constexpr float kStarterCircleRadius = 0.3f;
constexpr float kSceneryScale = 0.5f;  // As the avatars'.

constexpr Color kGrass = Color::Hex(0x8BD45A);
constexpr Color kHill = Color::Hex(0x6CC45C);
constexpr Color kPath = Color::Hex(0xF0D9A0);
constexpr Color kStone = Color::Hex(0xE3C592);

// Holds no height, because AddGlade sets every prop on kGroundLevel.
struct Planting {
    const char* model;
    float x, z;
};

// All of them have a negative z, behind the performers as the camera sees it. The windmill at z =
// -12 is about 14.5 units from the eye, well into the fog that starts at 5.
constexpr Planting kScenery[] = {
    {"props/blossom_tree", 1.2f, -2.6f}, {"props/oak", -1.3f, -3.0f},         {"props/cottage_red", -1.3f, -10.5f},
    {"props/windmill", 1.3f, -12.0f},    {"props/poplar", 2.1f, -8.6f},       {"props/poplar", -2.6f, -9.4f},
    {"props/flower_bush", 0.95f, -1.7f}, {"props/flower_bush", -1.0f, -2.0f}, {"props/bush", 1.15f, -4.6f},
};

// The cylinder is moved to the middle of its span: from -0.1 to -0.07 it is 0.03 high and centred
// at -0.085.
void AddDrum(Mesh& mesh, float radius, float bottom, float top, Color color) {
    mesh.Append(Primitives::Cylinder(radius, top - bottom, 40), Compose(kUp * ((top + bottom) / 2), kNoRotation),
                color);
}

void AddFlowers(Mesh& mesh) {
    constexpr int kFlowers = 90;
    // Successive flowers are this many degrees apart, which scatters them without visible spokes.
    // Their distance grows from 0.62, just outside the terrace's 0.56, to 2.4 for the last one.
    constexpr float kGoldenAngle = 137.5f;
    constexpr Color kPetals[] = {kWhite, theme::kPink, theme::kGold};
    const Mesh bloom = Primitives::Sphere(0.017f, 6);
    for (int i = 0; i < kFlowers; ++i) {
        const Vec3 place = Euler(0, i * kGoldenAngle, 0) * kForward * (0.62f + i * 0.02f);
        const bool onPath = std::abs(place.x) < 0.25f;
        // Skips the path, which reaches 0.21 to each side, with a small margin, and the half in
        // front of the stage. So kFlowers counts the tries, not the flowers that grow.
        if (onPath || place.z > 0) continue;
        mesh.Append(bloom, Compose(place + kUp * (kGroundLevel + 0.015f), kNoRotation), kPetals[i % 3]);
    }
}

/// A round terrace on a meadow, with a path that leads off to the hills.
Mesh GladeMesh() {
    Mesh mesh;
    mesh.Append(Primitives::Disc(16), Compose(kUp * kGroundLevel, kNoRotation), kGrass);
    // Lies 0.01 above the grass, as two surfaces at the same height would flicker. Centred at z =
    // -6 and 12 long, it runs from the middle of the terrace to z = -12.
    mesh.Append(Primitives::Plane({0.42f, 12}), Compose({0, kGroundLevel + 0.01f, -6}, kNoRotation), kPath);
    // Here y is a hill's height, not its position: the spheres are centred on the ground and
    // stretched, so a y of 0.9 puts the summit at 0.8.
    for (const Vec3& hill : {Vec3(-3.4f, 0.9f, -15), Vec3(0.4f, 0.55f, -17), Vec3(3.8f, 1.1f, -14)})
        mesh.Append(Primitives::Sphere(1), Compose({hill.x, kGroundLevel, hill.z}, kNoRotation, {3.4f, hill.y, 2}),
                    kHill);
    // Two steps, the upper one narrower, so that a rim of 0.07 shows around it.
    AddDrum(mesh, 0.56f, kGroundLevel, -0.07f, kStone);
    AddDrum(mesh, 0.49f, kGroundLevel, -kPlinthHeight, theme::kCream);
    AddFlowers(mesh);
    return mesh;
}

void AddGlade(Object& stage) {
    Object& glade = stage.AddChild("Glade");
    glade.Add<MeshRenderer>(Share(GladeMesh()), Material{.rim = 0});
    for (const Planting& planting : kScenery) {
        Object& prop = glade.AddChild(planting.model, {planting.x, kGroundLevel, planting.z});
        prop.SetLocalScale(kSceneryScale);
        prop.Add<MeshRenderer>(Models::GetMesh(planting.model));
        prop.Add<BlobShadow>(Models::GetBounds(planting.model).max.x);
    }
    // The petals' fall fits their lifetime: 0.17 a second for 7 seconds is 1.19, which takes them
    // from a height of 1.1 to about -0.09, just above the meadow. Prewarming means that the air is
    // already full of them when the stage appears.
    glade.AddChild("Petals", {0.3f, 1.1f, -0.6f})
        .Add<ParticleSystem>(ParticleSettings{.sprite = Shapes::Leaf(),
                                              .rate = 4,
                                              .loop = true,
                                              .prewarm = true,
                                              .shape = EmitterShape::Box,
                                              .boxSize = {1.8f, 0.1f, 1.6f},
                                              .lifetime = 7,
                                              .speed = 0,
                                              .size = {0.025f, 0.04f},
                                              .rotation = {0, 360},
                                              .spin = {-90, 90},
                                              .drift = {-0.08f, -0.17f, 0},
                                              .flutter = 0.04f,
                                              .colors = {theme::Pale(theme::kPink, 0.5f), kWhite}});
}

/// Its top is at its origin.
CustomizeView::Shadow AddPlinth(Object& parent, Vec3 position, Color color) {
    Mesh mesh;
    // The coloured rim ends slightly below the pale top, so the two faces don't coincide.
    AddDrum(mesh, 0.16f, -kPlinthHeight, -0.004f, color);
    AddDrum(mesh, 0.135f, -kPlinthHeight, 0, theme::Pale(color, 0.45f));
    Object& plinth = parent.AddChild("Plinth", position);
    plinth.Add<MeshRenderer>(Share(std::move(mesh)));

    // A child of the plinth, so it moves and scales along with it, while the view can switch it on
    // its own to mark the choice.
    Object& glow = plinth.AddChild("Glow");
    glow.Add<ParticleSystem>(ParticleSettings{.sprite = Shapes::Sparkle(),
                                              .burst = 6,
                                              .rate = 7,
                                              .duration = 1000,
                                              .loop = true,
                                              .shape = EmitterShape::Ring,
                                              .radius = 0.16f,
                                              .lifetime = {0.9f, 1.4f},
                                              .speed = 0.02f,
                                              .size = {0.03f, 0.06f},
                                              .drift = kUp * 0.24f,
                                              .colors = {kWhite, theme::kGold},
                                              .sizeOverLife = {0, 1, 0.8f, 0}});
    return {plinth, glow};
}

Object& AddCamera(Object& stage) {
    auto& camera = stage.AddChild<Camera>("Camera", kEye);
    camera.Owner().SetLocalRotation(LookRotation(kAim - kEye));
    camera.fieldOfView = 38;
    camera.farClip = 40;
    camera.depth = 1;
    camera.lighting = Lighting{.direction = {-0.4f, -0.62f, -0.67f}};
    // The fog is complete at 34, before the far clip at 40, so the distance fades out instead of
    // being cut off.
    camera.atmosphere = Atmosphere{.fog = {.enabled = true, .start = 5, .end = 34}};
    return camera.Owner();
}

}  // namespace

CustomizeView& CustomizeView::Build(Object& parent) {
    using namespace creation;
    // Stays inactive while it is being put together; CustomizeView::Show switches it on.
    Object& stage = Object::CreateInactive("CustomizeView", &parent);
    stage.SetLocalPosition(kBesidePreviewStage);
    auto& view = stage.Add<CustomizeView>();
    view.cameraView = AddCamera(stage);
    AddGlade(stage);

    view.turntable = stage.AddChild("Turntable");
    // Both start in the centre, since LateUpdate lays each plate under its avatar anyway.
    view.plates = {AddPlinth(*view.turntable, kZero, theme::kInfo), AddPlinth(*view.turntable, kZero, theme::kPink)};

    view.monsterRoot = stage.AddChild("Starters");
    for (int i = 0; i < kStarterCount; ++i) {
        // For three starters the angles are 120, 0 and -120 degrees, so the middle one is at the
        // front while the root is unturned. SelectStarter reads these local positions to work out
        // its turn.
        const Vec3 place = Euler(0, 360.0f * (1 - i) / kStarterCount, 0) * kForward * kStarterCircleRadius;
        view.spots[i] = AddPlinth(*view.monsterRoot, place, theme::kElements[kStarters[i].element]);
    }
    return view;
}

}  // namespace wt
