/*
 * Puts models on a preview stage and switches the stage camera with them. Characters, badges and
 * monsters share `currentView`, where `ReplaceModel` swaps one for the next through the pool; eggs
 * have a field of their own, and boxes are handed to the caller. Calls that dress, turn or shrink
 * a model work on whatever `currentView` holds, so a model has to be started first.
 */
#include "game/ui/preview/character_view.h"

#include <map>

#include "engine/anim/models.h"
#include "engine/input/input.h"
#include "engine/render/view/camera.h"
#include "game/core/data/asset_manager.h"
#include "game/core/data/data_manager.h"
#include "game/monsters/body/monster_controller.h"
#include "game/monsters/body/monster_template.h"
#include "game/monsters/screens/versus/versus_view.h"
#include "game/shop/packs/ride_preview.h"
#include "game/ui/preview/badges.h"
#include "game/world/player/player_controller.h"

namespace wt {

namespace {

constexpr float kEggScale = 0.75f;
// Indexed by evolution stage: stage 0 keeps its full size and stage 2 is shown at 0.65.
constexpr std::array<float, kStageCount> kMonsterScales = {1, 0.7f, 0.65f};

/// The template of a model that only stands there.
const AnyTemplate& Exhibit(const std::string& model) {
    // Keeps one template for each model name, built on the first request. A map does not move its
    // elements when others are added, so the returned reference stays good as the map grows.
    static const PerRun<std::map<std::string, AnyTemplate>> exhibits;
    const auto build = [model](Object& root) {
        Models::Spawn(model, root);
        // Gives a plain model the `IView` that `ReplaceModel` and `RemoveModel` ask for.
        root.Add<Badges>();
    };
    return exhibits->try_emplace(model, model, build).first->second;
}

}  // namespace

// Sets the whole pose, so a model taken from the pool keeps no turn or scale from an earlier use.
void Badges::SetView(Vec3 position) {
    Owner().SetPosition(position);
    Owner().SetLocalRotation(kNoRotation);
    Owner().SetLocalScale(1);
}

void CharacterView::ShowCamera(bool show) {
    cameraView->SetActive(show);
}

// Tweens are killed first, so that none goes on moving an object that is back in the pool. The
// exchange empties the field, which makes a second call do nothing.
void CharacterView::RemoveModel() {
    if (!currentView) return;
    Tweens::Kill(currentView);
    currentView->Get<IView>().EndView();
    Pool::Despawn(std::exchange(currentView, nullptr));
}

// The template's object must carry an `IView`, which places it at the root.
void CharacterView::ReplaceModel(const AnyTemplate& model) {
    ShowCamera(true);
    RemoveModel();
    currentView = Pool::Spawn(Template<>(model), root);
    currentView->Get<IView>().SetView(root->Position());
}

void CharacterView::StartViewCharacter(int id) {
    ReplaceModel(GetPlayerPrefab(id));
}

// Needs a character on the stage, as started by `StartViewCharacter`; the same holds for the
// vehicle and the rod.
void CharacterView::StartViewHat(int id) {
    ShowCamera(true);
    currentView->Get<PlayerController>().SpawnHat(id);
}

void CharacterView::StartViewVehicle(int id) {
    ShowCamera(true);
    currentView->Get<PlayerController>().SpawnVehicle(id);
}

void CharacterView::StartViewRod(int id) {
    ShowCamera(true);
    currentView->Get<PlayerController>().SpawnRod(id);
}

void CharacterView::EndViewCharacter() {
    ShowCamera(false);
    RemoveModel();
}

void CharacterView::StartViewBadges(int id) {
    ReplaceModel(Exhibit(AssetManager::GetBadgesAsset(id).model));
}

void CharacterView::EndViewBadges() {
    EndViewCharacter();
}

void CharacterView::StartViewMonster(int id, int level, bool isEvoLevel) {
    const int stage = isEvoLevel ? level : DataManager::GetEvolutionLevel(id, level);
    ReplaceModel(GetMonsterPrefab(id, stage));
    currentView->Get<MonsterController>().PlayVoiceSfx();
    // Set after `ReplaceModel`, because `SetView` may set a scale of its own.
    currentView->SetLocalScale(kMonsterScales.at(stage));
}

void CharacterView::EndViewMonster() {
    // Undoes the stage's scale before the model returns to the pool.
    if (currentView) currentView->SetLocalScale(1);
    EndViewCharacter();
}

void CharacterView::StartViewAction() {
    if (currentView) currentView->Get<IView>().StartViewAction();
}

void CharacterView::MinimizeMonster(float rate) {
    currentView->SetLocalScale(rate);
}

void CharacterView::RotateMonster(float seconds) {
    // A turn from 30 degrees goes to -330. Both are the same direction, so `Beyond360` is needed
    // to make the tween go the whole way round.
    const Vec3 fullTurn = currentView->LocalEuler() - Vec3(0, 360, 0);
    Tweens::RotateLocal(currentView, fullTurn, seconds, Tweens::Turn::Beyond360).Ease(Ease::Linear);
    // Shrinks in half the time: with 2 seconds, the model is tiny after 1 and the turn runs on.
    Tweens::Scale(currentView, 0.01f, seconds / 2).Ease(Ease::Linear);
}

void CharacterView::DoScale(float seconds) {
    Tweens::Scale(currentView, 0.0f, seconds).OnComplete([this] { EndViewMonster(); });
}

void CharacterView::StartViewEgg(bool /*isEgg*/, int id) {
    // Clears an earlier egg and also turns the camera off, so the camera is turned on after it.
    EndViewEgg();
    ShowCamera(true);
    currentEgg = Pool::Spawn(Template<>(Exhibit(AssetManager::GetItemAsset(id).model)), root);
    currentEgg->SetLocalPose(kZero, kNoRotation, Vec3(kEggScale));
    // Loops until it is killed, by `EggShake` or `EndViewEgg`.
    Tweens::ShakeRotation(currentEgg, 1, {15, 0, 15}, 10).Loops(kLoopForever).Unscaled();
}

void CharacterView::EggShake(Action callback) {
    constexpr float kShakeSeconds = 2.5f;
    constexpr int kBursts = 10;  // Each shake dies away; many short ones keep up the strength to the end.
    // Ends the idle shake, which may stop at a tilt, so the rotation is reset before the stronger
    // one starts.
    Tweens::Kill(currentEgg);
    currentEgg->SetLocalRotation(kNoRotation);
    // Ten bursts of 0.25 seconds make up the 2.5; the callback runs after the last.
    Tweens::ShakeRotation(currentEgg, kShakeSeconds / kBursts, {10, 0, 10}, 25)
        .Loops(kBursts)
        .Unscaled()
        .OnComplete(std::move(callback));
}

void CharacterView::EndViewEgg() {
    ShowCamera(false);
    if (!currentEgg) return;
    Tweens::Kill(currentEgg);
    Pool::Despawn(std::exchange(currentEgg, nullptr));
}

// `id` counts from the normal chest, so 0 is that chest. The box is instantiated and not pooled,
// and no field keeps it, which is why `EndViewBox` needs it back and destroys it.
Object& CharacterView::StartViewBox(int id) {
    ShowCamera(true);
    return Template<>(Exhibit(AssetManager::GetItemAsset(ItemID::Normal_Chest + id).model)).Instantiate(root);
}

void CharacterView::EndViewBox(ObjectArg box) {
    ShowCamera(false);
    Destroy(box);
}

// `index` is cast without a check, so it must be a value of `ShopView::ViewType`.
void CharacterView::ShowOfferView(int index) {
    uiShopView->SetActive(true);
    uiShopView->Show(static_cast<ShopView::ViewType>(index));
}

void CharacterView::HideAllOfferUI() {
    if (uiShopView) uiShopView->HideAllCamera();
}

void CharacterView::ShowVersusView(int playerID, int EnemyID, int EnemyLevel) {
    ShowCamera(false);
    versusView->SetActive(true);
    versusView->Show(playerID, EnemyID, EnemyLevel);
}

// Leaves the stage camera off; the next model started turns it on again.
void CharacterView::HideVersusView() {
    versusView->Hide();
    versusView->SetActive(false);
}

void CharacterView::ShowUIDragonOfferView() {
    ShowOfferView(0);
}

void CharacterView::ShowUIFoxOfferView() {
    ShowOfferView(1);
}

void CharacterView::ShowUIReindeerOfferView() {
    ShowOfferView(2);
}

// Returns at the first key found, so at most one offer opens in a frame, with Q before W before E.
void CharacterView::Update() {
    if (Input::KeyPressed(Key::Q)) return ShowUIDragonOfferView();
    if (Input::KeyPressed(Key::W)) return ShowUIFoxOfferView();
    if (Input::KeyPressed(Key::E)) return ShowUIReindeerOfferView();
}

}  // namespace wt
