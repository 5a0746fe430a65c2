/*
 * Builds the whole board scene from code: it hangs the squares, avatar, scenery, cameras and dice
 * under one root and hands the parts to the turn handler through its public fields.
 * BuildBoardScene sets the order, and the helpers before it make the parts. Blocks, smoke puffs
 * and candies are only registered as templates here; the handler and the squares make copies of
 * them at run time. The dice stand on a separate stage whose camera draws into a texture, and that
 * texture is passed to the interface, which is built last.
 */
#include "game/events/board/scene/board_scene.h"

#include "engine/anim/models.h"
#include "engine/render/drawables/blob_shadow.h"
#include "engine/render/drawables/sprite_renderer.h"
#include "engine/render/geometry/primitives.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/pictures/shapes.h"
#include "engine/render/view/camera.h"
#include "engine/ui/audit/keep_in_view.h"
#include "game/core/data/asset_manager.h"
#include "game/core/data/data_manager.h"
#include "game/events/board/hud/board_gui.h"
#include "game/events/board/scene/board_camera.h"
#include "game/events/board/scene/game_handler.h"
#include "game/ui/theme.h"
#include "game/world/movement/player_animator.h"
#include "game/world/player/looks.h"

namespace wt::board {
namespace {

// The squares form only the rim of this grid: 2 * (6 - 1) + 2 * (8 - 1) = 24 of them, and the data
// table needs a row for each.
constexpr int kColumns = 6;
constexpr int kRows = 8;
constexpr float kPitch = 4;  // From one square to the next.
constexpr float kBlockHeight = 1.2f;
// Works back from the candy height: candies float at -17, block tops lie 0.3 lower at -17.3, and
// the blocks, 1.2 high, stand on the ground at -18.5.
constexpr float kGround = MonopolyGameHandler::kCandyHeight - 0.3f - kBlockHeight;
constexpr float kAvatarScale = 5.2f;
constexpr int kCandiesPerLap = 7;
constexpr Vec3 kDiceStage{400, 0, 0};  // Out of the board camera's sight.
constexpr float kCameraPitch = 50;

/// Clockwise from the near left corner.
std::vector<Vec3> PathPoints() {
    std::vector<Vec3> points;
    // Centres the path on x and z: it starts at x = -4 * 5 / 2 = -10 and z = -4 * 7 / 2 = -14.
    Vec3 point{-kPitch * (kColumns - 1) / 2, kGround, -kPitch * (kRows - 1) / 2};
    for (const Vec3& heading : {kForward, kRight, -kForward, -kRight}) {
        // Pushes the point before stepping, and one point fewer than the side holds, so a corner
        // belongs to the side that starts there and none is listed twice: 7 + 5 + 7 + 5 = 24. The
        // last step returns to the start without pushing it again.
        for (int i = 1; i < (heading.x == 0 ? kRows : kColumns); ++i, point += heading * kPitch)
            points.push_back(point);
    }
    return points;
}

void BuildBlock(Object& object) {
    auto& block = object.Add<MonopolyBlock>();
    // MonopolyBlock::Jump dips Root, so the mesh and icons hang from it, while JumpPoint is its
    // sibling and keeps still at the height of the block's top.
    block.root = object.AddChild("Root");
    block.jumpPoint = object.AddChild("JumpPoint", {0, kBlockHeight, 0});

    Mesh mesh;
    // The order fixes the submeshes: the top is 0, which MonopolyBlock::Load repaints for the
    // square's kind, and the base is 1, which keeps the plain material.
    for (const char* part : {"props/board_block_top", "props/board_block_base"}) {
        mesh.Append(*Models::GetMesh(part));
        mesh.EndSubMesh();
    }
    block.blockRender = block.root->Add<MeshRenderer>(Share(std::move(mesh)));
    block.blockRender->subMaterials = {Material::Toon(), Material::Toon()};
    // The position in this list is the BlockType value, since InitIcon shows the icon whose index
    // equals the kind. The first is drawn smaller, at 2.0 against 2.7, because icons is still
    // empty when its size is chosen.
    for (const char* name : {"winter_coin", "square_start", "square_flake", "square_storm", "star", "gift"}) {
        Object& icon = block.root->AddChild(name, {0, kBlockHeight + 0.04f, 0});
        icon.Add<SpriteRenderer>(Sprite(name), Vec2(block.icons.empty() ? 2.0f : 2.7f), Facing::Up);
        block.icons.emplace_back(icon);
    }
}

void BuildPuff(Object& object) {
    object.Add<ParticleSystem>(ParticleSettings{.sprite = Shapes::Puff(),
                                                .burst = 9,
                                                .shape = EmitterShape::Ring,
                                                .radius = 0.9f,
                                                .speed = {3, 5},
                                                .size = {0.9f, 1.5f},
                                                .gravity = -2,
                                                .drag = 3});
}

void BuildCandy(Object& object) {
    Object& sweet = Models::Spawn("props/board_candy", object).Owner();
    // The offset of 1 lies along the holder's forward axis, which MonopolyBlock::Update turns to
    // the camera, so the sweet hangs a little nearer to the viewer than the block's centre. The
    // tween then bobs its height between 0.2 and 0.7.
    sweet.SetLocalPosition({0, 0.2f, 1});
    Tweens::MoveLocal(sweet, Tweens::Axis::Y, 0.7f, 0.8f).Ease(Ease::InOutSine).Loops(kLoopForever, LoopType::Yoyo);
}

Dice& BuildDie(Object& stage, float x) {
    auto& die = stage.AddChild<Dice>("Die", {x, 0, 0});
    Models::Spawn("props/board_die", die);
    // The order gives the value: GetDiceValue returns the index plus one, so up is 1, right is 2
    // and down is 6, and opposite faces add up to seven. It has to agree with the faces of the
    // die's model.
    for (const Vec3& face : {kUp, kRight, -kForward, kForward, -kRight, -kUp}) {
        Object& marker = die.Owner().AddChild("Face");
        // The second argument must not run parallel to the first, so the up and down faces take
        // forward instead.
        marker.SetLocalRotation(LookRotation(face, face.y == 0 ? kUp : kForward));
        die.vectorValues.emplace_back(marker);
    }
    // The sparks hang from the stage, not from the die, or they would spin and scale with it
    // during a throw.
    die.diceFx = Object::CreateInactive("Sparks", &stage);
    die.diceFx->SetLocalPosition({x, 1, 0});
    die.diceFx->Add<ParticleSystem>(ParticleSettings{.sprite = Shapes::Star(),
                                                     .burst = 12,
                                                     .shape = EmitterShape::Ring,
                                                     .radius = 2.4f,
                                                     .lifetime = 0.5f,
                                                     .speed = {3, 6},
                                                     .size = {0.7f, 1.2f},
                                                     .colors = {theme::kGold}});
    return die;
}

Camera& AddCamera(Object& parent, float pitchDegrees, float distance, float fieldOfView) {
    const Quat tilt = Euler(pitchDegrees, 0, 0);
    // Backs off from the parent's origin along the camera's own line of sight, so the origin is in
    // the middle of the picture at any pitch and distance.
    auto& camera = parent.AddChild<Camera>("Camera", tilt * -kForward * distance);
    camera.Owner().SetLocalRotation(tilt);
    camera.fieldOfView = fieldOfView;
    camera.nearClip = 5;
    return camera;
}

TexturePtr BuildDiceStage(Object& root, MonopolyGameHandler& board) {
    Object& stage = root.AddChild("DiceStage", kDiceStage);
    board.dice1 = BuildDie(stage, -3.1f);
    board.dice2 = BuildDie(stage, 3.1f);
    Camera& camera = AddCamera(stage, 68, 28, 38);
    camera.target = std::make_shared<RenderTexture>(768, 768);
    camera.backdrop = Backdrop::Transparent;
    camera.lighting = Lighting{};
    return camera.target;
}

/// Where the squares stand at rest, around `centre`.
Bounds SquaresAround(Vec3 centre) {
    // Both parts share one box, which is then placed at each path point. Taking the centre away
    // makes the result relative to the tracking point; BoardCameraRig::Frame adds the carrier's
    // position back to the corners.
    Bounds block;
    for (const char* part : {"props/board_block_top", "props/board_block_base"})
        block.Add(Models::GetMesh(part)->CalculateBounds());
    Bounds box;
    for (const Vec3& point : PathPoints()) {
        box.Add(point + block.min - centre);
        box.Add(point + block.max - centre);
    }
    return box;
}

void BuildView(Object& root, MonopolyGameHandler& board) {
    board.trackingPoint = root.AddChild("TrackingPoint", {0, kGround, 0});
    // The whole board is in view, so the camera has no need to follow the avatar.
    board.mapBorder = {};
    auto& rig = root.AddChild<BoardCameraRig>("CameraCarrier");
    rig.target = board.trackingPoint;
    rig.tilt = Euler(kCameraPitch, 0, 0);
    // Needs the tracking point in place, since the squares are measured from it.
    rig.board = SquaresAround(board.trackingPoint->Position());
    // The distance of 74 is only a starting stand: the rig moves the camera once it frames the
    // board's window.
    board._cam = rig.camera = AddCamera(rig.Owner(), kCameraPitch, 74, 35);
    board._cam->atmosphere = Atmosphere{.sky = {}, .fog = {true, Color::Hex(0xC4DCFA), 75, 150}};
    root.AddChild<Light>("Sun").Owner().SetLocalEuler({50, 40, 0});
    // Flakes start about 20 above the ground and sink 2.6 a second for 7 seconds, which is 18.2,
    // so they vanish about 1.8 above it.
    root.AddChild("Snowfall", {0, kGround + 20, -10})
        .Add<ParticleSystem>(ParticleSettings{.sprite = Shapes::Snowflake(),
                                              .rate = 14,
                                              .loop = true,
                                              .prewarm = true,
                                              .shape = EmitterShape::Box,
                                              .boxSize = {36, 1, 56},
                                              .lifetime = 7,
                                              .speed = 0,
                                              .size = {0.35f, 0.7f},
                                              .spin = {-60, 60},
                                              .drift = {0, -2.6f, 0},
                                              .flutter = 0.6f});
}

struct Prop {
    const char* model;
    float x, z;
    float scale;
    float yaw = 180;
};

// Positions are relative to the centre of the board. The squares run round it at 10 units in x and
// 14 in z, so a prop within both limits stands inside the ring.
constexpr Prop kProps[] = {
    {"props/festive_tree", 0, 2.5f, 3.9f},
    {"props/board_present_red", -3.2f, -0.6f, 1, 20},
    {"props/board_present_blue", 2.9f, -0.8f, 0.9f},
    {"props/board_present_red", 4.4f, 1.4f, 0.7f, 50},
    {"props/board_present_blue", -4.6f, 2, 0.7f, 30},
    {"props/board_pond", 1.6f, -7.2f, 1},
    {"props/snowman", -5, -6, 3.4f, 160},
    {"props/sled", 2.4f, -7.2f, 2.6f, 120},
    {"props/igloo", 4.6f, 8.6f, 2, 200},
    {"props/pine_snow", -5.4f, 8, 2.2f},
    {"props/board_cane", -6, -10.4f, 1, 0},
    {"props/board_cane", 6.2f, -3.4f, 1},
    {"props/cabin_red", -6.5f, 21.5f, 2.7f},
    {"props/cabin_green", 5.5f, 22, 2.7f},
    {"props/lamp", -0.6f, 18, 3},
    {"props/board_cane", 12, 18, 1.2f},
    {"props/board_cane", -13.4f, -15, 1.2f, 0},
    {"props/snowman", 9, -20, 3, 200},
    {"props/pine_snow", -7, -19, 2.2f},
    {"props/woodpile", 1.5f, -20, 2.4f, 160},
    {"props/board_present_red", -10.5f, -19.5f, 0.9f, 35},
};

void BuildScenery(Object& root) {
    Object& scenery = root.AddChild("Scenery", {0, kGround, 0});
    scenery.Add<MeshRenderer>(Share(Primitives::Plane(Vec2(220))), Material::Toon(Color::Hex(0xB7D0F5)));
    Models::Spawn("props/board_lawn", scenery);
    const auto plant = [&](const Prop& prop) {
        Object& object = scenery.AddChild(prop.model, {prop.x, 0.12f, prop.z});
        object.SetLocalEuler({0, prop.yaw, 0});
        object.SetLocalScale(prop.scale);
        object.Add<MeshRenderer>(Models::GetMesh(prop.model));
        object.Add<BlobShadow>(0.55f);
    };
    for (const Prop& prop : kProps) plant(prop);

    // A wood closes every side of the clearing.
    auto& wood = scenery.AddChild("Wood").Add<MeshRenderer>(Models::GetMesh("props/pine_snow"));
    RandomStream random;
    for (float z = -32; z < 56; z += 5.5f) {
        for (float x = -27.5f; x < 30; x += 5.5f) {
            // Keeps the clearing open: of 16 rows of 11 places, the 10 rows from z = -26.5 to 23
            // lose the five places from x = -11 to 11, which leaves 176 - 50 = 126 trees. The
            // nearest side columns, at 16.5 less a jitter of at most 1, stay well beyond the
            // squares at x = 10.
            if (std::abs(x) < 14 && z > -27 && z < 27) continue;
            const Vec3 place{x + random.Range(-1.0f, 1.0f), 0, z + random.Range(-1.5f, 1.5f)};
            // The trees are instances of one renderer, so the wood needs a single object.
            wood.instances.push_back(
                Compose(place, Euler(0, random.Range(0.0f, 360.0f), 0), Vec3(random.Range(2.6f, 3.6f))));
        }
    }
}

PlayerAnimator& BuildAvatar(Object& parent) {
    const auto& user = DataManager::InstanceUserData();
    // Takes the skin and colour from the player's data. The avatar is set on its square later, by
    // the handler's Start.
    Object& avatar = Models::Spawn(AssetManager::GetEquipmentAsset(user.currentSkinID).model, parent).Owner();
    avatar.name = "Avatar";
    avatar.SetLocalScale(kAvatarScale);
    avatar.Add<PlayerSkinColor>().UpdateSkin(user.currentColorID);
    auto& animator = avatar.Add<PlayerAnimator>();
    animator.animRoot = avatar;
    return animator;
}

}  // namespace

Color SquareColor(BlockType kind) {
    // Indexed by the kind's value without a check, so a new BlockType needs a colour at the same
    // position here, as well as an icon in BuildBlock.
    constexpr Color kColors[] = {Color::Hex(0xFFE2A0), theme::kGo,     Color::Hex(0x7FCDF5),
                                 Color::Hex(0x6C63C4), theme::kOrange, theme::kTeal};
    return kColors[static_cast<int>(kind)];
}

void BuildBoardScene(Object& root) {
    auto& board = root.AddChild<MonopolyGameHandler>("Board");
    // The squares fetch the block template and the materials through the handler when its Start
    // sets them up, so these fields have to be filled by then.
    board.blockPrefab = Template<MonopolyBlock>("Block", BuildBlock);
    board.smokeEffectPrefab = Template<Object>("Puff", BuildPuff);
    board.hasItemIconPrefab = Template<Object>("Candy", BuildCandy);
    board.MaxBlockHasItem = kCandiesPerLap;
    for (int kind = 0; kind <= static_cast<int>(BlockType::Special_2); ++kind) {
        board.materialBlocks.push_back(Material::Toon(SquareColor(static_cast<BlockType>(kind))));
    }
    // The order of creation is the walking order: the saved currentBlock indexes rewardBlocks, and
    // square i takes row i of the data table.
    for (const Vec3& point : PathPoints()) {
        auto& square = root.AddChild<RewardBlock>("Square", point);
        square.Owner().Add<ui::KeepInView>();
        board.rewardBlocks.emplace_back(square);
    }
    board.player = BuildAvatar(root);
    BuildScenery(root);
    BuildView(root, board);
    // BuildDiceStage is an argument, so it runs before the call, and the dice and their texture
    // exist by the time the interface is built.
    MonopolyGUI::Build(root, BuildDiceStage(root, board));
}

}  // namespace wt::board
