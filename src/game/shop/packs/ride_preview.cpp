/*
 * Renders each ride on a stand of its own, through its own camera, into one of the preview stage's
 * textures, and shows that texture in the interface. `ShopView` owns the stands, models and
 * turning; `UIOfferType` only remembers which ride it wants, asks the stage for it when enabled,
 * and points its image at the matching texture. The index of a ride is the link between them:
 * stand, turntable, model and texture all share it, so their orders must agree.
 */
#include "game/shop/packs/ride_preview.h"

#include "engine/anim/models.h"
#include "engine/render/studio/studio.h"
#include "engine/render/view/camera.h"
#include "engine/ui/ui.h"
#include "game/core/data/asset_manager.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/preview/character_view.h"

namespace wt {

namespace {

// Wider than the cameras' far clip of 12, so no camera sees a neighbour's ride.
constexpr float kStandSpacing = 30;
constexpr float kTurnDegreesPerSecond = 30;
constexpr float kRideSpan = 1.38f;  ///< Every ride is scaled to this along its longest side.
const Vec3 kCameraPosition{0, 0.8f, -3};

// Empty when there is no gameplay manager. `OnDisable` tests for that; the other callers need the
// stage to exist.
Ref<CharacterView> Stage() {
    const auto game = GameplayManager::Instance();
    return game ? game->characterView : Ref<CharacterView>();
}

}  // namespace

// The root and its stands are all created inactive; `Show` switches on a stand, but not the root.
ShopView& ShopView::Build(CharacterView& stage) {
    Object& root = Object::CreateInactive("ShopView", &stage.Owner());
    auto& self = root.Add<ShopView>();
    for (int i = 0; i < kRideCount; ++i) {
        Object& stand = Object::CreateInactive("Stand", &root);
        stand.SetLocalPosition({kStandSpacing * static_cast<float>(i - 1), -kStandSpacing * 2, 0});
        self.view[i] = stand;
        self.rootSpawner[i] = stand.AddChild("Turntable");

        Camera& camera = stand.AddChild<Camera>("Camera", kCameraPosition);
        // Aims the camera at the stand's origin, which is where `Show` centres the model.
        camera.Owner().SetLocalRotation(LookRotation(-kCameraPosition));
        camera.fieldOfView = 28;
        camera.farClip = 12;
        camera.backdrop = Backdrop::Transparent;
        camera.lighting = stage.cameraView->lighting;
        camera.target = stage.view[i];
    }
    return self;
}

void ShopView::Show(ViewType type) {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= kRideCount) return;
    if (!models_[index]) {
        const std::string& name = AssetManager::GetEquipmentAsset(EquipmentID::RideDragon + index).model;
        const auto bounds = Models::GetBounds(name);
        const Vec3 size = bounds.Size();
        // A model 2.76 long on its longest side gets a scale of 0.5.
        const float scale = kRideSpan / std::max({size.x, size.y, size.z});
        models_[index] = Models::Spawn(name, rootSpawner[index]).Owner();
        models_[index]->SetLocalScale(scale);
        // The offset is scaled too, because the centre was measured on the unscaled model.
        models_[index]->SetLocalPosition(-bounds.Center() * scale);
    }
    // Only a hidden stand returns to the starting angle, so showing a visible ride again does not
    // interrupt its turn.
    if (!view[index]->IsActive()) rootSpawner[index]->SetLocalEuler({0, 130, 0});
    view[index]->SetActive(true);
}

void ShopView::HideAllCamera() {
    for (const Ref<Object>& stand : view) stand->SetActive(false);
}

// Uses real time, so the rides turn at the same pace whatever the game's time scale; a full turn
// takes 12 seconds.
void ShopView::Update() {
    for (const Ref<Object>& turntable : rootSpawner) {
        turntable->Rotate({0, kTurnDegreesPerSecond * Time::RealDelta(), 0});
    }
}

// Must run before the component is enabled, as `OnEnable` picks the ride and texture from these
// fields.
kit::Widget UIOfferType::Layout(ShopView::ViewType ride, TypeOfUI place) {
    viewType = ride;
    typeOfUI = place;
    return kit::Stack(kit::Preview().Fill().Into(textureRawImg));
}

void UIOfferType::CreateImage() const {
    const auto* camera = Stage()->uiShopView->view[static_cast<int>(viewType)]->FindInChildren<Camera>(Search::All);
    Studio::Capture(*camera, camera->PixelSize()).SavePng(DataManager::Instance()->dataFolder + "/image.png");
}

void UIOfferType::OnEnable() {
    ShowRide();
    textureRawImg->texture = Stage()->view[static_cast<int>(viewType)];
}

void UIOfferType::OnDisable() {
    if (typeOfUI == TypeOfUI::ShopPack && Stage()) Stage()->HideAllOfferUI();
}

void UIOfferType::Update() {
    // An offer that closes over the shop hides every ride, also those of the shop's panels.
    if (typeOfUI == TypeOfUI::ShopPack) ShowRide();
}

void UIOfferType::ShowRide() {
    switch (viewType) {
        case ShopView::ViewType::Dragon: return Stage()->ShowUIDragonOfferView();
        case ShopView::ViewType::Fox: return Stage()->ShowUIFoxOfferView();
        case ShopView::ViewType::Reindeer: return Stage()->ShowUIReindeerOfferView();
    }
}

}  // namespace wt
