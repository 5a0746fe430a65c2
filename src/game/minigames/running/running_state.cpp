/*
 * Conducts a run from the trigger at a city's edge to the arrival in the next city. The state
 * shows the road, places the runners through its area controller, and after a short hold steers
 * both of them every update. A collision puts them back and counts down again; the finish line
 * fades the screen, moves them to the area and asks the game to change state. OnEnd then records
 * and saves the new world and brings back the main map, music, camera and home screen.
 */
#include "game/minigames/running/running_state.h"

#include "engine/ui/text/text.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/core/time/timer.h"
#include "game/minigames/running/running_map_controller.h"
#include "game/minigames/running/running_screen.h"
#include "game/monsters/body/monster_controller.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/ui/theme.h"
#include "game/world/camera/camera_controller.h"
#include "game/world/maps/catalogue/map_catalogue.h"
#include "game/world/maps/main_map_controller.h"
#include "game/world/maps/world_map_controller.h"
#include "game/world/movement/follower_steering.h"
#include "game/world/player/arrows.h"
#include "game/world/player/player_controller.h"

namespace wt {
namespace {

constexpr float kHoldSeconds = 2;
constexpr float kFadeSeconds = 0.75f;
constexpr float kCameraBlendSeconds = 1;
constexpr float kSharpestTurnDegrees = 60;
constexpr float kFollowerScatter = 0.7f;
/// Squared: near enough its spot beside the player that it runs no nearer.
constexpr float kFollowerAtSpotSquared = 0.05f;

GameplayManager& Game() {
    return *GameplayManager::Instance();
}

RunningScreen& Hud() {
    return *GuiManager::Instance()->runningScreen;
}

void PlaceFollowerNear(Vec3 position) {
    const float x = Random::Range(-kFollowerScatter, kFollowerScatter);
    const Vec3 scatter{x, 0, Random::Range(-kFollowerScatter, kFollowerScatter)};
    Game().monster->SetInstantPosition(position + OffsetBeside(scatter, Game().monster->bodyRadius));
}

/// The follower runs at the side of a player there: behind them, it would hide them from the camera that follows,
/// and at the start it would stand under the hint at the foot of the screen.
Vec3 FollowerSpot(Vec3 player) {
    // Up crossed with forward, (0,1,0) × (0,0,1), is (1,0,0), so the spot lies on the +x side of
    // the player.
    const Vec3 side = glm::cross(kUp, RunningAreaController::GetDirection());
    return player + side * SideBySideGap(Game().monster->bodyRadius);
}

Vec3 FollowerToItsSpot() {
    return FollowerSpot(Game().player->Owner().Position()) - Game().monster->Owner().Position();
}

}  // namespace

void RunningAreaController::Build() {
    BuildSpot({.icon = "action_running", .color = theme::kInfo, .label = "Road", .signsTheWay = true},
              &RunningAreaController::OnInteractedTriggerPoint, &RunningAreaController::OnLeaveInteractedTriggerPoint);
    arrowDirection = Owner().AddChild("Arrow");
    AddPointer(*arrowDirection, {0, 0.1f, 1});
}

void RunningAreaController::Init(const SpecialAreaDataConfig& row, SpecialAreaDataRuntime* record) {
    SpecialArea::Init(row, record);
    // The row's value1 is the index of the city led to, and must exist in the world list, or `at`
    // below throws; value2 is the arrow's rotation.
    toCityIndex = row.value1;
    arrowDirection->SetLocalEuler(row.value2);
    label->SetText("Move to " + WorldTextAssetDataSO::Get().worldTextAssetDatas.at(toCityIndex).mapName);
}

void RunningAreaController::OnInteractedTriggerPoint() {
    // The target is stored before the button appears, so that a press finds it set.
    Game().TargetNextWorldIndex = toCityIndex;
    ShowButton(&HomeScreen::runningBtn, true);
}

void RunningAreaController::OnLeaveInteractedTriggerPoint() {
    ShowButton(&HomeScreen::runningBtn, false);
}

// Serves both the first start and each restart after a collision. The callbacks are handed over
// anew each time, and the follower is moved straight to its spot rather than running there.
void RunningAreaController::InitRun() {
    const RunningMapController& track = *Game().worldMapController->runningMapController;
    const Ref self = this;
    Game().player->InitRunning(
        track.StartPosition(), track.StartRotation(), [self] { self->OnCollideWithObstacle(); },
        [self] { self->ReachFinishLine(); });
    Game().monster->SetInstantPosition(FollowerSpot(track.StartPosition()));
}

void RunningAreaController::StartRun() {
    Hud().StartCountdown([] {
        Game().player->StartRunning();
        Hud().StartRunning();
    });
}

void RunningAreaController::OnCollideWithObstacle() {
    // The input goes off and the runners go back before the flash begins. The countdown starts
    // only once the flash has faded, so the player runs again about 1 + 3.3 = 4.3 s after the hit.
    Hud().InitRunning();
    InitRun();
    AudioManager::Instance()->PlaySoundCollide();
    Hud().DoFlashScreen(1, [self = Ref(this)] { self->StartRun(); });
}

void RunningAreaController::ReachFinishLine() {
    Hud().ReachFinishLine();
    AudioManager::Instance()->TweeningBGMusicVolumn(0, kFadeSeconds);
    AudioManager::Instance()->PlayPositiveAudio();
    // The move to the city waits for the fade-in's callback, and the fade-out is scheduled a
    // second after it, so the jump is over before the picture returns.
    GuiManager::Instance()->DoFadeIn([self = Ref(this)] {
        self->CompleteRun();
        Timer::Schedule(Game(), 1, [] { GuiManager::Instance()->DoFadeOut({}, kFadeSeconds); });
    });
}

void RunningAreaController::CompleteRun() {
    // The player and the follower are placed before the state changes, both by this area's
    // position; the follower gets a random scatter so it does not land on a fixed point.
    Game().player->CompleteRunning(Owner().Position());
    PlaceFollowerNear(Owner().Position());
    Game().ChangeVehicleState();
}

// Must be called before the state begins, since OnBegin uses the area and OnEnd the world.
void RunningState::SetCurrentRunningArea(RunningAreaController& area, int world) {
    _runningAreaController = area;
    worldIndex = world;
}

void RunningState::OnBegin() {
    // Set here alone, so the hold applies to the start of the state; after a collision the
    // countdown does the waiting.
    mtime = kHoldSeconds;
    AudioManager::Instance()->PlayMinigameMusicBG();
    AudioManager::Instance()->TweeningBGMusicVolumn(1, kFadeSeconds);
    Game().worldMapController->ShowRunningMap();
    Game().cameraController->SetRunningCamera(RunningAreaController::GetDirection(), kCameraBlendSeconds);
    GuiManager::Instance()->ShowRunningScreen();
    Game().monster->SetActive(true);
    // Comes last, as it reads the track's pose and places the follower, which has just been
    // activated.
    _runningAreaController->InitRun();
}

Vec3 RunningState::GetMonsterInput() {
    const Vec3 way = Flat(FollowerToItsSpot());
    // Height is ignored. Within about 0.22 of the spot (the root of 0.05) the follower stops,
    // which also avoids normalizing a vector of almost no length.
    return glm::dot(way, way) < kFollowerAtSpotSquared ? kZero : Normalized(way);
}

void RunningState::OnUpdate() {
    mtime = std::max(mtime - Time::Delta(), 0.0f);
    RunningInput& input = *Hud().runningInput;
    input.UpdateInput();
    // Steering becomes a heading: a DistanceX of 0.5 turns the runner 30 degrees from straight
    // ahead, and 3 is clamped to 1, giving 60.
    const Quat turn = Euler(0, std::clamp(input.DistanceX, -1.0f, 1.0f) * kSharpestTurnDegrees, 0);
    Game().player->UpdateInput(mtime > 0 ? kZero : turn * RunningAreaController::GetDirection());
    Game().monster->UpdateInput(mtime > 0 ? kZero : GetMonsterInput());
    if (mtime > 0) return;
    const Vec3 behind = FollowerToItsSpot();
    // Grows with the square of the distance: 2 away asks for a speed factor of 8, while 0.5 away
    // gives 0.5 and is raised to 1. The factor is eased in below, so the follower does not leap
    // forward.
    const float hurry = std::max(1.0f, 2 * glm::dot(behind, behind));
    Game().monster->adjustedSpeed = Lerp(Game().monster->adjustedSpeed, hurry, Time::Delta());
}

void RunningState::OnEnd() {
    DataManager::InstanceTransformDataRuntime().currentWorldID = worldIndex;
    Game().worldMapController->ShowMainMap();
    // Like the world's index above, this has to be set before the save below, or the finished
    // journey would not be stored.
    Game().worldMapController->mainMapController->GetMapDataRuntime().completeIntroMap = true;
    Game().SaveTFDataRuntime();
    AudioManager::Instance()->PlayMainMusicBG(worldIndex);
    AudioManager::Instance()->TweeningBGMusicVolumn(1, kFadeSeconds);
    Game().cameraController->SetBasicCamera(kCameraBlendSeconds);
    GuiManager::Instance()->ShowHomeScreen();
}

}  // namespace wt
