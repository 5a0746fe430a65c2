/*
 * Tests the way pictures get from a painter or SVG to the screen: bitmaps and textures, sprites
 * painted on demand into an atlas, and draw lists that gather quads into batches. Painting happens
 * when a sprite is resolved at a size, within a share of time that NextFrame renews, so the order
 * of NextFrame, drawing and PaintAheadNow decides what gets painted. The tests count calls to the
 * painter to see it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/diagnostics/log.h"
#include "engine/core/run/runtime.h"
#include "engine/render/draw_list.h"
#include "engine/render/pictures/shapes.h"
#include "engine/render/pictures/sprite_atlas.h"

namespace wt {
namespace {

// Quads are placed by their top left corner and are square, so tests can reason about overlap from
// the position and side alone.
Quad Square(float x, float y, float side = 10) {
    return Quad::FromCorners({x, y}, {x + side, y + side});
}

/// Takes far longer than the share of a frame that painting gets, as a portrait from the studio does.
Sprite SlowSprite(int& paintings) {
    // The counter is held by reference and must outlive the sprite, which may paint at any later
    // drawing.
    return Sprite::FromPainter("slow", {10, 10}, [&paintings](IVec2 size) {
        ++paintings;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return Bitmap(size.x, size.y, kWhite);
    });
}

/// What a frame that draws little has to spare.
constexpr double kIdleFrameMs = 15;

/// The long side of what a sprite is drawn from at that size now.
float DrawnFrom(const Sprite& sprite, float side) {
    // Resolving may itself paint, so a call can raise a painting count and use up the frame's
    // time.
    return Sprite::FromRegion(sprite.Resolve(Vec2(side))).NativeSize().x;
}

TEST(Bitmap, ShrinkingDoesNotDarkenEdgesNextToClearPixels) {
    Bitmap bitmap(2, 2);
    bitmap.Set(0, 0, {1, 1, 0});
    const Color mixed = bitmap.Resized({1, 1}).At(0, 0);
    // Colours are weighted by alpha: one opaque yellow pixel among three clear ones stays full
    // yellow at alpha 1/4. A plain average would darken it.
    EXPECT_EQ(mixed.WithAlpha(1), (Color{1, 1, 0}));
    EXPECT_NEAR(mixed.a, 0.25f, 0.01f);
}

TEST(Texture, TellsWhichRowsChangedAndRefusesWhatDoesNotFit) {
    Texture texture(Texture::Format::Color, {8, 8});
    texture.Update({0, 0}, Bitmap(2, 2));
    // Taken after the first update, so the rows of that one are left out of the answer.
    const std::uint32_t uploaded = texture.Revision();
    texture.Update({4, 3}, Bitmap(2, 2));
    // First row and one past the last: two rows from 3 on.
    EXPECT_EQ(texture.RowsChangedSince(uploaded), IVec2(3, 5));
    // Two pixels from column 7 would end at 9, past the width of 8.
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
    // Neither stroke-width nor the width of the inner rect may be mistaken for the root's width,
    // so the size comes from the viewBox.
    EXPECT_EQ(Sprite::FromSvg(R"(<svg stroke-width="3" viewBox="0,0,40,20"><rect width="5"/></svg>)").NativeSize(),
              Vec2(40, 20));
    // Here the root has its own width and height, and they win over the viewBox. Line breaks,
    // single quotes and px units are accepted.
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
        Runtime::Get<SpriteAtlas>().NextFrame();
        ASSERT_GE(DrawnFrom(sprite, side), side - 0.01f);
    }
    // Some 200 sizes are drawn, so a painting must serve a range of them, not one size each.
    EXPECT_LE(paintings, 6);
}

TEST(Sprite, ASoftPictureIsPaintedNoLargerThanItDeclares) {
    Runtime runtime;
    const Sprite soft = Sprite::FromSvg(R"(<svg data-soft="true" width="32" height="32"><circle r="16"/></svg>)");
    const Sprite sharp = Sprite::FromSvg(R"(<svg width="32" height="32"><circle r="16"/></svg>)");
    // Softness loses nothing by stretching, so 32 pixels serve for 300.
    EXPECT_EQ(DrawnFrom(soft, 300), 32);
    EXPECT_GE(DrawnFrom(sharp, 300), 300);
    EXPECT_GE(DrawnFrom(soft, 20), 20);
}

TEST(Sprite, SlowPicturesThatComeIntoViewTogetherArePaintedOneAFrameAndDrawnFromAnotherSizeMeanwhile) {
    Runtime runtime;
    int paintings = 0;
    const std::vector<Sprite> screenful{SlowSprite(paintings), SlowSprite(paintings), SlowSprite(paintings)};
    for (int frame = 0; frame < 3; ++frame) {
        Runtime::Get<SpriteAtlas>().NextFrame();
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(testing::Message() << "frame " << frame << ", picture " << i);
            // Its turn not come, it is clear rather than a stretched texel of some colour.
            EXPECT_EQ(DrawnFrom(screenful[i], 100), i <= frame ? 128 : 1);
        }
        // Pictures painted earlier cost nothing now, which leaves the frame's time for the next in
        // line.
        EXPECT_EQ(paintings, frame + 1);
    }

    // Larger on screen, a painted one stands in for itself until the next frame has time.
    EXPECT_EQ(DrawnFrom(screenful[0], 400), DrawnFrom(screenful[0], 100));
    // The new frame has time again, so the larger size is painted, the fourth painting in all.
    Runtime::Get<SpriteAtlas>().NextFrame();
    EXPECT_GE(DrawnFrom(screenful[0], 400), 400);
    EXPECT_EQ(paintings, 4);
}

TEST(Sprite, PicturesCutOffByAMaskArePaintedAheadNearestFirstWithWhatTheFrameHasLeft) {
    Runtime runtime;
    SpriteAtlas& atlas = Runtime::Get<SpriteAtlas>();
    int near = 0, far = 0;
    const Sprite nearSprite = SlowSprite(near), farSprite = SlowSprite(far);
    DrawList list;
    list.PushClip({{0, 0}, {100, 100}});
    // Both squares lie below the clip, which ends at y = 100. The farther is added first, so being
    // nearest, not being first, must decide.
    list.AddSprite(Square(0, 400, 50), farSprite);
    list.AddSprite(Square(0, 120, 50), nearSprite);
    EXPECT_EQ(near + far, 0) << "cut off, it is not drawn";
    atlas.PaintAheadNow(0);
    EXPECT_EQ(near + far, 0) << "the frame has no time to spare";

    // Requests last one frame, so both have to be made again.
    atlas.NextFrame();
    list.AddSprite(Square(0, 400, 50), farSprite);
    list.AddSprite(Square(0, 120, 50), nearSprite);
    atlas.PaintAheadNow(kIdleFrameMs);
    EXPECT_EQ(near, 1);
    EXPECT_EQ(far, 0) << "the frame's slice is spent";

    atlas.NextFrame();
    DrawList scrolled;
    // No clip this time, and the same size as was painted ahead, so the picture is ready.
    scrolled.AddSprite(Square(0, 0, 50), nearSprite);
    EXPECT_EQ(near, 1) << "in view, it costs nothing";
    atlas.PaintAheadNow(kIdleFrameMs);
    EXPECT_EQ(far, 0) << "what was asked for ahead lasts one frame";
}

TEST(DrawList, GathersThingsOnlyWhereTheOrderCannotShow) {
    Runtime runtime;
    DrawList list;
    for (float row = 0; row < 10; ++row) {
        list.AddBox(Square(0, row * 20), {10, 10}, {.radius = 2});
        list.AddSprite(Square(0, row * 20), row < 5 ? Shapes::Star() : Shapes::Heart());
    }
    // Rows are 20 apart and squares 10 wide, so nothing overlaps and the ten boxes can share one
    // batch and the ten sprites another.
    EXPECT_EQ(list.Batches().size(), 2u);

    // Spans 5 to 15 and so overlaps the star at 0 to 10; joining the earlier boxes would put it
    // underneath.
    list.AddBox(Square(5, 5), {10, 10}, {});
    EXPECT_EQ(list.Batches().size(), 3u) << "it covers a sprite, so it must come after it";

    list.PushClip({{100, 100}, {200, 200}});
    // Wholly outside the clip, so it adds no batch.
    list.AddFill(Square(0, 0), kWhite);
    EXPECT_EQ(list.Batches().size(), 3u);
}

}  // namespace
}  // namespace wt
