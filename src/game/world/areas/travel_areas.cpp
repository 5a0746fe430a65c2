/*
 * Wires each travel spot to a button of the home screen: stepping in shows the button, stepping
 * out hides it. The doors, the road's end and the start of a jumping course get their trigger and
 * marker from BuildSpot. Surfing places two box triggers of its own instead, one to set out from
 * and one that brings the player back ashore.
 */
#include "game/world/areas/travel_areas.h"

#include "engine/physics/collider.h"
#include "engine/ui/ui.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/ui/theme.h"
#include "game/world/player/arrows.h"
#include "game/world/player/player_controller.h"
#include "game/world/player/surfing.h"

namespace wt {
namespace {

constexpr float kDoorRadius = 0.5f;
constexpr float kLaneWidth = 6;
constexpr float kWaterLandingZ = 2.2f;

TriggerPoint& AddBoxPoint(Object& object, Vec3 size, Vec3 center) {
    object.Add<BoxCollider>(size, center).SetTrigger();
    return object.Add<TriggerPoint>();
}

}  // namespace

void MoveIndoorAreaController::Build() {
    BuildSpot({.color = theme::kGold, .radius = kDoorRadius}, &MoveIndoorAreaController::StartInteractingDiggingArea,
              &MoveIndoorAreaController::StopInteractingDiggingArea);
}

void MoveIndoorAreaController::Init(const SpecialAreaDataConfig& row, SpecialAreaDataRuntime* record) {
    SpecialArea::Init(row, record);
    toIndoorIndex = row.value1;
}

void MoveIndoorAreaController::StartInteractingDiggingArea() {
    GameplayManager& game = *GameplayManager::Instance();
    // Both are set before the button shows, so that a press finds this door's room and position.
    // Leaving does not clear them; the next door entered overwrites them.
    game.TargetRoomIndex = toIndoorIndex;
    game.SaveWorldPosition = Owner().Position();
    ShowButton(&HomeScreen::goInsideBtn, true);
}

void MoveIndoorAreaController::StopInteractingDiggingArea() {
    ShowButton(&HomeScreen::goInsideBtn, false);
}

void MoveOutdoorAreaController::Build() {
    BuildSpot({.color = theme::kGold, .radius = kDoorRadius}, &MoveOutdoorAreaController::StartInteractingDiggingArea,
              &MoveOutdoorAreaController::StopInteractingDiggingArea);
}

void MoveOutdoorAreaController::StartInteractingDiggingArea() {
    ShowButton(&HomeScreen::goOutsideBtn, true);
}

void MoveOutdoorAreaController::StopInteractingDiggingArea() {
    ShowButton(&HomeScreen::goOutsideBtn, false);
}

void ComingSoonArea::Build() {
    BuildSpot(
        {.icon = "action_coming_soon", .color = theme::kPink, .label = "The trail goes on...", .signsTheWay = true},
        &ComingSoonArea::StartInteractingDiggingArea, &ComingSoonArea::StopInteractingDiggingArea);
}

void ComingSoonArea::StartInteractingDiggingArea() {
    ShowButton(&HomeScreen::comingSoonBtn, true);
}

void ComingSoonArea::StopInteractingDiggingArea() {
    ShowButton(&HomeScreen::comingSoonBtn, false);
}

void JumpAreaController::Build() {
    BuildSpot({.icon = "action_jump", .color = theme::kOrange}, &JumpAreaController::OnInteractedTriggerPoint,
              &JumpAreaController::OnLeaveTriggerPoint);
}

void JumpAreaController::OnInteractedTriggerPoint() {
    // The camera controller watches this button as well: while it is active, the walking camera's
    // view widens by up to 20 degrees.
    ShowButton(&HomeScreen::jumpingBtn, true);
    Arrow& arrow = *GameplayManager::Instance()->player->arrow;
    arrow.SetTarget();
    arrow.SetActive(true);
    arrow.SetYPos(0);
}

void JumpAreaController::OnLeaveTriggerPoint() {
    ShowButton(&HomeScreen::jumpingBtn, false);
    GameplayManager::Instance()->player->arrow->SetActive(false);
}

void SurfingAreaController::Build() {
    pointStart = AddBoxPoint(Owner().AddChild("Shore"), {3, 1, 1}, {0, 0.5f, -0.1f});
    pointStart->onEnter.Connect(this, &SurfingAreaController::OnShowSurfing);
    pointStart->onExit.Connect(this, &SurfingAreaController::OnOffSurfing);

    // The object stands where the leap lands, 2.2 ahead of the area, but its box is shifted back
    // by 1 - 2.2 = -1.2. The box is thus centred 1 ahead and spans 0.7 to 1.3, clear of the
    // shore's box, which ends at 0.4, so a surfer coming back meets it before the shore.
    pointEnd = AddBoxPoint(Owner().AddChild("Water", {0, 0, kWaterLandingZ}), {kLaneWidth, 1, 0.6f},
                           {0, 0.5f, 1 - kWaterLandingZ});
    pointEnd->onEnter.Connect(this, &SurfingAreaController::OnEndSurfing);

    // The radius here sizes only the ring; the boxes above decide when the player is in.
    BuildMarker({.icon = "action_surf", .color = theme::kInfo, .radius = 0.5f});
}

void SurfingAreaController::OnShowSurfing() {
    ShowButton(&HomeScreen::surfingBtn, true);
    // The home screen holds on to this callback, which may outlive the area, so it keeps a Ref and
    // tests it before the call.
    Home().SetListenerSurfing([self = Ref(this)] {
        if (self) self->Surfing();
    });
}

void SurfingAreaController::OnOffSurfing() {
    ShowButton(&HomeScreen::surfingBtn, false);
}

void SurfingAreaController::Surfing() {
    // The leap has the player's capsule off, so the shore never hears them leave.
    OnOffSurfing();
    LeapOntoWater(pointEnd->Owner().Position());
}

void SurfingAreaController::OnEndSurfing() {
    // Only a surfing player is brought ashore; one who enters the water's box in another state is
    // ignored.
    if (GameplayManager::Instance()->state != GameplayManager::GameState::Surfing) return;
    LeapAshore(pointStart->Owner().Position());
}

}  // namespace wt
