#include <gtest/gtest.h>

#include "engine/core/diagnostics/log.h"
#include "engine/core/run/runtime.h"
#include "engine/render/draw_list.h"
#include "engine/render/pictures/shapes.h"

namespace wt {
namespace {

Quad Square(float x, float y, float side = 10) {
    return Quad::FromCorners({x, y}, {x + side, y + side});
}

TEST(Bitmap, ShrinkingDoesNotDarkenEdgesNextToClearPixels) {
    Bitmap bitmap(2, 2);
    bitmap.Set(0, 0, {1, 1, 0});
    const Color mixed = bitmap.Resized({1, 1}).At(0, 0);
    EXPECT_EQ(mixed.WithAlpha(1), (Color{1, 1, 0}));
    EXPECT_NEAR(mixed.a, 0.25f, 0.01f);
}

TEST(Texture, TellsWhichRowsChangedAndRefusesWhatDoesNotFit) {
    Texture texture(Texture::Format::Color, {8, 8});
    texture.Update({0, 0}, Bitmap(2, 2));
    const std::uint32_t uploaded = texture.Revision();
    texture.Update({4, 3}, Bitmap(2, 2));
    EXPECT_EQ(texture.RowsChangedSince(uploaded), IVec2(3, 5));
    EXPECT_THROW(texture.Update({7, 0}, Bitmap(2, 2)), std::invalid_argument);
}

TEST(Sprite, AMissingOrBrokenPictureIsAnErrorEveryTime) {
    Log::Capture log;
    for (int attempt = 0; attempt < 2; ++attempt) EXPECT_FALSE(Sprite("no_such_icon"));
    EXPECT_FALSE(Sprite::FromSvg("not a drawing"));
    EXPECT_FALSE(Sprite(""));
    EXPECT_EQ(log.TakeErrors().size(), 3u);
}

TEST(Sprite, NativeSizeComesFromTheRootElement) {
    EXPECT_EQ(Sprite::FromSvg(R"(<svg stroke-width="3" viewBox="0,0,40,20"><rect width="5"/></svg>)").NativeSize(),
              Vec2(40, 20));
    EXPECT_EQ(Sprite::FromSvg("<svg\nwidth='8px' height='6px' viewBox='0 0 4 3'/>").NativeSize(), Vec2(8, 6));
}

TEST(Sprite, IsPaintedLazilyAndNeverSmallerThanDrawn) {
    Runtime runtime;
    int paintings = 0;
    const Sprite sprite = Sprite::FromPainter("test", {10, 10}, [&](IVec2 size) {
        ++paintings;
        return Bitmap(size.x, size.y, kWhite);
    });
    EXPECT_EQ(paintings, 0);
    for (float side = 1; side < 600; side += 3) {
        ASSERT_GE(Sprite::FromRegion(sprite.Resolve(Vec2(side))).NativeSize().x, side - 0.01f);
    }
    EXPECT_LE(paintings, 6);
}

TEST(DrawList, GathersThingsOnlyWhereTheOrderCannotShow) {
    Runtime runtime;
    DrawList list;
    for (float row = 0; row < 10; ++row) {
        list.AddBox(Square(0, row * 20), {10, 10}, {.radius = 2});
        list.AddSprite(Square(0, row * 20), row < 5 ? Shapes::Star() : Shapes::Heart());
    }
    EXPECT_EQ(list.Batches().size(), 2u);

    list.AddBox(Square(5, 5), {10, 10}, {});
    EXPECT_EQ(list.Batches().size(), 3u) << "it covers a sprite, so it must come after it";

    list.PushClip({{100, 100}, {200, 200}});
    list.AddFill(Square(0, 0), kWhite);
    EXPECT_EQ(list.Batches().size(), 3u);
}

}  // namespace
}  // namespace wt
