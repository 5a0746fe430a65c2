/*
 * Runs a camera tour when the player walks into an armed volume. Entering spends the flag, then a
 * routine hides the main panel and holds the world, visits one or two landmarks with their cards,
 * flies back and undoes the hold. The flags live in the shared runtime data, and nothing here sets
 * them again.
 */
#include "game/world/areas/trigger.h"

#include "engine/physics/collider.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/ui/overlays/intro_panel.h"
#include "game/world/camera/camera_controller.h"
#include "game/world/movement/world_layers.h"

namespace wt {
namespace {

enum Card { kLegendCard, kGymCard, kPvPCard };

constexpr float kFlightSeconds = 2;
constexpr float kReturnSeconds = 1;

Routine Visit(void (CameraController::*flyTo)(float), Card card, float staySeconds) {
    (*GameplayManager::Instance()->cameraController.*flyTo)(kFlightSeconds);
    GuiManager::Instance()->introPanel->Show(card, kFlightSeconds, staySeconds);
    // Waits out the flight as well as the stay: with a stay of 4 that is 2 + 4 = 6 seconds.
    co_await Seconds(kFlightSeconds + staySeconds);
}

void SetPlaying(const Trigger& tour, bool playing) {
    GuiManager::Instance()->homeScreen->ShowMainPanel(playing);
    if (playing) {
        GameplayManager::ReleaseWorld(&tour);
    } else {
        GameplayManager::HoldWorld(&tour);
    }
}

}  // namespace

void Trigger::AddTo(Object& object, TriggerType type) {
    object.Add<BoxCollider>().SetTrigger();
    object.Add<Trigger>().type = type;
}

// Gives a reference, so that the caller can clear the very flag it reads.
bool& Trigger::Armed() const {
    OtherDataRuntime& other = DataManager::InstanceOtherDataRuntime();
    if (type == TriggerType::Gym1) return other.tutCameraGym1;
    return type == TriggerType::Legend ? other.tutCameraLegend : other.tutCameraGym2;
}

void Trigger::OnTriggerEnter(Collider& other) {
    // The tag is tested first, so that other colliders do not spend the flag. It is cleared as the
    // tour starts, so walking in again meanwhile starts no second one.
    if (other.CompareTag(kPlayerTag) && std::exchange(Armed(), false)) StartRoutine(IETour());
}

Routine Trigger::IETour() {
    SetPlaying(*this, false);
    if (type == TriggerType::Gym1) {
        co_await Visit(&CameraController::SetMissionGymCamera, kGymCard, 4);
    } else if (type == TriggerType::Legend) {
        co_await Visit(&CameraController::SetMonsterLegendCamera, kLegendCard, 4);
    } else {
        co_await Visit(&CameraController::SetMissionGym2Camera, kGymCard, 2);
        co_await Seconds(0.05f);  // The first card is gone before the second is asked for.
        co_await Visit(&CameraController::SetMissionPvpCamera, kPvPCard, 3);
    }
    GameplayManager::Instance()->cameraController->SetBasicCamera(kReturnSeconds);
    // The panel and the world come back only after the time given to the return flight.
    co_await Seconds(kReturnSeconds);
    SetPlaying(*this, true);
}

}  // namespace wt
