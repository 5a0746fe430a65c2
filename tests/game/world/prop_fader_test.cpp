#include <gtest/gtest.h>

#include "engine/engine.h"
#include "game/world/camera/prop_fader.h"
#include "game/world/maps/drawers/piece_drawers.h"

namespace wt {
namespace {

constexpr float kFrame = 1.0f / 60;

float AfterFrames(float alpha, int frames, bool hides) {
    for (int i = 0; i < frames; ++i) alpha = NextFadeAlpha(alpha, hides, kFrame);
    return alpha;
}

TEST(PropFade, GoesQuicklyComesBackSlowlyAndSettlesWhenGrazed) {
    EXPECT_GT(AfterFrames(1, 6, true), kFadedAlpha) << "it fades over a fraction of a second";
    EXPECT_EQ(AfterFrames(1, 15, true), kFadedAlpha);
    EXPECT_LT(AfterFrames(kFadedAlpha, 15, false), 1);
    EXPECT_EQ(AfterFrames(kFadedAlpha, 30, false), 1);

    // Hidden every other frame, as when the player walks along an edge: it goes down and stays there.
    float alpha = 1;
    for (int i = 0; i < 120; ++i) alpha = NextFadeAlpha(alpha, i % 2 == 0, kFrame);
    EXPECT_LT(alpha, 0.5f);
}

/// A village street from the real props: a house, an apple tree and a fence, side by side along x.
class DecorFades : public testing::Test {
protected:
    DecorFades() {
        MapLayoutDataConfig layout;
        for (const auto& [key, x] : {std::pair{"cottage_red", 0.0f}, {"apple_tree", 4.0f}, {"fence_post", 6.0f}}) {
            layout.mapDecorGODatas.push_back({.key = key, .localPosition = {x, 0, 0}});
        }
        drawer.DrawMapDecor(layout);
    }

    /// Whether the piece at `x` hides a point of the body at `spot` from a camera up and behind it, as in play.
    bool Hides(float x, Vec3 spot) const {
        const Vec3 eye = spot + Vec3(0, 8.2f, -8);
        for (const Ref<MeshRenderer>& combined : drawer.Combined()) {
            for (const MeshRenderer::Fade& piece : combined->fades) {
                if (piece.bounds.min.x <= x && x <= piece.bounds.max.x) {
                    return HidesAny(*combined->mesh, piece, eye, std::vector{spot});
                }
            }
        }
        return false;
    }

    Runtime runtime;
    MapDecorDrawer& drawer = Object::Create("Decor").Add<MapDecorDrawer>();
};

TEST_F(DecorFades, OnlyTallPiecesFadeEachOnTheirOwn) {
    std::vector<float> faders;
    for (const Ref<MeshRenderer>& combined : drawer.Combined()) {
        for (const MeshRenderer::Fade& piece : combined->fades) faders.push_back(piece.bounds.Center().x);
    }
    ASSERT_EQ(faders.size(), 2u) << "the house and the tree, not the fence or the shadows";

    struct Case {
        const char* where;
        float x;
        Vec3 spot;
        bool hidden;
    };
    const Case cases[] = {
        {"behind the house", 0, {0, 0.5f, 1.6f}, true}, {"at its door", 0, {0, 0.5f, -1.5f}, false},
        {"beside it", 0, {2.2f, 0.5f, 1.6f}, false},    {"behind the tree", 4, {4, 0.85f, 0.6f}, true},
        {"in front of it", 4, {4, 0.5f, -0.8f}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(Hides(c.x, c.spot), c.hidden) << c.where;
}

}  // namespace
}  // namespace wt
