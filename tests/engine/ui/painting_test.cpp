/*
 * Renders canvases in a small window and compares single pixels of a screenshot with the expected
 * colours. The camera clears to blue and the parts under test are mostly red, so blue means that
 * nothing was painted at that point. Test points are given in canvas units from the screen's
 * middle and converted to pixels on the way.
 */
#include "canvas_fixture.h"
#include "engine/render/renderer.h"
#include "engine/render/view/camera.h"
#include "engine/ui/system/surface.h"

namespace wt::ui {
namespace {

constexpr Color kRed{1, 0, 0}, kBlue{0, 0, 1};

class Painting : public CanvasTest {
protected:
    static constexpr int kUnitsPerPixel = 5;

    Painting() {
        Screen::SetWindowSize(IVec2(1080, 1920) / kUnitsPerPixel);
        auto& camera = Object::Create("Camera").Add<Camera>();
        camera.backdrop = Backdrop::Color;
        camera.clearColor = kBlue;
    }

    /// The colour that many units from the middle of the screen.
    Color At(Vec2 offset) const {
        // The window is five times smaller than the canvas. The braces accept the int because it
        // is a constant that a float holds exactly.
        const IVec2 pixel = Screen::ToWindow((kMiddle + offset) / float{kUnitsPerPixel});
        return Renderer::Screenshot().At(pixel.x, pixel.y);
    }
};

TEST_F(Painting, MasksCutAndFlippedCardsStillShow) {
    auto& box = Add<Box>(Add<Mask>(canvas, Vec2(200)), Vec2(600));
    box.color = kRed;
    // Past 90 degrees the box shows its back. Turned by 150 it still spans about 520 units, more
    // than the mask's 200, so the mask alone decides where it ends.
    box.Owner().SetLocalEuler({0, 150, 0});
    EXPECT_EQ(At({80, 80}), kRed);
    EXPECT_EQ(At({120, 80}), kBlue);
}

TEST_F(Painting, ARadialFillRunsClockwiseFromTheTop) {
    auto& image = Add<Image>(canvas, Vec2(400));
    image.sprite = Sprite::FromBitmap(Bitmap(8, 8, kRed));
    image.fill = Fill::Clockwise;
    // 0.3 of a turn is 108 degrees. Clockwise from the top, the first point is at 45 and painted,
    // the second at 135 and the third at 315, so both stay blue.
    image.fillAmount = 0.3f;
    EXPECT_EQ(At({100, 100}), kRed);
    EXPECT_EQ(At({100, -100}), kBlue);
    EXPECT_EQ(At({-100, 100}), kBlue);
}

TEST_F(Painting, WhatIsSwitchedOffTakesTheOffLooksTonesInItsFillsAndItsPictures) {
    // A colour's lightness runs from ink times paper to paper.
    const GreyTones tones{.ink = Color(0.2f, 0.4f, 0.6f), .paper = Color(1, 0.5f, 0.8f)};
    const auto toned = [&](float lightness) {
        // Red has a lightness of 0.3. Its first channel is 1 * (0.2 + 0.8 * 0.3) = 0.44.
        const Vec3 rgb = tones.paper.Rgb() * glm::mix(tones.ink.Rgb(), Vec3(1), lightness);
        return Color(rgb.r, rgb.g, rgb.b);
    };
    const auto near = [](Color a, Color b) { return glm::distance(a.Rgb(), b.Rgb()) < 0.02f; };
    // The look is shared by all parts, so the old one is kept and put back below; that also shows
    // that a change reaches parts already built.
    const GreyTones plain = std::exchange(OffLook(), tones);
    auto& fill = Add<Box>(canvas, Vec2(300), {-300, 0});
    fill.color = kRed;
    fill.Owner().Add<Button>().interactable = false;
    auto& picture = Add<Image>(canvas, Vec2(300), {300, 0});
    Bitmap half(8, 8, kWhite);  // Its right half is clear, and must stay so.
    for (int x = 4; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) half.Set(x, y, kClear);
    }
    picture.sprite = Sprite::FromBitmap(half);
    picture.greyscale = true;
    auto& usable = Add<Box>(canvas, Vec2(300), {0, 500});
    usable.color = kRed;
    usable.Owner().Add<Button>();

    EXPECT_PRED2(near, At({-300, 0}), toned(0.3f));
    EXPECT_PRED2(near, At({220, 0}), toned(1));
    EXPECT_EQ(At({380, 0}), kBlue);
    EXPECT_EQ(At({0, 500}), kRed);
    OffLook() = plain;
    EXPECT_PRED2(near, At({-300, 0}), Color(0.3f, 0.3f, 0.3f));
}

TEST(OffLook, StartsPlainWithEachRun) {
    {
        const Runtime run;
        OffLook() = {.ink = Color(0.2f, 0.4f, 0.6f), .paper = Color(1, 0.5f, 0.8f)};
    }
    const Runtime next;
    EXPECT_EQ(OffLook().ink, kBlack);
    EXPECT_EQ(OffLook().paper, kWhite);
}

TEST_F(Painting, ADimLayerLeavesItsHoleClear) {
    auto& dim = Add<DimLayer>(canvas, Vec2(2000));
    dim.color = kRed;
    dim.hole = AddRect(canvas, Vec2(200), {300, 0});
    EXPECT_EQ(At({300, 0}), kBlue);
    // Inside the hole's square but only 10 units from its corner: the corners are rounded, so the
    // layer covers this point.
    EXPECT_EQ(At({390, 90}), kRed);
    EXPECT_EQ(At({-530, -950}), kRed);
}

TEST_F(Painting, APictureJustBelowAScrollViewIsPaintedAheadSoThatItCostsNothingWhenItScrollsIn) {
    int paintings = 0;
    ScrollView& view = AddScrollView();
    AddRect(view.content, {400, 500});
    auto& image = Add<Image>(view.content, Vec2(200));
    image.sprite = Sprite::FromPainter("portrait", Vec2(256), [&](IVec2 size) {
        ++paintings;
        return Bitmap(size.x, size.y, kRed);
    });
    Renderer::DrawFrame();
    // The picture lies below the view's edge and cannot be seen yet, but the first frame has
    // already painted it.
    EXPECT_EQ(paintings, 1);

    view.SetOffset({0, 500});
    runtime.Step();
    Renderer::DrawFrame();
    EXPECT_EQ(paintings, 1);
    // CenterOf gives window pixels already, so this must not be divided as in At.
    const IVec2 pixel = Screen::ToWindow(CenterOf(image.Owner()));
    EXPECT_EQ(Renderer::Screenshot().At(pixel.x, pixel.y), kRed);
}

TEST_F(Painting, AWorldCanvasFacesTheCameraHoweverItIsTurned) {
    Object& tag = Object::Create("Tag");
    // Turned by 90 degrees the tag would be edge-on and leave both points blue. The second check
    // also rules out a mirrored picture.
    tag.SetLocalPose({0, 0, 5}, Euler(0, 90, 0), Vec3(0.003f));
    tag.Add<Rect>();
    tag.Add<WorldCanvas>();
    Add<Box>(tag, Vec2(300), {200, 0}).color = kRed;
    EXPECT_EQ(At({200, 0}), kRed);
    EXPECT_EQ(At({-200, 0}), kBlue);
}

}  // namespace
}  // namespace wt::ui
