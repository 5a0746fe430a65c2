/*
 * Runs the apples a player walks into, from scattering to pick-up, and the lesson built round the
 * first three. FoodSpawner counts down on IngameTimeCounter, takes a batch from the pool and gives
 * each apple a callback that returns it; an apple ends by flying to the player or by running out
 * of time, and both ways go through Vanish. The lesson's apples sit under FoodTutorial without
 * Init, so they have no timeout and no callback, and RemoveFood hides them instead. Progress is
 * kept in OtherDataRuntime: tutFood while the lesson is on, tutFoodPicked with one bit per apple.
 */
#include "game/world/pickups/food.h"

#include "engine/physics/collider.h"
#include "engine/render/drawables/blob_shadow.h"
#include "engine/render/drawables/mesh_renderer.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/core/time/time_counter.h"
#include "game/monsters/effects/effect_manager.h"
#include "game/services/analytics/firebase_manager.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/audio/vibration_extension.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/world/movement/world_layers.h"
#include "game/world/pickups/collectables.h"
#include "game/world/player/arrows.h"
#include "game/world/player/player_controller.h"
#include "game/world/speech/world_signs.h"

namespace wt {
namespace {

constexpr float kAppleSize = 0.36f;
constexpr float kPullRadius = 0.65f;
constexpr float kCollectDistance = 0.5f;
constexpr float kBounceDistance = 0.3f;

/// In the glade behind the first trainer.
const std::array<Vec3, 3> kTutorialApples{{{-1.5f, 0, -20.4f}, {1.4f, 0, -19.6f}, {-0.4f, 0, -18.2f}}};

void BuildApple(Object& root) {
    root.Add<Food>();
    root.Add<SphereCollider>(kPullRadius).SetTrigger();
    root.Add<BlobShadow>(0.17f);
    Object& floating = root.AddChild("Floating", {0, 0.08f, 0});
    auto& hover = floating.Add<Hover>();
    hover.rise = 0.04f;
    hover.spin = 60;
    ShowModelAtSize(floating.AddChild<MeshRenderer>("Model"), "items/apple", kAppleSize);
}

// FoodTutorial is added before the apples are made under the root, because Food::OnEnable looks
// for it on the parent. The order of kTutorialApples is also the bit order of tutFoodPicked, so
// reordering it changes which apples a stored value counts as picked.
void BuildTutorial(Object& root) {
    auto& tutorial = root.Add<FoodTutorial>();
    for (const Vec3& position : kTutorialApples) {
        tutorial.placed.emplace_back(Food::Prefab().Instantiate(position, kNoRotation, root));
    }
    tutorial.foods = tutorial.placed;
    tutorial.tutRoot = root.AddChild("Guide");
    tutorial.tutArrow = tutorial.tutRoot->AddChild("Arrow");
    AddPointer(*tutorial.tutArrow, kLessonPointerPlace);
}

}  // namespace

const Template<Food>& Food::Prefab() {
    static const Template<Food> prefab("Apple", BuildApple);
    return prefab;
}

void Food::Init(float despawnSeconds, bool timesOut, TakeBack takeBack) {
    _despawnTimeLeft = despawnSeconds;
    _isDespawn = timesOut;
    _deSpawnFoodAction = std::move(takeBack);
}

// Needs Init first, since without the timeout flag it does nothing. A set clock_ means the apple
// is counting already, so a second call cannot subscribe it twice.
void Food::StartDespawn() {
    if (!_isDespawn || clock_) return;
    clock_ = IngameTimeCounter::Instance();
    clock_->AddEventCounterCallBack(this, &Food::CountDown);
}

void Food::OnEnable() {
    complete = false;
    // An apple shows whole between the buttons, or not at all.
    GameplayManager::KeepAtHandInView(Owner());
    if (DataManager::InstanceOtherDataRuntime().tutFood) tutorial = Owner().Parent()->TryGet<FoodTutorial>();
}

// Clearing clock_ lets StartDespawn subscribe again. The time left is kept, so an apple switched
// off with 4 seconds to go resumes from 4.
void Food::OnDisable() {
    if (clock_) clock_->RemoveEventCounterCallBack(this, &Food::CountDown);
    clock_ = nullptr;
}

void Food::CountDown(float seconds) {
    _despawnTimeLeft -= seconds;
    if (_despawnTimeLeft <= 0) Vanish();
}

void Food::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag(kPlayerTag) || complete || GameplayManager::Instance()->worldSpeed != 1) return;
    complete = true;
    // The drop's tweens would pull against the flight, and killing them midway can leave the apple
    // at a fraction of its size, hence the scale of 1.
    Tweens::Kill(Owner());
    Owner().SetLocalScale(1);
    StartRoutine(IEFlyTo(other.Owner()));
}

// Steps by speed * Delta, about 0.13 units at 60 frames a second, and reads the player's position
// anew each frame to follow a moving one. If the player object goes away, the loop ends and the
// apple is still collected.
Routine Food::IEFlyTo(Ref<Object> player) {
    while (player && glm::distance(Owner().Position(), player->Position()) > kCollectDistance) {
        Owner().SetPosition(MoveTowards(Owner().Position(), player->Position(), speed * Time::Delta()));
        co_await NextFrame();
    }
    Collect();
}

void Food::Collect() {
    const Vec3 at = Owner().Position();
    if (tutorial) tutorial->RemoveFood(*this);
    AudioManager::Instance()->PlaySoundCollectApple();
    GuiManager::Instance()->FoodCoinCol(at.x, at.y, at.z, 0);
    VibrationExtension::VibCollectFood();
    Vanish();
}

void Food::Vanish() {
    EffectManager::Instance()->SpawnSmokeExplosion(Owner().Position());
    if (_deSpawnFoodAction) _deSpawnFoodAction(*this);
}

const Template<FoodSpawner>& FoodSpawner::Prefab() {
    static const Template<FoodSpawner> prefab("AppleSpawner", [](Object& root) { root.Add<FoodSpawner>(); });
    return prefab;
}

void FoodSpawner::Init(const FoodSpawnerDataConfig& row) {
    Owner().SetLocalPosition(row.localPosition);
    settings_ = row;
    DrawDelay();
}

void FoodSpawner::OnEnable() {
    for (const Ref<Food>& apple : _listFood) apple->StartDespawn();
    clock_ = IngameTimeCounter::Instance();
    clock_->AddEventCounterCallBack(this, &FoodSpawner::CountDown);
}

void FoodSpawner::OnDisable() {
    if (clock_) clock_->RemoveEventCounterCallBack(this, &FoodSpawner::CountDown);
}

void FoodSpawner::DrawDelay() {
    _spawnTimeLeft = Random::Range(settings_.spawnDelayTimeInterval.x, settings_.spawnDelayTimeInterval.y);
}

// At most one batch falls per call: the delay is drawn afresh and any overshoot is dropped, so a
// step of 30 seconds with 1 left still gives one batch.
void FoodSpawner::CountDown(float seconds) {
    _spawnTimeLeft -= seconds;
    if (_spawnTimeLeft > 0) return;
    DrawDelay();
    const int count = Random::Range(settings_.spawnAmmountInterval.x, settings_.spawnAmmountInterval.y);
    for (int i = 0; i < count; ++i) Drop();
}

void FoodSpawner::Drop() {
    const Vec3 origin = Owner().Position();
    Food& apple = Pool::Spawn(Food::Prefab(), origin + kUp, kNoRotation, this);
    // The callback captures this spawner, which therefore has to outlive the apples it has out.
    // Init comes before StartDespawn, which reads the flag set here.
    apple.Init(settings_.despawnTime, true, [this](Food& gone) { DespawnFood(gone); });
    apple.StartDespawn();
    _listFood.emplace_back(apple);

    // The circle's y becomes z. With a radius of 2, a draw of (0.3, 0.4) lands 1 unit out, and the
    // second jump carries the apple 0.3 further the same way, to 1.3.
    const Vec2 scatter = Random::InsideUnitCircle() * settings_.radius;
    const Vec3 landing = origin + Vec3(scatter.x, 0, scatter.y);
    apple.Owner().SetLocalScale(0);
    Tweens::Sequence(apple.Owner())
        .Append(Tweens::Jump(apple, landing, 0.5f, 1, 0.5f))
        .Append(Tweens::Jump(apple, landing + Normalized(landing - origin) * kBounceDistance, 0.1f, 3, 1.2f))
        .Join(Tweens::Scale(apple, 1.0f, 0.3f));
}

void FoodSpawner::DespawnFood(Food& apple) {
    std::erase(_listFood, &apple);
    // Otherwise a drop still in progress could go on moving an apple that the pool hands out
    // again.
    Tweens::Kill(apple.Owner());
    Pool::Despawn(apple);
}

// DespawnFood erases from _listFood, which would invalidate a range loop, so the last apple is
// taken until none is left.
void FoodSpawner::ClearAllFoods() {
    while (!_listFood.empty()) DespawnFood(*_listFood.back());
}

const Template<FoodTutorial>& FoodTutorial::Prefab() {
    static const Template<FoodTutorial> prefab("FoodTutorial", BuildTutorial);
    return prefab;
}

// The apples picked up before a restart stay picked up, and the hint says how many are left.
void FoodTutorial::OnEnable() {
    // Bit i stands for placed[i]: a value of 5, binary 101, hides the apples at 0 and 2 and leaves
    // the one at 1.
    const int picked = DataManager::InstanceOtherDataRuntime().tutFoodPicked;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        if ((picked >> i & 1) == 0) continue;
        std::erase(foods, placed[i]);
        placed[i]->SetActive(false);
    }
    if (foods.empty()) return Finish();
    ShowHint();
}

// The hint belongs to the home screen and would outlast the lesson. The GUI or its screen may be
// gone by now, hence the checks.
void FoodTutorial::OnDisable() {
    if (const Ref<GuiManager> gui = GuiManager::Instance(); gui && gui->homeScreen) gui->homeScreen->ShowLessonHint({});
}

void FoodTutorial::ShowHint() const {
    GuiManager::Instance()->homeScreen->ShowLessonHint(
        foods.size() == 1 ? "Pick up the last apple" : fmt::format("Pick up the apples: {} left", foods.size()));
}

void FoodTutorial::LateUpdate() {
    const Ref<PlayerController>& player = GameplayManager::Instance()->player;
    if (!player || foods.empty()) return;
    const Vec3 at = player->Owner().Position();
    tutRoot->SetPosition(at);
    tutArrow->SetRotation(LookRotation(Flat(GetClosestFoot(at)->Owner().Position() - at)));
}

Food* FoodTutorial::GetClosestFoot(Vec3 position) const {
    const auto closest = std::ranges::min_element(
        foods, {}, [&](const Ref<Food>& apple) { return glm::distance(apple->Owner().Position(), position); });
    return closest == foods.end() ? nullptr : closest->Get();
}

void FoodTutorial::RemoveFood(Food& apple) {
    if (std::erase(foods, &apple) > 0) apple.SetActive(false);
    OtherDataRuntime& other = DataManager::InstanceOtherDataRuntime();
    if (const auto at = std::ranges::find(placed, &apple); at != placed.end()) {
        // The bit comes from the index in placed, which stays fixed, and not from foods, whose
        // indexes shift with each pick. The third apple sets 1 << 2, which is 4.
        other.tutFoodPicked |= 1 << (at - placed.begin());
        other.IsChanged = true;
    }
    if (!foods.empty()) return ShowHint();
    Finish();
}

void FoodTutorial::Finish() {
    // The exchange lets the closing steps run once: a call that finds tutFood already false
    // returns without reporting or destroying anything.
    if (!std::exchange(DataManager::InstanceOtherDataRuntime().tutFood, false)) return;
    FirebaseManager::Instance()->ReportOnce(&FirstOpenEvent::theThirdAppleCollected, "QRV_CP09");
    GuiManager::Instance()->homeScreen->ShowLessonHint({});
    GuiManager::Instance()->homeScreen->CheckUpgradeFood();
    Destroy(this);
}

}  // namespace wt
