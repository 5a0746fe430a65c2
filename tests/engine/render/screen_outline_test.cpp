#include "engine/render/view/screen_outline.h"

#include <gtest/gtest.h>

#include "engine/core/run/runtime.h"
#include "engine/render/drawables/mesh_renderer.h"
#include "engine/render/geometry/primitives.h"
#include "engine/render/screen.h"
#include "engine/render/view/camera.h"
#include "engine/scene/object.h"

namespace wt {
namespace {

/// Whether a band holds the point, or comes within `slack` of it.
bool Holds(const std::vector<Area>& bands, Vec2 point, float slack) {
    return std::ranges::any_of(bands, [&](const Area& band) {
        return glm::all(glm::greaterThanEqual(point, band.min - slack)) &&
               glm::all(glm::lessThanEqual(point, band.max + slack));
    });
}

// The quick bands round a figure hold every cell of its outline, follow its shape rather than its box, and are cut
// to what the screen shows.
TEST(ScreenBands, HoldTheOutlineAndFollowItsShape) {
    Runtime runtime;
    Screen::SetWindowSize({180, 320});
    Camera& camera = Object::Create("Camera").Add<Camera>();
    camera.Owner().SetPosition({0, 0, -10});
    MeshRenderer& ball = Object::Create("Ball").Add<MeshRenderer>(Share(Primitives::Sphere(1, 24)));
    const struct {
        Vec3 at;
        const char* what;
    } cases[] = {{{0, 0, 0}, "whole"}, {{3, 0, 0}, "cut by the screen's side"}, {{0, -3, 4}, "low and further off"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ball.Owner().SetPosition(c.at);
        const ScreenOutline outline = OutlineOf(camera, ball, 2);
        const std::vector<Area> bands = BandsOf(camera, ball, 4);
        ASSERT_FALSE(outline.IsEmpty());
        ASSERT_EQ(bands.size(), 4u);
        for (int y = 0; y < outline.size.y; ++y) {
            for (int x = 0; x < outline.size.x; ++x) {
                if (!outline.inked[static_cast<std::size_t>(y * outline.size.x + x)]) continue;
                // The outline's last cells may reach half a cell past what it covers.
                const Vec2 middle = outline.origin + outline.cell * (Vec2(x, y) + 0.5f);
                EXPECT_TRUE(Holds(bands, middle, outline.cell / 2)) << x << ", " << y;
            }
        }
        for (const Area& band : bands) {
            EXPECT_GE(band.min.x, 0);
            EXPECT_LE(band.max.x, static_cast<float>(camera.PixelSize().x));
        }
        // A ball is narrower at its top than across its middle.
        EXPECT_LT(bands.back().max.x - bands.back().min.x, bands[1].max.x - bands[1].min.x);
    }
    ball.Owner().SetPosition({0, 0, -12});
    EXPECT_TRUE(BandsOf(camera, ball, 4).empty()) << "behind the camera";
}

}  // namespace
}  // namespace wt
