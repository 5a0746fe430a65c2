/*
 * Makes the small meshes that dress a one-unit tile: grass, flowers, pebbles, streaks and deck
 * parts. GroundDetails pairs each tile key with a function that builds its mesh from the theme's
 * colours, and no mesh is built until that function is called. Scattered pieces get their places
 * from Strewn, and dots and strokes end up in AddFan, which relies on the order of their corners.
 * Nothing here is random, so a theme gives the same meshes each time.
 */
#include "game/world/maps/catalogue/ground/ground_details.h"

#include <array>

#include "game/world/maps/catalogue/ground/flat_shapes.h"

namespace wt {
namespace {

constexpr float kGoldenAngle = 137.5f;
constexpr Color kPollen = Color::Hex(0xFFC83D);

Vec3 Towards(float yaw) {
    return Euler(0, yaw, 0) * kForward;
}

/// Evenly strewn spots within a radius, like the seeds of a sunflower.
Vec3 Strewn(int index, int count, float radius) {
    // The half step keeps the first spot off the centre and the last inside the rim; the square
    // root gives each spot an equal share of the area. With a count of 3 and a radius of 0.26, the
    // distances are about 0.11, 0.18 and 0.24.
    return Towards(index * kGoldenAngle) * (radius * std::sqrt((index + 0.5f) / count));
}

/// Blades that lean apart. They are lit like the ground, and seen from both sides.
void AddTuft(Mesh& mesh, Vec3 at, float height, int blades, Color root, Color tip) {
    for (int blade = 0; blade < blades; ++blade) {
        // Three blades stand 120 degrees apart. The spot's own x then turns the whole tuft, so
        // that tufts side by side do not look like copies.
        const float yaw = 360.0f * blade / blades + at.x * 500;
        const Vec3 across = Towards(yaw + 90) * (height * 0.2f);
        const Vec3 top = at + Towards(yaw) * (height * 0.5f) + kUp * (height * (blade % 2 ? 0.8f : 1));
        // The feet reach 0.02 below the spot, so that no gap shows between blade and ground.
        const std::uint32_t first = mesh.AddVertex({.position = at - across - kUp * 0.02f, .color = root.Packed()});
        mesh.AddVertex({.position = top, .color = tip.Packed()});
        mesh.AddVertex({.position = at + across - kUp * 0.02f, .color = root.Packed()});
        mesh.AddTriangle(first, first + 1, first + 2);
        // The same corners in reverse order make the back face.
        mesh.AddTriangle(first, first + 2, first + 1);
    }
}

void AddDot(Mesh& mesh, Vec3 at, float radius, int corners, Color color) {
    std::vector<Vec3> rim;
    rim.reserve(corners);
    // The last corner stops one step short of 360 degrees, so the first is not repeated.
    for (int corner = 0; corner < corners; ++corner) rim.push_back(at + Towards(360.0f * corner / corners) * radius);
    AddFan(mesh, rim, color);
}

Mesh Grass(int tufts, float radius, float height, Color root, Color tip) {
    Mesh mesh;
    // Heights cycle through 1, 0.88 and 0.76 of the given height.
    for (int i = 0; i < tufts; ++i)
        AddTuft(mesh, Strewn(i, tufts, radius), height * (1 - 0.12f * (i % 3)), 3, root, tip);
    return mesh;
}

Mesh Flowers(Color petals, Color leaves) {
    constexpr int kCount = 3;
    Mesh mesh;
    for (int i = 0; i < kCount; ++i) {
        const Vec3 foot = Strewn(i, kCount, 0.26f);
        const Vec3 head = foot + kUp * (0.06f + 0.02f * i);
        AddDot(mesh, foot + kUp * 0.005f, 0.11f, 3, leaves);
        AddDot(mesh, head, 0.07f - 0.008f * i, 6, petals);
        // Petals with little blue, such as yellow ones, get a white heart, because the yellow
        // pollen would hardly show on them. The small lift keeps the heart from flickering in the
        // plane of the petals.
        AddDot(mesh, head + kUp * 0.006f, 0.027f, 4, petals.b < 0.4f ? kWhite : kPollen);
    }
    return mesh;
}

Mesh Pebbles(Color color) {
    constexpr int kCount = 3;
    Mesh mesh;
    for (int i = 0; i < kCount; ++i)
        AddDot(mesh, Strewn(i, kCount, 0.22f) + kUp * 0.002f, 0.06f - 0.014f * i, 6, color);
    return mesh;
}

/// A thin line along the ground through `points`, one quad a stretch.
void AddStroke(Mesh& mesh, std::initializer_list<Vec3> points, float width, Color color) {
    for (auto from = points.begin(), to = from + 1; to != points.end(); ++from, ++to) {
        // Neighbouring points must differ, since a stretch of no length has no direction. For a
        // stretch along +x, `side` points to +z, which gives the corners the order that AddFan
        // needs. Stretches are not mitred, so sharp bends would show a notch.
        const Vec3 along = glm::normalize(*to - *from);
        const Vec3 side = Vec3(-along.z, 0, along.x) * (width / 2);
        const std::array corners = {*from + side, *to + side, *to - side, *from - side};
        AddFan(mesh, corners, color);
    }
}

/// Skate marks across ice, ripples in wet sand: two swept lines a shade lighter than the patch, and a short third.
Mesh Streaks(Color patch) {
    const Color light = Lerp(patch, kWhite, 0.42f);
    // Tile surfaces lie at height 0; the lift keeps the lines from flickering against them.
    constexpr float kLift = 0.004f;
    Mesh mesh;
    AddStroke(mesh, {{-0.42f, kLift, -0.2f}, {-0.1f, kLift, -0.02f}, {0.2f, kLift, 0.02f}, {0.44f, kLift, -0.08f}},
              0.045f, light);
    AddStroke(mesh, {{-0.3f, kLift, 0.14f}, {0, kLift, 0.3f}, {0.32f, kLift, 0.32f}}, 0.04f, light);
    AddStroke(mesh, {{0.06f, kLift, -0.3f}, {0.3f, kLift, -0.36f}}, 0.025f, Lerp(patch, kWhite, 0.25f));
    return mesh;
}

/// One short swept line, near the rim of a patch.
Mesh Streak(Color patch) {
    Mesh mesh;
    AddStroke(mesh, {{-0.24f, 0.004f, -0.08f}, {0, 0.004f, 0.04f}, {0.22f, 0.004f, 0.02f}}, 0.04f,
              Lerp(patch, kWhite, 0.42f));
    return mesh;
}

Mesh Deck(Color wood) {
    constexpr float kShades[] = {1, 1.07f, 0.96f, 1.04f};
    constexpr float kPitch = 1.0f / std::size(kShades);
    Mesh mesh;
    AddBlock(mesh, {0, -0.05f, 0}, {1, 0.1f, 1}, wood.Scaled(0.72f));
    // Centre of the first plank. With a pitch of 0.25 the centres are -0.375, -0.125, 0.125 and
    // 0.375. Each plank is 0.22 wide, so the darker block, whose top is at 0, shows through as
    // gaps of 0.03, also where two deck tiles meet.
    float z = (kPitch - 1) / 2;
    for (float shade : kShades) {
        AddSlab(mesh, {0, z}, {1, kPitch - 0.03f}, 0.004f, wood.Scaled(shade));
        z += kPitch;
    }
    return mesh;
}

/// On the tile's north side.
Mesh DeckPosts(Color wood, float height, bool withRail) {
    Mesh mesh;
    // Posts run from 0.2 below the ground up to `height`: for 0.42, the centre is 0.11 and the
    // length 0.62. They stand on the tile's corners, so posts of tiles side by side coincide and
    // their rails join.
    for (float x : {-0.5f, 0.5f})
        AddBlock(mesh, {x, height / 2 - 0.1f, 0.5f}, {0.12f, height + 0.2f, 0.12f}, wood.Scaled(0.82f));
    if (withRail) AddBlock(mesh, {0, height - 0.1f, 0.5f}, {1, 0.08f, 0.08f}, wood.Scaled(1.12f));
    return mesh;
}

}  // namespace

std::map<std::string, std::function<Mesh()>> GroundDetails(const ThemeData& theme) {
    const Color deepGreen = theme.wild.Scaled(0.86f);
    // Each function captures its own copy of the theme, so it may be called after the caller's
    // theme is gone.
    std::map<std::string, std::function<Mesh()>> details = {
        {"tuft", [=] { return Grass(2, 0.16f, 0.15f, deepGreen, theme.wild); }},
        {"tall_grass",
         [=] { return Grass(5, 0.42f, 0.32f, deepGreen, Lerp(theme.wild, theme.ground, 0.6f).Scaled(1.1f)); }},
        {"pebbles", [=] { return Pebbles(Lerp(theme.path, theme.bank, 0.4f)); }},
        {"streaks", [=] { return Streaks(theme.patch); }},
        {"streak", [=] { return Streak(theme.patch); }},
        {"deck", [=] { return Deck(theme.deck); }},
        {"deck_rail", [=] { return DeckPosts(theme.deck, 0.42f, true); }},
        {"deck_post", [=] { return DeckPosts(theme.deck, 0.16f, false); }},
    };
    // Keys follow the order of the blooms: flowers0, flowers1 and so on. Reordering a theme's
    // blooms changes what a layout's key shows.
    for (std::size_t i = 0; i < theme.blooms.size(); ++i) {
        details[fmt::format("flowers{}", i)] = [=] { return Flowers(theme.blooms[i], deepGreen); };
    }
    return details;
}

}  // namespace wt
