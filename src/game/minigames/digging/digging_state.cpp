/*
 * Sets up a dig site in the world and switches the game into and out of digging there. Coming near
 * the spot hands the area to DiggingState and shows the button. When the state begins, it
 * remembers that area, swaps the world camera for the area's own and puts the player into digging
 * mode; when it ends, it undoes this for the same area. Init must have run before a dig starts, as
 * StartDigging reads the record it stores.
 */
#include "game/minigames/digging/digging_state.h"

#include "engine/anim/camera/virtual_camera.h"
#include "engine/render/screen.h"
#include "engine/ui/audit/keep_in_view.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/minigames/digging/sites/digging_site_controller.h"
#include "game/monsters/body/monster_controller.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/ui/theme.h"
#include "game/world/camera/camera_controller.h"
#include "game/world/maps/main_map_controller.h"
#include "game/world/maps/world_map_controller.h"
#include "game/world/player/player_controller.h"

namespace wt {
namespace {

constexpr float kFieldOfView = 60;
constexpr float kReferenceAspect = 0.5625f;
constexpr float kReturnSeconds = 0.4f;
constexpr float kTurnSeconds = 0.3f;
constexpr float kGridScale = 0.3f;
const Vec3 kGridPlace{0, 0.05f, 2};
// From the south and at a slant, so that the player and the follower, who stand at the grid's south edge, show their
// faces rather than the tops of their heads; the view is aimed a little south of the grid to keep them above the
// screen's buttons.
const Vec3 kCameraOffset{0, 5.1f, -4.2f};
const Vec3 kCameraAim{0, 0, -0.6f};

GameplayManager& Game() {
    return *GameplayManager::Instance();
}

}  // namespace

// Points the arrow at the first child with a dig site and stops there. Where the map has none,
// nothing happens.
void DiggingAreaController::PointPlayerAtIt() {
    for (Object* area : Game().worldMapController->mainMapController->specialAreaHolder->Children()) {
        if (area->TryGet<DiggingAreaController>()) return Game().player->StartTutArrowToSomeWhere(area);
    }
}

void DiggingAreaController::Build() {
    BuildSpot({.icon = "action_digging", .color = theme::kTeal, .label = "Dig site"},
              &DiggingAreaController::StartInteractingDiggingArea, &DiggingAreaController::StopInteractingDiggingArea);
    diggingSiteFloor = marker;
    diggingPoint = Owner();
    diggingCamera = Object::CreateInactive("Camera", &Owner()).Add<VirtualCamera>();
    // The camera sits at (0, 5.15, -2.8) and looks back along its offset, so the view centres on
    // (0, 0.05, 1.4), which is 0.6 short of the grid's place.
    diggingCamera->Owner().SetLocalPose(kGridPlace + kCameraAim + kCameraOffset, LookRotation(-kCameraOffset), kOne);
    diggingSiteController = Object::CreateInactive("Sites", &Owner()).Add<DiggingSiteController>();
    diggingSiteController->Owner().Add<ui::KeepInView>();
    diggingSiteController->Owner().SetLocalPose(kGridPlace, kNoRotation, Vec3(kGridScale));
}

void DiggingAreaController::Init(const SpecialAreaDataConfig& row, SpecialAreaDataRuntime* record) {
    SpecialArea::Init(row, record);
    // Keeps a pointer into the caller's record for the current world, so that record must outlive
    // its use here.
    record_ = &record->GetDiggingDataRuntime(CurrentWorld());
}

void DiggingAreaController::StartInteractingDiggingArea() {
    Game().diggingState->SetCurrentDiggingArea(this);
    ShowButton(&HomeScreen::diggingBtn, true);
}

void DiggingAreaController::StopInteractingDiggingArea() {
    Game().diggingState->SetCurrentDiggingArea(nullptr);
    ShowButton(&HomeScreen::diggingBtn, false);
}

void DiggingAreaController::StartDigging() {
    ShowButton(&HomeScreen::diggingBtn, false);
    diggingSiteFloor->SetActive(false);
    const Vec2 screen = Screen::Size();
    // Screens wider than the reference get a narrower view, and taller ones keep the full 60
    // degrees. At 1536 by 2048 the factor is 0.75 and the view 45 degrees; at 1080 by 2400 it
    // would be 1.25 and is capped at 1.
    diggingCamera->fieldOfView = kFieldOfView * std::min(kReferenceAspect * screen.y / screen.x, 1.0f);
    diggingCamera->SetActive(true);
    diggingSiteController->SetActive(true);
    diggingSiteController->Init(*record_);
}

void DiggingAreaController::EndDigging() {
    diggingCamera->SetActive(false);
    diggingSiteFloor->SetActive(true);
    diggingSiteController->SetActive(false);
}

void DiggingState::OnBegin() {
    // OnEnd works from this copy, so a change of the current area during the dig does not alter
    // which one is closed. An area must be set before the state begins.
    started_ = area_;
    // Stops the follower's walk before it is turned.
    Game().monster->UpdateInput(kZero);
    // The follower came up behind the player, looking at the plots; it turns to the camera to watch the dig with them.
    const Vec3 view = started_->diggingCamera->Owner().Forward();
    Game().monster->SetRotation(LookRotation(-Flat(view)), kTurnSeconds);
    // The world camera goes off before StartDigging switches the area's own camera on.
    Game().cameraController->TurnOffCamera();
    GuiManager::Instance()->ShowDiggingScreen();
    started_->StartDigging();
    Game().player->StartDiggingMode(started_->diggingPoint->Position(), started_->diggingPoint->Rotation());
}

void DiggingState::OnEnd() {
    Game().cameraController->SetBasicCamera(kReturnSeconds);
    Game().player->FinishDiggingMode();
    started_->EndDigging();
    GuiManager::Instance()->ShowHomeScreen();
}

}  // namespace wt
