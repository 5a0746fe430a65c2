/*
 * Tests the path from model text to a mesh in memory, and then the compiled models that are loaded
 * by name. The ModelKit tests pass a few lines of model and rig text through the parser and
 * builders, then measure the result: volume, triangle count, bounds, joints, colours or the
 * message of an error. Some send it through the encoder and decoder first, so that what the stored
 * bytes keep is covered too. The CompiledModels tests read from Models and Rigs while a Runtime is
 * alive, and the last of them checks that nothing decoded outlives it.
 */
#include "engine/anim/models.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content/models/model_builder.h"
#include "content/models/rig_builder.h"
#include "engine/anim/codec.h"
#include "engine/core/diagnostics/log.h"
#include "engine/core/run/runtime.h"
#include "engine/ui/text/font.h"
#include "game/world/maps/layout/map_keys.h"

namespace wt::content::models {
namespace {

using testing::HasSubstr;

/// Builds the last model of the text.
Model Build(const std::string& text, const std::string& rigs = "") {
    // Whatever the text asks to load, the loader answers with a single line that defines red, so
    // the cases can paint with red without defining it.
    const Library library =
        ReadLibrary(ParseSource(text, "a.model"), [](const Value&) { return ParseSource("let red=#f00", "base.kit"); });
    // The text must hold at least one model, since back() on an empty list is undefined.
    CheckRig(library.models.back(), BuildRigs({ParseSource(rigs, "a.rig")}));
    return BuildModel(library.models.back(), library);
}

/// In cubic centimetres; negative when the faces look inwards.
float Volume(const Mesh& mesh) {
    // Each triangle spans a tetrahedron with the origin, of signed volume a · (b × c) / 6. Over a
    // closed surface the parts outside the solid cancel, so the sum does not depend on where the
    // solid stands.
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int offset) { return mesh.vertices[mesh.indices[i + offset]].position * 100.0f; };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(ModelKit, SolidsAreClosedAndFaceOutwards) {
    // Volumes follow from the plain formulas: the ball is 4/3 π 10³ = 4189, and the tube is a
    // cylinder of π 5² 20 = 1571 with two half balls of 262 each, 2094 in all. The slab is an L of
    // 20 × 20 - 10 × 10 = 300 square centimetres, 2 thick.
    const std::pair<std::string, float> cases[] = {
        {"ball 10", 4189},
        {"box 10,20,30", 6000},
        {"box 20 round=2", 7800},
        {"cyl 10,10 arc=180", 1571},
        {"cone 10,30", 3142},
        {"dome 10", 2094},
        {"torus 20,5", 9870},
        {"tube 5 0,0,20", 2094},
        {"slab 2 0,0 20,0 20,10 10,10 10,20 0,20", 600},
        {"ball 10 mirror", 2 * 4189},
    };
    for (const auto& [line, volume] : cases) {
        // Standing away from the origin makes a hole show up as a wrong volume. It also keeps the
        // mirrored ball clear of its twin; were the twin's winding not turned round, the two would
        // cancel to about 0. The 8% allows for flat facets cutting inside the curves.
        EXPECT_NEAR(Volume(*Build("model items/a tris=1500\n  " + line + " red at=50,30,20").mesh), volume,
                    volume * 0.08f)
            << line;
    }
}

TEST(ModelKit, DetailFollowsTheBudgetAndBuriedFacesGo) {
    for (const int budget : {40, 400}) {
        const int triangles = Build(fmt::format("model items/a tris={}\n  ball 50 red", budget)).mesh->TriangleCount();
        EXPECT_LE(triangles, budget);
        EXPECT_GT(triangles, budget * 0.7f);
    }
    // The small box lies wholly inside the large one, so its faces are dropped and 6 sides of 2
    // triangles remain.
    EXPECT_EQ(Build("model items/a\n  box 20 red\n    box 5").mesh->TriangleCount(), 12);
    // With a joint of its own the inner box keeps its faces: 12 + 12.
    EXPECT_EQ(Build("model items/a\n  box 20 red\n    box 5 @jack").mesh->TriangleCount(), 24);
}

TEST(ModelKit, ABodyThatMovesHasADistantVersionOnItsJointsAndPalette) {
    const std::string rig = "rig r\n  clip idle 1 loop";
    const std::string body = "model people/a rig=r skin=#C96\n  ball 30 skin\n    ball 12 red @head at=0,30,0";
    const Model model = DecodeModel(EncodeModel(Build(body, rig)));
    ASSERT_TRUE(model.distant);
    const Model& distant = *model.distant;
    EXPECT_LE(distant.mesh->TriangleCount(), 1500 * 0.4f);
    EXPECT_LT(distant.mesh->TriangleCount(), model.mesh->TriangleCount() * 0.6f);
    EXPECT_EQ(distant.joints.size(), model.joints.size());
    // The index comes from the near model, so this holds only if both versions number their joints
    // alike.
    EXPECT_TRUE(std::ranges::any_of(distant.mesh->vertices,
                                    [&](const Vertex& v) { return v.joint == model.FindJoint("head"); }));
    EXPECT_NEAR(distant.bounds.max.y, model.bounds.max.y, 0.01f);
    // Red is the lowest byte of a colour, then green, then blue, so the mask below keeps red and
    // blue; both must be 0 once skin is pure green.
    const std::uint32_t green = distant.Recolored({{"skin", {0, 1, 0}}})->vertices[0].color;
    EXPECT_EQ(green & 0xFF00FF, 0u);

    // A shape that stands still, or one too plain to lose much, has none.
    EXPECT_FALSE(Build("model props/a\n  ball 30 red").distant);
    EXPECT_FALSE(Build("model people/a rig=r tris=300\n  ball 30 red", rig).distant);
}

TEST(ModelKit, MirroredDecalsHugTheirHost) {
    // The mirrored spot becomes two joints, eye_r at +x and eye_l at -x. Its host has a radius of
    // 20 cm, so each corner of a decal must lie 0.2 m from the centre.
    const Model model = Build("model items/a\n  ball 20 red\n    spot 6 @eye on=40,10 mirror");
    for (const auto& [name, side] : {std::pair{"eye_r", 1}, {"eye_l", -1}}) {
        int found = 0;
        for (const Vertex& vertex : model.mesh->vertices) {
            if (vertex.joint != model.FindJoint(name)) continue;
            ++found;
            EXPECT_NEAR(glm::length(vertex.position), 0.2f, 0.005f);
            EXPECT_GT(vertex.position.x * side, 0);
        }
        // Without this count the checks in the loop would pass for a joint that has no vertices.
        EXPECT_GT(found, 5) << name;
    }
}

TEST(ModelKit, AnExtensionEditsItsBaseAndKeepsNamedColoursThroughTheFile) {
    // The item's high=15 reaches the base's post as tall = 30. Three posts stand at heights 5, 25
    // and 45, so the model runs from 5 to 45 + 30 = 75 cm. The flag, 90 cm a side, could not fit
    // in that span had it stayed.
    const std::string bytes = EncodeModel(Build(R"(
part post tall=1
  box 2,tall,2 dark up glow
model base skin=#888 dark=skin-20 high=10
  pole: post high*2
  flag: box 90 red
model items/a from=base high=15
  drop flag
  edit pole at=0,5..45,0 n=3
)"));
    const Model model = DecodeModel(bytes);
    EXPECT_NEAR(model.bounds.min.y, 0.05f, 0.001f);
    EXPECT_NEAR(model.bounds.max.y, 0.75f, 0.001f);
    // The posts are painted dark, which is defined as skin-20. Recolouring skin must therefore
    // carry over to dark after decoding: still pure green, but dimmer than the full 255.
    const std::uint32_t green = model.Recolored({{"skin", {0, 1, 0}}})->vertices[0].color;
    EXPECT_EQ(green & 0xFF00FF, 0u);
    EXPECT_THAT(green >> 8 & 255, testing::AllOf(testing::Gt(150u), testing::Lt(230u)));
    EXPECT_ANY_THROW(DecodeModel(bytes.substr(0, bytes.size() - 1)));
}

TEST(ModelKit, PairedJointsMirrorAndAlternate) {
    const RigSet rigs =
        BuildRigs({ParseSource("rig a\n  clip walk 2 loop\n    leg rx ~30 alt\n    arm rz 25:40", "a.rig")});
    const Rig rig = DecodeRig(EncodeRig(rigs.at("a")));
    // A quarter of the way through the clip the ~30 swing is at its peak and the arm is at its
    // 25:40 key. Mirroring in x leaves a turn about x alone, so the left leg's minus comes from
    // alt; a turn about z changes sign by the mirroring itself.
    const std::pair<const char*, Vec3> cases[] = {
        {"leg_r", {30, 0, 0}}, {"leg_l", {-30, 0, 0}}, {"arm_r", {0, 0, 40}}, {"arm_l", {0, 0, -40}}};
    for (const auto& [joint, degrees] : cases) {
        EXPECT_LT(Angle(rig.clips[0].Sample(joint, 0.25f).rotation, Euler(degrees)), 0.5f) << joint;
    }
}

TEST(ModelKit, FaultsNameTheirLine) {
    // The attack clip has its NormalAttackEvent but no DoneNormalAttackEvent, which is the fault
    // that the last case expects.
    const std::string silentFighter = R"(rig r
  clip movement 1 loop
  clip "Battle Idle" 1 loop
  clip "Battle Die" 1
  clip "Battle Hit" 1 then="Battle Idle"
  clip Evolute 1 then="Battle Idle"
  clip attack 1 trigger=Normal_Atk then="Battle Idle"
    event NormalAttackEvent 40)";
    // Each row holds the model text, the rig text and a part of the expected message. Lines count
    // from 1 within their own source, so a fault in a clip names a.rig rather than a.model.
    const std::array<std::string, 3> cases[] = {
        {"model items/a\n  blob 3 red", "", "a.model:2: \"blob\" is no shape"},
        {"model items/a\n  ball 3 mauve", "", "a.model:2: unknown word \"mauve\""},
        {"model items/a\n  ball 3 red rund=2", "", "a.model:2: ball has no field"},
        {"model items/a\n  ball 3 red\n    spot 1 front=9,9", "", "a.model:3: this misses"},
        {"model items/a tris=11\n  box 3 red", "", "a.model:1: items/a needs 12 triangles"},
        {"model items/a\n  drop tail", "", "a.model:2: no line is labelled"},
        {"part p\n  p\nmodel items/a\n  p", "", "a part uses itself"},
        {"model items/a r=r+1\n  ball r red", "", "a.model:1: \"r\" is defined by itself"},
        {"model items/a rig=r\n  ball 3 red", "rig r\n  clip a 1 then=b", "a.rig:2: there is no clip"},
        {"model monsters/a rig=r\n  ball 3 red", silentFighter, "needs one DoneNormalAttackEvent"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { Build(fault[0], fault[1]); }, testing::ThrowsMessage<SourceError>(HasSubstr(fault[2])));
    }
}

TEST(CompiledModels, AllLoadAndAMissingOneIsAnError) {
    const Runtime run;
    // An empty list would let the loop below pass without testing anything, so one known name is
    // required first.
    ASSERT_TRUE(Models::Has("monsters/39-2"));
    for (const std::string& name : Models::List()) {
        const ModelPtr model = Models::Get(name);
        EXPECT_FALSE(model->bounds.IsEmpty()) << name;
        EXPECT_TRUE(model->rigName.empty() || Rigs::Get(model->rigName)) << name;
    }
    // Starts after the loop, so that the list of errors holds just those of the missing model.
    Log::Capture log;
    // A missing model still gives a mesh that can be dereferenced, with no triangles, and logs
    // exactly one error that names it.
    EXPECT_EQ(Models::GetMesh("monsters/40-0")->TriangleCount(), 0);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(HasSubstr("monsters/40-0")));
}

/// How far apart the two most different colours of a mesh are once their lightness is set aside: near 0 for a shape
/// in shades of one paint, the look of a bare primitive.
float ColourSpread(const Mesh& mesh) {
    std::vector<Vec3> hues;
    float spread = 0;
    for (const Vertex& vertex : mesh.vertices) {
        const Vec3 rgb(vertex.color & 255, vertex.color >> 8 & 255, vertex.color >> 16 & 255);
        // Dividing by the sum removes lightness: (200, 0, 0) and (100, 0, 0) both become (1, 0,
        // 0). The floor of 1 keeps black from dividing by zero.
        const Vec3 hue = rgb / std::max(rgb.x + rgb.y + rgb.z, 1.0f);
        // Near-equal hues are kept once, so the comparison of pairs grows with the number of
        // paints and not of vertices.
        if (std::ranges::any_of(hues, [&](Vec3 seen) { return glm::length(seen - hue) < 0.002f; })) continue;
        for (const Vec3& seen : hues) spread = std::max(spread, glm::length(seen - hue));
        hues.push_back(hue);
    }
    return spread;
}

TEST(CompiledModels, PropsAndItemsAreMadeOfMoreThanOnePaint) {
    const Runtime run;
    // White, for the game to paint in the colour of a dig layer or a board square; or one piece of a whole that the
    // scene puts together: a square's foot under its top, a fence's rails between its posts.
    const std::set<std::string> paintedOrPieces = {
        "props/earth_block_0",   "props/earth_block_1",    "props/earth_block_2", "props/clod",
        "props/board_block_top", "props/board_block_base", "props/fence_rail"};
    for (const std::string& name : Models::List()) {
        if (!name.starts_with("props/") && !name.starts_with("items/") && !name.starts_with("mounts/")) continue;
        if (paintedOrPieces.contains(name)) continue;
        EXPECT_GT(ColourSpread(*Models::GetMesh(name)), 0.03f) << name;
    }
}

TEST(CompiledModels, StallKeepersStandOnTheGroundAndShowFromTheWaistUp) {
    const Runtime run;
    // The stall faces the camera, the way its keeper does, so the keeper stands at -z in the stall's own frame. What
    // stands between them is the counter, below the awning and within the keeper's width. The town's camera looks down
    // on a stall across the way at about 25 degrees, so a point of the counter hides the keeper up to its own height
    // less its distance in front of them times this slope.
    constexpr float kAwning = 1.2f, kHalfWidth = 0.3f, kWaist = 0.43f, kSlope = 0.47f;
    const float keeperZ = -map_keys::kStallKeeperBehind;
    float hidden = 0, counterBack = 1;
    const Mesh& stall = *Models::GetMesh("props/stall");
    for (std::size_t i = 0; i < stall.indices.size(); i += 3) {
        const Vec3 corners[] = {stall.vertices[stall.indices[i]].position,
                                stall.vertices[stall.indices[i + 1]].position,
                                stall.vertices[stall.indices[i + 2]].position};
        const auto [left, right] = std::ranges::minmax(corners, {}, &Vec3::x);
        // Skips a triangle only when it lies wholly to one side of the keeper; one that spans the
        // full width still counts.
        if (left.x > kHalfWidth || right.x < -kHalfWidth) continue;
        // Along the faces of boxes the hidden height does not change with x, so the corners tell it.
        for (const Vec3& at : corners) {
            if (at.y > kAwning || at.z < keeperZ) continue;
            // A corner 1 m high and 0.5 m in front of the keeper hides them up to 1 - 0.5 × 0.47 =
            // 0.765 m, which is below the waist of a keeper 1.8 m tall, at 0.774 m.
            hidden = std::max(hidden, at.y - (at.z - keeperZ) * kSlope);
            counterBack = std::min(counterBack, at.z);
        }
    }
    for (const char* keeper : {"people/dealer", "people/sorter"}) {
        const Bounds body = Models::GetBounds(keeper);
        EXPECT_NEAR(body.min.y, 0, 0.01f) << keeper << "'s feet";
        EXPECT_LT(hidden, kWaist * body.max.y) << "the counter hides " << keeper << " above the waist";
        // The front of the keeper's body, moved to where they stand, must end before the nearest
        // corner of the counter.
        EXPECT_LT(keeperZ + body.max.z, counterBack) << keeper << " stands in the counter";
    }
}

TEST(CompiledModels, ARunLetsGoOfWhatItDecoded) {
    std::weak_ptr<const Model> model;
    std::weak_ptr<const Rig> rig;
    std::weak_ptr<const Texture> letters;
    {
        // Declared before kept, so kept is released first and the run is the last to go at the end
        // of the block.
        const Runtime run;
        const ModelPtr kept = Models::Get("monsters/39-2");
        EXPECT_EQ(Models::Get("monsters/39-2"), kept) << "decoded once in a run";
        model = kept;
        rig = Rigs::Get(kept->rigName);
        ui::Font::Get().GlyphOf(U'W');
        letters = ui::Font::Get().Atlas();
    }
    EXPECT_TRUE(model.expired());
    EXPECT_TRUE(rig.expired());
    EXPECT_TRUE(letters.expired());
}

}  // namespace
}  // namespace wt::content::models
