/*
 * Starts the game's state machine, drives it each frame and switches its states. Start repairs the
 * saved place, picks the first state from saved data and begins it; from then on ChangeState ends
 * the old state and begins the next. cState only points into states_, which owns the objects, so
 * they must be added before Start runs. Apart from the states, the list of world holders decides
 * worldSpeed, and a routine brings up the opening offer.
 */
#include "game/core/flow/gameplay_manager.h"

#include <algorithm>

#include "engine/core/diagnostics/log.h"
#include "engine/platform/device_facts.h"
#include "game/core/data/data_manager.h"
#include "game/core/data/saves/record_repair.h"
#include "game/core/flow/calm_moment.h"
#include "game/core/time/time_counter.h"
#include "game/core/time/timer.h"
#include "game/shop/offers/user_offer_screen.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/world/camera/camera_controller.h"
#include "game/world/maps/catalogue/map_catalogue.h"

namespace wt {
namespace {

/// Of time at ease on the home screen before the opening offer comes up.
constexpr float kOpeningOfferDelaySeconds = 0.5f;

}  // namespace

void GameplayManager::Start() {
    canBattle = true;
    const WorldTextAssetDataSO& maps = WorldTextAssetDataSO::Get();
    // Comes before the saved world and room are read for the music and the PvP hall, and gets the
    // number of maps and room layouts that exist.
    RepairPlace(DataManager::InstanceTransformDataRuntime(), static_cast<int>(maps.worldTextAssetDatas.size()),
                static_cast<int>(maps.indoorLayoutTextAssets.size()));
    const TransformDataRuntime& place = DataManager::InstanceTransformDataRuntime();
    const auto audio = AudioManager::Instance();
    audio->PlayMainMusicBG(place.currentWorldID);
    // Volume drops to 0 first so that the tween to 1 is heard as a fade-in.
    audio->SetBGMusicVolumn(0);
    audio->TweeningBGMusicVolumn(1, 1);

    // This branch leaves InitGame out; EndCustomizeState calls it once customizing is over.
    if (DataManager::InstanceUserData().ShowCustomizePanel()) {
        state = GameState::Customize;
    } else {
        InitGame();
        CheckStartState(DataManager::InstanceUserData().currentVehicleID);
    }
    InitDaily();
    // The first state is begun by hand: ChangeState would refuse it, as `state` already holds the
    // target, and there is no earlier state to end.
    ChangeCurrentState();
    cState->OnBegin();
    GuiManager::Instance()->ShowUnopenedBox();
    GuiManager::Instance()->ShowLeftOverReward();
    GuiManager::Instance()->BuildScreensAhead();

    StartRoutine(IEOpeningOffer());
    SetPvPHallShown(place.currentIndoorID == kPvPHallRoom);
    CheckTutFood();
}

void GameplayManager::Update() {
    if (cState) cState->OnUpdate();
    TrackPosition();
    NoteFirstStep();
    LeadToNextLesson();
    GuiManager::Instance()->homeScreen->OnCheckShopNotify();
    CheckNetwork();
}

void GameplayManager::NoteFirstStep() {
    constexpr float kLeastSteer = 0.1f;  // Of the joystick's reach.
    // Once set, stepped_ stays set, and the joystick is no longer read. Steering counts only while
    // roaming.
    if (stepped_ || !IsRoaming()) return;
    stepped_ = glm::length(GuiManager::Instance()->homeScreen->PlayerInput()) > kLeastSteer;
}

// Surfing wins over an equipped vehicle; a vehicle id of -1 means none.
void GameplayManager::CheckStartState(int vehicleID) {
    if (DataManager::InstanceTransformDataRuntime().canSurf) {
        state = GameState::Surfing;
    } else {
        state = vehicleID == -1 ? GameState::BasicMovement : GameState::Vehicle;
    }
}

void GameplayManager::InitDaily() {
    UserDataRuntime& user = DataManager::InstanceUserData();
    if (!RealTimeCounter::CheckIfPassADay(user.LastTimeEnterGame())) return;
    DataManager::InstanceDailyDataRuntime().dailyRewardDataRuntime.hasClaimedRewardToday = false;
    DataManager::InstanceOtherDataRuntime().notifyDaily = true;
    // Storing the date makes later starts on the same day return early, so the daily flags are
    // reset once a day.
    user.SetLastTimeEnterGame(RealTimeCounter::CurrentDate());
    user.subpackClaimed = false;
}

// The offers wait for a calm moment on the home screen: a start beside a trainer, a line or a lesson comes first,
// and the sheet never lands under a finger that was on its way to something else.
Routine GameplayManager::IEOpeningOffer() {
    offerWaits_ = UserOfferScreen::IsOpen();
    if (offerWaits_) {
        co_await UntilCalmAtHome(kOpeningOfferDelaySeconds);
    } else {
        co_await Seconds(kOpeningOfferDelaySeconds);
    }
    // Cleared just before the offer is shown, so OpeningOfferWaits is true only during the wait.
    offerWaits_ = false;
    Log::Debug("Check Point 2 ");
    GuiManager::Instance()->userOfferScreen->ShowOpenOffer(true, DataManager::InstanceUserOffer().userType);
    isStartGame = true;
}

void GameplayManager::HoldWorld(const void* holder) {
    if (!CheckIfExist()) return;
    GameplayManager& game = *Instance();
    // A holder is listed once however often it holds, so a single release is enough. With the shop
    // and a box holding, worldSpeed stays 0 until both have let go.
    if (std::ranges::find(game.worldHolders_, holder) == game.worldHolders_.end()) game.worldHolders_.push_back(holder);
    game.SetWorldSpeed();
}

void GameplayManager::ReleaseWorld(const void* holder) {
    if (!CheckIfExist()) return;
    GameplayManager& game = *Instance();
    std::erase(game.worldHolders_, holder);
    game.SetWorldSpeed();
}

void GameplayManager::RunWorld() {
    if (!CheckIfExist()) return;
    Instance()->worldHolders_.clear();
    Instance()->SetWorldSpeed();
}

// Derives the speed from the list alone, so every change to worldHolders_ must be followed by a
// call to this.
void GameplayManager::SetWorldSpeed() {
    worldSpeed = worldHolders_.empty() ? 1 : 0;
}

void GameplayManager::CheckNetwork() {
    if (!DeviceFacts::Current().online) GuiManager::Instance()->ShowInternetCheckingScreen();
}

bool GameplayManager::ChangeState(GameState target) {
    // None is exempt, so asking for it always gets as far as OnEnd.
    if (target == state && target != GameState::None) return false;
    // Walking unequips the vehicle in the user data, so a later ChangeVehicleState picks walking
    // too unless a vehicle has been equipped since.
    if (target == GameState::BasicMovement) DataManager::InstanceUserData().currentVehicleID = -1;
    cState->OnEnd();
    // Set between the two calls, so OnEnd still sees the old state and OnBegin the new one.
    state = target;
    if (target == GameState::None) return true;
    ChangeCurrentState();
    cState->OnBegin();
    return true;
}

void GameplayManager::ChangeCurrentState() {
    // The enum value is the index into states_. A slot without an object leaves cState as it was.
    if (const auto& object = states_.at(static_cast<std::size_t>(state))) cState = object.get();
}

void GameplayManager::ChangeVehicleState() {
    ChangeState(DataManager::InstanceUserData().currentVehicleID == -1 ? GameState::BasicMovement : GameState::Vehicle);
}

void GameplayManager::EndCustomizeState() {
    InitGame();
    cameraController->SetIntroCamera();
}

void GameplayManager::SetupLightGameplay(bool on) {
    gamePlayLight->SetActive(on);
}

}  // namespace wt
