#include "game/ui/preview/painted_props.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/models.h"
#include "engine/core/run/runtime.h"

// The props that the game paints as it draws them, so that the gallery can show them as the player sees them.
namespace wt {
namespace {

/// How far the strongest channel of a colour stands above its weakest: 0 for white, grey or black.
float Chroma(Color color) {
    const auto [low, high] = std::minmax({color.r, color.g, color.b});
    return high - low;
}

float Chroma(std::uint32_t packed) {
    const auto channel = [&](int shift) { return static_cast<float>(packed >> shift & 255) / 255; };
    return Chroma(Color{channel(0), channel(8), channel(16)});
}

/// A prop of no colour of its own: each of its paints is a white or a pale grey, at most as warm as dry earth.
bool IsColourless(const Mesh& mesh) {
    return std::ranges::all_of(mesh.vertices, [](const auto& vertex) { return Chroma(vertex.color) < 0.15f; });
}

TEST(PaintedProps, EachPropOfNoColourOfItsOwnHasAPaintInPlay) {
    const Runtime run;
    const auto models = Models::List();
    for (const std::string& name : models) {
        if (!name.starts_with("props/")) continue;
        EXPECT_EQ(IsColourless(*Models::GetMesh(name)), PaintedProps().contains(name)) << name;
    }
    for (const auto& [name, paint] : PaintedProps()) {
        EXPECT_NE(std::ranges::find(models, name), models.end()) << name;
        EXPECT_GT(Chroma(paint), 0.1f) << name << " is painted white or grey";
    }
}

}  // namespace
}  // namespace wt
