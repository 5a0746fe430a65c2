/*
 * Builds, lays out and hands over the balls and chests that lie on a map. A pooled object is built
 * once from its template, then `Init` picks the grade and `Lay` ties it to its saved record, or
 * sends it back at once. When the player touches it, `Collect` names the item, the popup shows it,
 * and the object returns to the pool.
 */
#include "game/world/pickups/collectables.h"

#include <array>

#include "engine/anim/models.h"
#include "engine/physics/collider.h"
#include "engine/render/drawables/blob_shadow.h"
#include "engine/render/drawables/sprite_renderer.h"
#include "engine/render/pictures/shapes.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/services/analytics/analytics.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/audio/vibration_extension.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/world/movement/world_layers.h"
#include "game/world/pickups/reward_popup.h"
#include "game/world/speech/world_signs.h"

namespace wt {
namespace {

// Indexed by grade, so the order has to match the values of `BallType`, as the chests' has to
// match `ChestType`.
constexpr std::array kBallModels{"items/ball_teal", "items/ball_violet", "items/ball_gold"};
constexpr std::array kChestModels{"items/box_normal", "items/box_rare", "items/box_legend"};
constexpr float kBallSize = 0.42f;
constexpr float kChestSize = 0.6f;
constexpr float kTriggerRadius = 0.25f;

template <class Kind>
void BuildCollectable(Object& root) {
    auto& item = root.Add<Kind>();
    // Raised by its own radius, the sphere rests on the ground and reaches up to 0.5.
    root.Add<SphereCollider>(kTriggerRadius, Vec3(0, kTriggerRadius, 0)).SetTrigger();
    root.Add<BlobShadow>(0.24f);

    Object& halo = root.AddChild("Halo", {0, 0.04f, 0});
    halo.Add<SpriteRenderer>(Shapes::Glow(), Vec2(1.3f), Facing::Up).color = Color::Hex(0xFFF6B0, 0.9f);
    halo.Add<Hover>().swell = 0.15f;

    // The hover moves this holder, which leaves the model's own pose below it free for
    // `ShowModelAtSize`. The halo and shadow stay on the ground.
    Object& floating = root.AddChild("Floating", {0, 0.14f, 0});
    auto& hover = floating.Add<Hover>();
    hover.rise = 0.05f;
    hover.spin = 70;
    item.look = floating.AddChild<MeshRenderer>("Model");
}

}  // namespace

void ShowModelAtSize(MeshRenderer& renderer, std::string_view model, float size) {
    renderer.mesh = Models::GetMesh(model);
    const Bounds bounds = Models::GetBounds(model);
    const Vec3 extent = bounds.max - bounds.min;
    // The largest side becomes `size`: a model 2 units tall and 1 wide, shown at 0.6, is scaled by
    // 0.3. The 0.01 keeps an empty model from dividing by zero.
    const float scale = size / std::max({extent.x, extent.y, extent.z, 0.01f});
    // Lifts the lowest point to the parent's origin: with a bottom at -1 and a scale of 0.3, the
    // model goes up by 0.3.
    renderer.Owner().SetLocalPose({0, -bounds.min.y * scale, 0}, kNoRotation, Vec3(scale));
}

void Collectable::Lay(CollectableDataRuntime& entry, Vec3 localPosition, int grade, std::span<const char* const> models,
                      float size) {
    id = entry.id;
    // Kept as a pointer, so the record must stay in place for as long as this lies on the map.
    _runtimeData = &entry;
    // The object may come from the pool with the flag still set from its last pickup, and could
    // then not be picked up.
    picked_ = false;
    if (entry.isCollected || grade < 0 || grade >= std::ssize(models)) return Pool::Despawn(this);
    Owner().SetLocalPosition(localPosition);
    ShowModelAtSize(*look, models[grade], size);
    GameplayManager::KeepAtHandInView(Owner());
}

void Collectable::OnTriggerEnter(Collider& other) {
    // The order matters: `picked_` is set only once the other tests pass, so a monster walking
    // through does not use up the pickup. A second touch before the despawn finds it set and
    // grants nothing more.
    if (!other.CompareTag(kPlayerTag) || _runtimeData->isCollected || std::exchange(picked_, true)) return;
    AudioManager::Instance()->PlaySoundCollectApple();
    RewardPopup& popup = *GuiManager::Instance()->homeScreen->rewardPopup;
    popup.Init(Collect(), *_runtimeData);
    popup.Show();
    VibrationExtension::VibCollectBall();
    Pool::Despawn(this);
}

const Template<CollectableBall>& CollectableBall::Prefab() {
    static const Template<CollectableBall> prefab("Ball", BuildCollectable<CollectableBall>);
    return prefab;
}

void CollectableBall::Init(const CollectableBallDataConfig& row, PlaceDataRuntime& place) {
    const int grade = static_cast<int>(row.ballType);
    ballType = row.ballType;
    // Relies on the item ids following each other in grade order: grade 2 gives `Ball_0` + 2 and
    // the third model.
    ballID = ItemID::Ball_0 + grade;
    Lay(place.GetCollectableBallDataRuntime(row.id), row.localPosition, grade, kBallModels, kBallSize);
}

int CollectableBall::Collect() {
    DataManager::InstanceUserData().bag.AddItem(ballID, 1);
    // The exchange sets the flag and returns its old value, so the event is logged for the first
    // ball only, while the flag stays set.
    if (!std::exchange(DataManager::InstanceOtherDataRuntime().Ball_Collect_display, true)) {
        Analytics::LogEvent("Ball_Collect_display");
    }
    return ballID;
}

const Template<CollectableChest>& CollectableChest::Prefab() {
    static const Template<CollectableChest> prefab("Chest", BuildCollectable<CollectableChest>);
    return prefab;
}

void CollectableChest::Init(const CollectableChestDataConfig& row, PlaceDataRuntime& place) {
    const int grade = static_cast<int>(row.chestType);
    chestType = row.chestType;
    // Only names the item: unlike a ball, a chest is not added to the bag by its `Collect`.
    chestID = ItemID::Normal_Chest + grade;
    Lay(place.GetCollectableChestDataRuntime(row.id), row.localPosition, grade, kChestModels, kChestSize);
}

}  // namespace wt
