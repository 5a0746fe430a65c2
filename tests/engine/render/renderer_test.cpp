/*
 * Draws small scenes and checks the pixels that come back together with the counts in
 * Renderer::Stats(). The fixture sets up a runtime, a window and a camera at z -10 with a plain
 * blue backdrop, so a blue pixel means nothing covers that spot. Tests add cards, cameras or
 * overlay painters, then read a colour by world point or screen pixel. Each such read takes a new
 * screenshot, so the counts read after it are those of that frame, and a check of the counts has
 * to follow the draw it is about.
 */
#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include "engine/anim/models.h"
#include "engine/core/run/runtime.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawables/blob_shadow.h"
#include "engine/render/drawables/mesh_renderer.h"
#include "engine/render/geometry/primitives.h"
#include "engine/render/screen.h"
#include "engine/render/studio/studio.h"
#include "engine/render/view/atmosphere.h"
#include "engine/render/view/camera.h"
#include "engine/render/view/view.h"
#include "engine/scene/object.h"

namespace wt {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

/// Within a step of eight-bit colour.
bool IsNear(Color seen, Color wanted) {
    // One and a half steps let a channel be off by one step, 1/255, but not by two. Alpha is
    // compared along with the colours.
    return glm::all(glm::lessThan(glm::abs(seen.Rgba() - wanted.Rgba()), Vec4(1.5f / 255)));
}

class Drawing : public testing::Test {
protected:
    // The members are built before this body runs, so the camera already exists when the window
    // gets its size. Tests that resize the window leave nothing behind for the next one.
    Drawing() { Screen::SetWindowSize({90, 160}); }

    static Camera& AddCamera(Color backdrop) {
        Camera& added = Object::Create("Camera").Add<Camera>();
        added.Owner().SetPosition({0, 0, -10});
        added.backdrop = Backdrop::Color;
        added.clearColor = backdrop;
        return added;
    }

    // Adds a quad one unit wide and tall, centred on the position. Its material is unlit, so the
    // pixel read back can be compared with the colour exactly.
    static MeshRenderer& AddCard(Vec3 position, Color color) {
        Object& card = Object::Create("Card");
        card.SetPosition(position);
        return card.Add<MeshRenderer>(Share(Primitives::Quad()), Material::Unlit(color));
    }

    // Screen pixels and window pixels are different units, so the point is converted before it
    // indexes the screenshot.
    static Color AtPixel(Vec2 screenPixel) {
        const IVec2 pixel = Screen::ToWindow(screenPixel);
        return Renderer::Screenshot().At(pixel.x, pixel.y);
    }

    Color At(Vec3 point) const { return AtPixel(camera.WorldToScreen(point)); }

    // Stays above the camera: members are built in the order they are declared, and AddCamera
    // already creates an object.
    Runtime runtime;
    Camera& camera = AddCamera(kBlue);
};

TEST_F(Drawing, ThingsAppearWhereTheCameraSaysInAnyWindow) {
    const Vec3 spot{2, 3, 0};
    AddCard(spot, kRed);
    // The first shape, then a wider and a taller one, each tried in perspective and orthographic.
    for (const IVec2& window : {IVec2(90, 160), IVec2(300, 160), IVec2(90, 210)}) {
        for (const bool orthographic : {false, true}) {
            Screen::SetWindowSize(window);
            camera.orthographic = orthographic;
            const Vec3 pixel = camera.WorldToScreen(spot);
            // The spot lies up and to the right of the view's middle, and screen y grows upwards,
            // so both coordinates must pass the half.
            EXPECT_GT(pixel.x, Screen::Width() / 2);
            EXPECT_GT(pixel.y, Screen::Height() / 2);
            EXPECT_EQ(At(spot), kRed);
            EXPECT_EQ(At(kZero), kBlue);
            // The way back from pixel to world. Measuring from the ray's own origin, not from the
            // camera, lets one check serve both projections.
            const Ray ray = camera.ScreenToRay(pixel);
            EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, spot)), spot), 0.01f);
        }
    }
}

TEST_F(Drawing, OnlyWhatIsInViewAndOnTheCamerasLayersIsDrawn) {
    // Behind the camera, which stands at z -10 and looks towards greater z.
    AddCard({0, 0, -20}, kRed);
    AddCard(kZero, kRed).Owner().layer = 3;
    AddCard(kZero, kRed).SetEnabled(false);
    // Only bit 0 is set, which leaves out the card on layer 3.
    camera.layerMask = 1;
    MeshRenderer& copies = AddCard(kZero, kGreen);
    // Copies at -2 and 2 are in view; the one at 500 is far outside it.
    for (const float x : {-2.0f, 2.0f, 500.0f}) copies.instances.push_back(Compose({x, 0, 0}, kNoRotation));
    for (int i = 0; i < 5; ++i) Object::Create("Shadow").Add<BlobShadow>();

    EXPECT_EQ(At({2, 0, 0}), kGreen);
    // One call draws the copies and one draws all five shadows.
    EXPECT_EQ(Renderer::Stats().drawCalls, 2);
    // Two visible copies and five shadows, at two triangles each, make 14. The copy at 500 would
    // make it 16.
    EXPECT_EQ(Renderer::Stats().triangles, 2 * 2 + 5 * 2);
}

TEST_F(Drawing, JointsMirrorsTintAndAlphaShow) {
    MeshRenderer& card = AddCard(kZero, kRed);
    // The joint moves the quad to x 2 and the owner's mirrored scale then turns that into -2, so
    // the spot is red only if both apply. Mirroring also reverses the winding of the triangles,
    // which must not make the card vanish.
    card.beforeDraw = [&] { card.joints = {Compose({2, 0, 0}, kNoRotation)}; };
    card.Owner().SetLocalScale({-1, 1, 1});
    const Vec3 spot{-2, 0, 0};
    EXPECT_EQ(At(spot), kRed);

    // Twice white lifts the green channel of pure red from 0 to about a half. A plain product, 0 *
    // 2, would leave it at 0, so a tint above white has to lighten the colour.
    card.tint = kWhite.Scaled(2);
    EXPECT_NEAR(At(spot).g, 0.5f, 0.01f);

    card.tint = kWhite;
    card.alpha = 0.25f;
    // A quarter of red over the blue backdrop lets 1 - 0.25 = 0.75 of the blue through.
    EXPECT_NEAR(At(spot).b, 0.75f, 0.01f);
}

/// One quad at each of those x, as a map combines its pieces.
MeshRenderer& AddCombined(std::span<const float> xs) {
    Mesh row;
    // Quads are appended in the order of xs, six indices each, so quad i starts at index 6 * i.
    // The pieces described below count on that.
    for (const float x : xs) row.Append(Primitives::Quad(), Compose({x, 0, 0}, kNoRotation));
    Object& object = Object::Create("Row");
    return object.Add<MeshRenderer>(Share(row), Material::Unlit(kRed));
}

// Describes the quad at x: a run of 6 indices from first, and bounds half a unit to each side in
// the mesh's own space, before the owner's position applies.
MeshRenderer::Piece PieceAt(float x, std::uint32_t first) {
    return {.run = {first, 6}, .bounds = {{x - 0.5f, -0.5f, 0}, {x + 0.5f, 0.5f, 0}}};
}

TEST_F(Drawing, OnlyThePiecesOfACombinedMeshThatAreInViewAreDrawn) {
    // The view is a few units wide at the quads: those from -1 to 1 show, and those at 30 lie far beyond its edge.
    const std::array xs{-30.0f, -1.0f, 0.0f, 30.0f, 1.0f};
    MeshRenderer& row = AddCombined(xs);
    for (std::uint32_t i = 0; i < xs.size(); ++i) row.pieces.push_back(PieceAt(xs[i], 6 * i));
    EXPECT_EQ(At({-1, 0, 0}), kRed);
    EXPECT_EQ(At({1, 0, 0}), kRed);
    EXPECT_EQ(Renderer::Stats().triangles, 6);
    // The quads at -1 and 0 hold indices 6 to 17 without a gap and go out together. The one at 1
    // starts at 24, after the hidden quad at 18, and needs a second call.
    EXPECT_EQ(Renderer::Stats().drawCalls, 2) << "neighbours in view share a call";

    // Moves the quad at 30 to the middle of the view and all the others out of it, since -1, 0 and
    // 1 now stand near -30.
    row.Owner().SetPosition({-30, 0, 0});
    EXPECT_EQ(At({0, 0, 0}), kRed);
    EXPECT_EQ(At({-1, 0, 0}), kBlue);
    EXPECT_EQ(Renderer::Stats().triangles, 2) << "the pieces move with their owner";
}

TEST_F(Drawing, APieceOfOneMeshFadesOnItsOwn) {
    const std::array xs{-2.0f, 2.0f};
    MeshRenderer& cards = AddCombined(xs);
    const auto pieceAt = [](float x, std::uint32_t first) { return MeshRenderer::Fade{PieceAt(x, first)}; };
    // The alpha of both keeps its default, which draws them opaque.
    cards.fades = {pieceAt(-2, 0), pieceAt(2, 6)};
    EXPECT_EQ(At({2, 0, 0}), kRed);
    EXPECT_EQ(Renderer::Stats().drawCalls, 1) << "nothing fades, so the mesh stays one call";

    cards.fades[1].alpha = 0.25f;
    // Only the second piece lets the blue through, 1 - 0.25 = 0.75; the first must stay pure red
    // although it shares the mesh.
    EXPECT_NEAR(At({2, 0, 0}).b, 0.75f, 0.01f);
    EXPECT_EQ(At({-2, 0, 0}), kRed);

    // At zero the piece is gone entirely, and its neighbour keeps its own quarter.
    cards.fades[0].alpha = 0;
    EXPECT_EQ(At({-2, 0, 0}), kBlue);
    EXPECT_NEAR(At({2, 0, 0}).b, 0.75f, 0.01f);
}

/// A model whose distant version has half the triangles: two red quads, one over the other, near; one far.
ModelPtr TwoDetailModel() {
    Mesh pair;
    // The second quad lies 0.01 behind the first, so the pair looks like a single card and only
    // the triangle count, 4 against 2, tells which version was drawn.
    for (const float z : {0.0f, 0.01f}) pair.Append(Primitives::Quad(), Compose({0, 0, z}, kNoRotation));
    Mesh single = Primitives::Quad();
    for (Mesh* mesh : {&pair, &single}) mesh->Paint(kRed);
    const auto made = [](Mesh mesh) {
        // Counted before the mesh is moved away: the initialisers below run in order, so by the
        // time paletteIndices is built the mesh has been moved from.
        const std::size_t vertices = mesh.vertices.size();
        return Model{.name = "card",
                     .mesh = Share(std::move(mesh)),
                     .joints = {{"root"}},
                     .palette = {{"coat", kRed}},
                     .paletteIndices = std::vector<std::uint8_t>(vertices, 0)};
    };
    Model model = made(std::move(pair));
    // Attached while the model can still be changed, as it is shared as const afterwards.
    model.distant = std::make_shared<const Model>(made(std::move(single)));
    return std::make_shared<const Model>(std::move(model));
}

TEST_F(Drawing, AModelThatLooksSmallIsDrawnWithItsDistantMeshInItsOwnColours) {
    Object& card = Object::Create("Card");
    ModelInstance& instance = Models::AddTo(card, TwoDetailModel());
    instance.renderer->material = Material::Unlit();
    // Where the card, a unit tall, stands that share of the view's height tall.
    const auto placeAt = [&](float share) {
        // At distance d the view is 2 * halfHeight * d tall, so one unit fills the given share of
        // it at d = 1 / (2 * halfHeight * share). Half the share means twice the distance.
        card.SetPosition({0, 0, camera.Owner().Position().z + 1 / (2 * camera.ToView().halfHeight * share)});
    };
    // Four times the limit, so the full pair with its four triangles is drawn; half the limit,
    // further down, brings the distant quad with two.
    placeAt(MeshRenderer::kDistantShare * 4);
    EXPECT_EQ(At(card.Position()), kRed);
    EXPECT_EQ(Renderer::Stats().triangles, 4);

    placeAt(MeshRenderer::kDistantShare / 2);
    EXPECT_EQ(At(card.Position()), kRed);
    EXPECT_EQ(Renderer::Stats().triangles, 2);

    instance.SetColor("coat", kGreen);
    EXPECT_EQ(At(card.Position()), kGreen) << "the distant mesh takes the copy's colours too";
    EXPECT_EQ(Renderer::Stats().triangles, 2);

    // Copies the mesh out of a temporary model that is gone after this line.
    Mesh other = *TwoDetailModel()->mesh;
    other.Paint(kWhite);
    // The card still stands where the distant mesh was drawn a moment ago, so distance alone would
    // give two triangles.
    instance.renderer->mesh = Share(std::move(other));
    EXPECT_EQ(At(card.Position()), kWhite);
    EXPECT_EQ(Renderer::Stats().triangles, 4) << "another mesh shows whole, as the distant one is not its own";
}

TEST_F(Drawing, TheNewestScreenCameraIsSeenButTheOldestIsMain) {
    // Both cameras draw to the whole screen, so the backdrop seen tells which one came last.
    Camera& newer = AddCamera(kGreen);
    EXPECT_EQ(Camera::Main(), &camera);
    EXPECT_EQ(At(kZero), kGreen);
    newer.SetActive(false);
    EXPECT_EQ(At(kZero), kBlue);
}

TEST_F(Drawing, ARenderTextureShowsUprightAndClearInTheOverlay) {
    Camera& stage = AddCamera(kBlack);
    stage.target = std::make_shared<RenderTexture>(64, 64);
    stage.backdrop = Backdrop::Transparent;
    // The main camera draws no objects, so red on the screen can come only from the texture.
    camera.layerMask = 0;
    // Three units tall around y 4, the card fills only the upper part of the stage's view. Red
    // near the top and none near the bottom shows that the picture is upright.
    AddCard({0, 4, 0}, kRed).Owner().SetLocalScale(3);
    Renderer::DrawFrame();
    EXPECT_EQ(Renderer::Stats().drawCalls, 0) << "nothing shows the texture yet";

    Renderer::PaintOverlay().Connect([&](DrawList& list) {
        list.AddRegion(Quad::FromCorners({0, 0}, {64, 64}), {stage.target});
    });
    EXPECT_EQ(AtPixel({32, 54}), kRed);
    // The texture is clear here, and the main camera's blue shows through it.
    EXPECT_EQ(AtPixel({32, 10}), kBlue);
}

TEST_F(Drawing, ARenderTextureIsDrawnAtTheSizeTheOverlayShowsItNoLarger) {
    Camera& stage = AddCamera(kBlack);
    const auto picture = std::make_shared<RenderTexture>(64, 64);
    stage.target = picture;
    stage.backdrop = Backdrop::Transparent;
    camera.layerMask = 0;
    AddCard({0, 4, 0}, kRed).Owner().SetLocalScale(3);
    // The painter holds this by reference, so a new value takes effect in the next frame without
    // connecting again.
    float shown = 64;
    Renderer::PaintOverlay().Connect([&](DrawList& list) {
        list.AddRegion(Quad::FromCorners({0, 0}, Vec2(shown)), {picture});
    });
    // Each row: the pixels it is shown at, and the side it is then drawn at. It grows at once, never past its own
    // size, and shrinks only by two steps of a quarter octave, so a showing that wavers over one step keeps its size.
    const std::pair<float, int> kShowings[] = {{64, 64}, {32, 32}, {36, 38}, {30, 38}, {20, 23}, {3, 16}, {200, 64}};
    // The rows depend on their order, as each side follows from the one before. The steps run 64,
    // 54, 45, 38, 32, 27, 23: from 38, a showing of 30 asks for 32, one step down, and 38 stays;
    // 20 asks for 23, three steps down, and it shrinks. Being shown at 3 stops at 16, and at 200
    // stops at the full 64.
    for (const auto& [pixels, side] : kShowings) {
        shown = pixels;
        Renderer::DrawFrame();
        EXPECT_EQ(picture->Size(), IVec2(side)) << "shown at " << pixels;
        EXPECT_EQ(picture->FullSize(), IVec2(64));
    }
    shown = 32;
    // These are the points of the test above, (32, 54) and (32, 10), at half the size.
    EXPECT_EQ(AtPixel({16, 27}), kRed) << "the smaller picture still shows the whole view";
    EXPECT_EQ(AtPixel({16, 5}), kBlue);
}

TEST_F(Drawing, BoxesAreRoundedOutlinedAndClipped) {
    Renderer::PaintOverlay().Connect([](DrawList& list) {
        list.PushClip({{0, 0}, {90, 50}});
        // The box measures 160 units over 80 pixels, so its radius of 40 is 20 pixels and its
        // outline of 12 is 6.
        list.AddBox(Quad::FromCorners({0, 0}, {80, 80}), {160, 160},
                    {.color = kRed, .radius = 40, .outlineWidth = 12, .outlineColor = kGreen});
    });
    EXPECT_EQ(AtPixel({40, 30}), kRed);
    // Three pixels in from the edge lies within the 6 of the outline.
    EXPECT_EQ(AtPixel({40, 3}), kGreen);
    // The corner's circle is centred on (20, 20); (2, 2) is about 25 pixels from it, beyond the
    // radius of 20.
    EXPECT_EQ(AtPixel({2, 2}), kBlue);
    // Inside the box, but above the clip's edge at y 50.
    EXPECT_EQ(AtPixel({40, 60}), kBlue);
}

TEST_F(Drawing, LettersGetTheirOutlineAndFollowChangesToTheAtlas) {
    const auto field = std::make_shared<Texture>(Texture::Format::Mask, IVec2(32));
    Renderer::PaintOverlay().Connect([&](DrawList& list) {
        // The whole 32-texel field is spread over 64 pixels, two to a texel.
        const GlyphQuad dot{Quad::FromCorners({0, 0}, {64, 64}), {0, 0}, {1, 1}, kRed};
        list.AddGlyphs(field, {&dot, 1}, {.spread = 8, .outlineWidth = 4, .outlineColor = kGreen});
    });
    EXPECT_EQ(AtPixel({32, 32}), kBlue);

    constexpr float kDotRadius = 6;
    std::vector<std::uint8_t> values;
    for (int i = 0; i < 32 * 32; ++i) {
        const float inside = kDotRadius - glm::length(Vec2(i % 32, i / 32) - 15.5f);
        // The edge is stored as a half and each texel inwards or outwards changes it by 1/16, so
        // the range runs out 8 texels away, matching the spread given above.
        values.push_back(255 * Clamp01(0.5f + inside / 16));
    }
    // The texture has been drawn once by now, so this also checks that a later change reaches the
    // screen.
    field->UpdateMask({0, 0}, {32, 32}, values);
    // Ten pixels are 5 texels, inside the dot's radius of 6. Sixteen are 8 texels, 2 past the edge
    // and in the outline; twenty-two are 11, past both.
    EXPECT_EQ(AtPixel({32 + 10, 32}), kRed);
    EXPECT_EQ(AtPixel({32 + 16, 32}), kGreen);
    EXPECT_EQ(AtPixel({32 + 22, 32}), kBlue);
}

TEST_F(Drawing, AnOpaqueOverlaySparesTheScene) {
    AddCard(kZero, kRed);
    Color cover = kGreen.WithAlpha(0.5f);
    Renderer::PaintOverlay().Connect([&](DrawList& list) {
        list.AddFill(Quad::FromCorners({0, 0}, Screen::Size()), cover);
    });
    Renderer::DrawFrame();
    // The half-clear cover needs the card beneath it: one call each. Once the cover is opaque,
    // only its own call is left.
    EXPECT_EQ(Renderer::Stats().drawCalls, 2);
    cover = kGreen;
    Renderer::DrawFrame();
    EXPECT_EQ(Renderer::Stats().drawCalls, 1);
}

TEST_F(Drawing, TheSkyIsDrawnOnlyWhereItShowsMoreThanItsBottomColour) {
    camera.backdrop = Backdrop::Sky;
    const Color bottom = Atmosphere::World().sky.bottom;
    struct Case {
        float pitch;  // Degrees below the level.
        IVec2 window;
        int skyDraws;
    };
    for (const auto& [pitch, window, skyDraws] :
         {Case{0, {90, 160}, 1}, Case{30, {90, 160}, 1}, Case{30, {90, 210}, 1}, Case{30, {120, 160}, 1},
          Case{55, {90, 160}, 0}, Case{90, {120, 160}, 0}}) {
        SCOPED_TRACE(testing::Message() << pitch << "° in " << window.x << "x" << window.y);
        Screen::SetWindowSize(window);
        camera.Owner().SetRotation(Euler(pitch, 20, 0));
        // One picture serves all the pixels below; AtPixel would draw a frame for each of them.
        const Bitmap picture = Renderer::Screenshot();
        EXPECT_EQ(Renderer::Stats().drawCalls, skyDraws);
        // Where a pixel looks clearly above the dome's plain bottom it shows the horizon's colours; well below, the
        // bottom colour alone, whether the dome was drawn there or not.
        int high = 0, highInBottomColour = 0, lowInOtherColours = 0;
        for (int y = 0; y < Screen::Height(); ++y) {
            for (int x = 0; x < Screen::Width(); ++x) {
                const Vec2 pixel = Vec2(x, y) + 0.5f;
                // The direction has length one, so this is the sine of the angle above the level:
                // -0.15 is about 9 degrees below it and -0.27 about 16. Pixels between the two
                // limits are not judged.
                const float rise = camera.ScreenToRay(pixel).direction.y;
                const IVec2 shown = Screen::ToWindow(pixel);
                const bool plain = IsNear(picture.At(shown.x, shown.y), bottom);
                high += rise > -0.15f;
                highInBottomColour += rise > -0.15f && plain;
                lowInOtherColours += rise < -0.27f && !plain;
            }
        }
        EXPECT_EQ(highInBottomColour, 0);
        EXPECT_EQ(lowInOtherColours, 0);
        // The sky must be drawn in just those cases where some pixel looks above the upper limit.
        EXPECT_EQ(high > 0, skyDraws > 0);
    }
}

TEST_F(Drawing, TheStudioFitsItsSubjectAloneOnAClearGround) {
    // A frame drawn first leaves red all over the screen's workspace, in a corner of which the studio then draws.
    AddCard(kZero, kRed).Owner().SetLocalScale(40);
    Renderer::DrawFrame();
    // Two units behind the subject, where it would show in the photograph if the studio drew more
    // than the subject.
    AddCard({50, 0, 2}, kGreen);
    Object& subject = Object::CreateInactive("Subject");
    subject.SetPosition({50, 0, 0});
    subject.Add<MeshRenderer>(Share(Primitives::Sphere(3)), Material::Unlit(kRed));

    // A margin of a tenth leaves 4 of the 40 pixels on each side, so the ball reaches from about 4
    // to 36: 6 and 33 fall inside, 2 and 37 outside.
    const Bitmap picture = Studio::Photograph(subject, {.size = {40, 40}, .margin = 0.1f});

    for (const IVec2& inside : {IVec2(6, 20), IVec2(33, 20), IVec2(20, 6), IVec2(20, 33)}) {
        EXPECT_EQ(picture.At(inside.x, inside.y), kRed);
    }
    // Zero alpha rules out both the red left by the earlier frame and the green card.
    EXPECT_EQ(picture.At(2, 20).a, 0);
    EXPECT_EQ(picture.At(20, 37).a, 0);
}

}  // namespace
}  // namespace wt
