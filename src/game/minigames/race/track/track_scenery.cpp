/*
 * Builds the look of a race module as geometry in the module's own space, with colours and props
 * picked by theme. The drawing methods append boxes, planes, spheres and prop meshes to one shared
 * mesh, and Show then hands that mesh to a single renderer, so it has to come after them. River is
 * the exception: it makes its own child object at once, because water uses another material. No
 * colliders are added here, so the distances passed in must agree with those of the module's
 * floors.
 */
#include "game/minigames/race/track/track_scenery.h"

#include "engine/anim/models.h"
#include "engine/render/geometry/primitives.h"
#include "game/ui/theme.h"

namespace wt::race {

struct ThemeLook {
    std::uint32_t land, road, rock, water, sky, haze;
    const char* trees[2];
    const char* bush;
    const char* boulder;
    const char* landmark;
};

namespace {

constexpr float kLandWidth = 110;
constexpr float kStripe = 2;
constexpr float kTreeSpacing = 6;

// clang-format off
constexpr ThemeLook kLooks[] = {
    {0x8FD05C, 0xF0C987, 0xC99A6B, 0x49B8F0, 0x3D9BF2, 0xCDEFFF, {"oak", "blossom_tree"}, "flower_bush", "rock", "windmill"},
    {0xF7E2A8, 0xE8A56E, 0xE0935E, 0x2FD0D0, 0x2FA8F0, 0xD8F6F6, {"palm", "palm_short"}, "dune_bush", "sand_rock", "lighthouse"},
    {0xEAF4FF, 0xA9BDF5, 0x8FA8DC, 0x4C9EE8, 0x6C86E8, 0xE2E4FF, {"pine_snow", "pine"}, "ice_crystal", "snow_rock", "festive_tree"}};
// clang-format on

const ThemeLook& LookOf(MapRaceType theme) {
    // The rows of kLooks stand in the order of the enum's values, so a new theme needs its row at
    // the matching place.
    return kLooks[static_cast<int>(theme)];
}

}  // namespace

Atmosphere AtmosphereOf(MapRaceType theme) {
    const Color haze = Color::Hex(LookOf(theme).haze);
    // The haze runs from 0.45 * 72 = 32.4 to 68.4, short of kViewDistance, so that far land takes
    // on the colour of the horizon before the view ends.
    return {{Color::Hex(LookOf(theme).sky), haze, haze}, {true, haze, kViewDistance * 0.45f, kViewDistance * 0.95f}};
}

Scenery::Scenery(Object& module, MapRaceType theme) : module_(module), look_(LookOf(theme)) {}

void Scenery::Prop(const char* name, Vec3 position, float yaw, float scale) {
    mesh_.Append(*Models::GetMesh(std::string("props/") + name), Compose(position, Euler(0, yaw, 0), Vec3(scale)));
}

void Scenery::Block(Vec3 middle, Vec3 size, Color color) {
    mesh_.Append(Primitives::Box(size), Compose(middle, kNoRotation), color);
}

void Scenery::Patch(Vec3 middle, Vec2 size, Color color) {
    mesh_.Append(Primitives::Plane(size), Compose(middle, kNoRotation), color);
}

// Lays stripes of 2 units in alternating shades. The last one is drawn whole, so a length that is
// no multiple of 2 runs past `to`: 0 to 5 would cover 0 to 6.
void Scenery::Land(float from, float to, float y) {
    const float verge = (kLandWidth - kRoadWidth) / 2;
    for (int i = 0; from + i * kStripe < to; ++i) {
        const float z = from + (i + 0.5f) * kStripe;
        Patch({0, y, z}, {kRoadWidth, kStripe}, Color::Hex(look_.road).Scaled(i % 2 ? 1 : 0.96f));
        for (const float hand : {-1.0f, 1.0f}) {
            Patch({hand * (kRoadWidth + verge) / 2, y, z}, {verge, kStripe},
                  Color::Hex(look_.land).Scaled(i % 2 ? 1 : 0.98f));
            // At 1.25 on either hand, the marks part the 7.5 units of road into three lanes of
            // 2.5. They lie 0.02 above the road, since faces at the same height would flicker.
            Patch({hand * kRoadWidth / 6, y + 0.02f, z}, {0.12f, kStripe * 0.55f}, kWhite);
            Block({hand * (kRoadWidth / 2 + 0.2f), y, z}, {0.4f, 0.3f, kStripe}, i % 2 ? kWhite : theme::kDanger);
        }
    }
    // Plants shift by up to 1 along z, so starting 2 in and stopping 1 short keeps their middles
    // between `from` and `to`.
    for (float z = from + 2; z < to - 1; z += kTreeSpacing) {
        for (const float hand : {-1.0f, 1.0f}) {
            const auto plant = [&](const char* prop, float nearest, float farthest, float scale) {
                const float x = hand * random_.Range(nearest, farthest);
                const float along = z + random_.Range(-1.0f, 1.0f);
                Prop(prop, {x, y, along}, along * 70, scale);
            };
            plant(random_.Value() < 0.7f ? look_.bush : look_.boulder, 5.1f, 6, 1.4f);
            plant(look_.trees[random_.Range(0, 2)], 7.5f, 9, 2.1f);
            if (hand < 0) plant(look_.trees[0], 12, 19, 2.8f);
        }
    }
}

void Scenery::Meadow(float from, float to) {
    Patch({0, 0, (from + to) / 2}, {kLandWidth, to - from}, Color::Hex(look_.land));
}

void Scenery::Cliff(float z, float bottom, float top, bool climbable) {
    constexpr float kLayer = 1.5f;
    // Stacks layers downwards from the top: a rise of 9 takes six, while one of 2.5 takes two,
    // which reach about 0.5 below `bottom`.
    for (int i = 0; top - i * kLayer > bottom; ++i) {
        const float y = top - (i + 0.5f) * kLayer - 0.05f;
        const Color rock = Color::Hex(look_.rock).Scaled(i % 2 ? 0.92f : 1.04f);
        Block({0, y, z + 0.5f}, {kLandWidth, kLayer, 1}, rock);
        // The lumps start at 5.55 or 6.55 and are 2.8 wide, so they stay clear of the road, whose
        // edge is at 3.75.
        for (float x = kRoadWidth / 2 + 1.8f + i % 2; x < 20; x += 4.2f) {
            for (const float hand : {-1.0f, 1.0f}) {
                const float bulge = random_.Range(0.3f, 1.2f);
                Block({hand * x, y, z}, {2.8f, kLayer * 0.9f, bulge}, rock.Scaled(0.9f + bulge * 0.15f));
            }
        }
    }
    Block({0, top - 0.22f, z + 0.4f}, {kLandWidth, 0.4f, 1}, Color::Hex(look_.land));
    if (!climbable) return;
    constexpr Color kHolds[] = {theme::kDanger, theme::kGold, theme::kInfo, theme::kGo, theme::kPink};
    // The count of holds runs on from lane to lane. A wall of 9 has nine holds in a lane, so the
    // next lane starts on the other side and with another colour.
    for (int i = 0; const float x : MonsterRaceConstants::kLaneX) {
        Block({x, (bottom + top) / 2 - 0.05f, z}, {1.9f, top - bottom, 0.3f}, theme::kCream);
        for (float y = bottom + 0.8f; y < top - 0.4f; y += 0.9f, ++i) {
            mesh_.Append(Primitives::Sphere(0.22f, 6), Compose({x + (i % 2 ? 0.5f : -0.5f), y, z - 0.15f}, kNoRotation),
                         kHolds[i % std::size(kHolds)]);
        }
    }
}

void Scenery::Slope(float from, float to, float bottom) {
    constexpr int kBands = 4;
    const Vec3 rise(0, -bottom, to - from);
    for (int i = 0; i < kBands; ++i) {
        mesh_.Append(Primitives::Plane({kLandWidth, glm::length(rise) / kBands}),
                     Compose(Vec3(0, bottom, from) + rise * ((i + 0.5f) / kBands), LookRotation(rise)),
                     theme::Shade(Color::Hex(look_.rock)).Scaled(0.76f + 0.08f * i));
    }
}

void Scenery::River(float from, float to, float y, float brightness) {
    constexpr float kFoam = 1.2f;
    Mesh water;
    // Of these four rows of vertices the outer two glow fully and the inner two not at all, so the
    // foam fades out over 1.2 units from each bank. The stretch must be longer than 2.4, or the
    // inner rows would cross.
    for (const float z : {from, from + kFoam, to - kFoam, to}) {
        const std::uint8_t shore = z == from || z == to ? 255 : 0;
        water.AddVertex({.position = {-kLandWidth / 2, y, z}, .glow = shore});
        const std::uint32_t last = water.AddVertex({.position = {kLandWidth / 2, y, z}, .glow = shore});
        if (z != from) water.AddQuad(last - 3, last - 1, last, last - 2);
    }
    module_.AddChild("River").Add<MeshRenderer>(Share(std::move(water)),
                                                Material::Water(Color::Hex(look_.water).Scaled(brightness)));
}

void Scenery::HazardLine(float z) {
    constexpr int kStripes = 10;
    constexpr float kWidth = kRoadWidth / kStripes;
    for (int i = 0; i < kStripes; ++i) {
        Patch({(i + 0.5f) * kWidth - kRoadWidth / 2, 0.04f, z}, {kWidth, 1}, i % 2 ? theme::kInk : theme::kGold);
    }
}

void Scenery::Buoys(float from, float to) {
    for (int i = 0; from + 1.5f + i * kStripe < to; ++i) {
        for (const float x : {-kRoadWidth / 2, -kRoadWidth / 6, kRoadWidth / 6, kRoadWidth / 2}) {
            mesh_.Append(Primitives::Sphere(0.17f, 6), Compose({x, 0, from + 1 + i * kStripe}, kNoRotation),
                         i % 2 ? kWhite : theme::kDanger);
        }
    }
}

void Scenery::Clouds(float from, float to, float y) {
    constexpr int kClouds = 5;
    for (int i = 0; i < kClouds; ++i) {
        // Odd clouds keep to 4.5 on the right, even ones go further left at -4, -6 and -8.
        // Dividing by kClouds - 1 puts the last exactly at `to`.
        const Vec3 middle(i % 2 ? 4.5f : -4.0f - i, y + random_.Range(-1.0f, 1.0f),
                          Lerp(from, to, i / (kClouds - 1.0f)));
        for (const float side : {-1.0f, 0.0f, 1.0f}) {
            mesh_.Append(Primitives::Sphere(side == 0 ? 1.2f : 0.85f, 10),
                         Compose(middle + kRight * side * 1.2f, kNoRotation, {1, 0.7f, 1}), kWhite);
        }
    }
}

void Scenery::Stadium(float z, float facingDegrees) {
    // Which way along z is behind the stands: -1 for a facing of exactly 0, as at the start, and 1
    // for other angles, as at the finish.
    const float back = facingDegrees == 0 ? -1 : 1;
    for (const float hand : {-1.0f, 1.0f}) {
        Prop("stands", {hand * 3.1f, 0, z}, facingDegrees, 2);
        Prop("banner", {hand * 4.4f, 0, z - back * 3}, facingDegrees, 2);
        Prop(look_.trees[hand > 0], {hand * 5.5f, 0, z + back * 6}, 0, 2.8f);
    }
    Prop(look_.landmark, {back, 0, z + back * 8}, facingDegrees, 2.6f);
}

void Scenery::Show() {
    // Moves the mesh away, so this is called once, when all else is drawn.
    module_.AddChild("Scenery").Add<MeshRenderer>(Share(std::move(mesh_)), Material::Toon());
}

}  // namespace wt::race
