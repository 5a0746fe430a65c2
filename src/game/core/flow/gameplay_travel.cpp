// The gameplay manager's journeys: roads, rooms and the digging pit. Each happens behind a fade.

#include <span>

#include "engine/core/diagnostics/log.h"
#include "engine/math/random.h"
#include "engine/ui/ui.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/core/flow/placement.h"
#include "game/core/time/timer.h"
#include "game/minigames/digging/pit/digging_gameplay_manager.h"
#include "game/minigames/running/running_state.h"
#include "game/modes/pvp/hall/pvp_hall.h"
#include "game/modes/pvp/screen/pvp_screen.h"
#include "game/monsters/body/monster_controller.h"
#include "game/services/analytics/analytics.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/world/camera/camera_controller.h"
#include "game/world/maps/indoor_map_controller.h"
#include "game/world/maps/main_map_controller.h"
#include "game/world/maps/world_map_controller.h"
#include "game/world/player/player_controller.h"

namespace wt {
namespace {

// Shared by the picture and the music, so both fade over the same time.
constexpr float kFadeSeconds = 0.75f;
constexpr float kArrivalPauseSeconds = 0.5f;
/// How far from the door the follower may come out, along x and z.
constexpr float kFollowerScatter = 0.7f;

/// An event of the opening story that is reported the first time the player passes a room's door.
struct DoorEvent {
    // Marks an event that does not depend on badges; ReportDoor then skips the comparison with the
    // badge count.
    static constexpr int kAnyBadges = -1;

    int room;
    const char* name;
    // Points to the flag that remembers the event was sent, so one loop can serve every row of the
    // tables.
    bool FunnelFlags::*sent;
    const char* debugLine;
    int badges = kAnyBadges;
};

constexpr DoorEvent kEntryEvents[] = {
    {2, "Map1_Home2_enter", &FunnelFlags::Map1_Home2_enter, "Bắn khi user enter vào home 2 (nhà đầu tiên bên trái)"},
    {3, "Map1_Home1_enter", &FunnelFlags::Map1_Home1_enter, "Bắn khi user enter vào home 1 (nhà đầu tiên bên trái)"},
    {7, "Map1_Shop_enter", &FunnelFlags::Map1_Shop_enter, "Bắn khi user đi vào shop"},
    {5, "Map1_gym1_enter", &FunnelFlags::Map1_gym1_enter, "Bắn khi user enter vào phòng gym"},
};

// Room 5 has two rows told apart by badges: leaving with 0 reports Map1_gym1_back, leaving with 1
// reports Map1_gym1_back_finish, and leaving with 2 or more reports neither.
constexpr DoorEvent kExitEvents[] = {
    {2, "Map1_Home2_back", &FunnelFlags::Map1_Home2_back, "Bắn khi user đi ra khỏi home 2"},
    {3, "Map1_Home1_back", &FunnelFlags::Map1_Home1_back, "Bắn khi user đi ra khỏi home 1"},
    {7, "Map1_Shop_back", &FunnelFlags::Map1_Shop_back, "Bắn khi user rời shop"},
    {5, "Map1_gym1_back", &FunnelFlags::Map1_gym1_back, "Bắn khi user back khỏi gym", 0},
    {5, "Map1_gym1_back_finish", &FunnelFlags::Map1_gym1_back_finish,
     "Bắn khi user back khỏi gym (sau khi đánh bại gym leader)", 1},
};

void ReportDoor(std::span<const DoorEvent> events, int room) {
    FunnelFlags& flags = DataManager::InstanceOtherDataRuntime();
    const int badges = DataManager::InstanceUserData().bag.BadgesCount();
    for (const DoorEvent& event : events) {
        if (event.room != room || (event.badges != DoorEvent::kAnyBadges && event.badges != badges)) continue;
        // Sets the flag and tests its old value in one step, so each event goes out once however
        // often the door is used.
        if (std::exchange(flags.*event.sent, true)) continue;
        Log::Debug("{}", event.debugLine);
        Analytics::LogEvent(event.name);
    }
}

HomeScreen& Home() {
    return *GuiManager::Instance()->homeScreen;
}

/// A step inside the city, facing into it. The road's third child points out of town.
Pose ArrivalBy(const Object& road) {
    if (road.ChildCount() < 3) return {road.Position(), road.Rotation()};
    // With the road at (10, 0, 20) and the third child's Forward at (0, 0, 1), the player arrives
    // at (10, 0, 19), turned half round to look along -z. A road with fewer than three children
    // gives its own pose instead.
    return {road.Position() - road.Child(2).Forward(), road.Child(2).Rotation() * Euler(0, 180, 0)};
}

void FadeMusicTo(float volume) {
    AudioManager::Instance()->TweeningBGMusicVolumn(volume, kFadeSeconds);
}

void LiftFade(Action afterwards = {}) {
    GuiManager::Instance()->DoFadeOut(std::move(afterwards), kFadeSeconds);
}

}  // namespace

bool GameplayManager::IsInHouse() {
    // An indoor id of -1 stands for outdoors. It changes early on the way out, before the fade,
    // but late on the way in, when ArriveInRoom runs behind the cover.
    return DataManager::InstanceTransformDataRuntime().currentIndoorID != -1;
}

// Runs `arrive` once the screen is covered, so maps and bodies can be moved unseen. Until then
// travelling_ holds back TrackPosition and LeadToNextLesson. Travel does not lift the fade itself:
// each arrival must do so on every path, or the screen stays covered.
void GameplayManager::Travel(void (GameplayManager::*arrive)()) {
    travelling_ = true;
    FadeMusicTo(0);
    GuiManager::Instance()->DoFadeIn([this, arrive] {
        travelling_ = false;
        canBattle = true;  // Whoever held the player is hidden with their map, and never sees them leave.
        (this->*arrive)();
    });
}

void GameplayManager::LoadTargetRunningCityMap() {
    if (TargetNextWorldIndex < 0) return;
    monster->SetActive(false);
    DataManager::InstanceOtherDataRuntime().SetMaxWorldID(DataManager::InstanceTransformDataRuntime().currentWorldID);
    Travel(&GameplayManager::ArriveByRoad);
}

void GameplayManager::ArriveByRoad() {
    TransformDataRuntime& place = DataManager::InstanceTransformDataRuntime();
    // The new city is built first, because the road back is looked up in it.
    worldMapController->InitWorld(TargetNextWorldIndex, place.currentIndoorID);
    Home().runningBtn->SetActive(false);
    const Ref roadBack =
        dynamic_cast<RunningAreaController*>(worldMapController->mainMapController->GetCurrentRunningArea());
    // Decides whether the road must be run. With maxWorldID at 2, going to city 3 gives 2 < 3 and
    // starts the run, while going to city 1 leads straight in. A city without a running area as
    // its current one is entered directly too.
    if (roadBack && DataManager::InstanceOtherDataRuntime().maxWorldID < TargetNextWorldIndex) {
        runningState->SetCurrentRunningArea(*roadBack, TargetNextWorldIndex);
        ChangeState(GameState::Running);
        // This branch leaves currentWorldID at the city departed from, since the new one is not
        // reached yet. The run starts only when the fade has lifted.
        return LiftFade([roadBack] { roadBack->StartRun(); });
    }

    worldMapController->ShowMainMap();
    place.currentWorldID = TargetNextWorldIndex;
    AudioManager::Instance()->PlayMinigameMusicBG();
    FadeMusicTo(1);

    // By road the player steps in from the road's end; otherwise the city's own start pose serves.
    const Pose arrival = roadBack ? ArrivalBy(roadBack->Owner()) : CityStart(*worldMapController);
    player->CompleteRunning(arrival.position);
    player->SetRotation(arrival.rotation);
    SaveTFDataRuntime();
    Timer::Schedule(this, roadBack ? kArrivalPauseSeconds : 0, [] { LiftFade(); });
}

void GameplayManager::LoadTargetRoomMap() {
    ReportDoor(kEntryEvents, TargetRoomIndex);
    Travel(&GameplayManager::ArriveInRoom);
}

void GameplayManager::ArriveInRoom() {
    // Set before SaveTFDataRuntime below, which asks IsInHouse where to store the position;
    // otherwise the room position would be saved as worldPos.
    DataManager::InstanceTransformDataRuntime().currentIndoorID = TargetRoomIndex;
    if (TargetRoomIndex == kPvPHallRoom) SetPvPHallShown(true);
    cameraController->SetInHouseCamera(0);
    Home().goInsideBtn->SetActive(false);
    // The room must be shown before RoomEntrance reads its exit.
    worldMapController->ShowIndoorMap(TargetRoomIndex);

    const Pose entrance = RoomEntrance(*worldMapController);
    Place(*player, entrance);
    PlaceBeside(*monster, entrance, kFollowerOffset);
    SaveTFDataRuntime();
    FadeMusicTo(1);
    LiftFade();
}

void GameplayManager::ReturnToMainWorld() {
    // The exchange hands the room being left to ReportDoor and marks the player as outdoors in the
    // same step. Travel follows in the same call, so no tracked position is saved between the two.
    ReportDoor(kExitEvents, std::exchange(DataManager::InstanceTransformDataRuntime().currentIndoorID, -1));
    SetPvPHallShown(false);
    Travel(&GameplayManager::ArriveOutdoors);
}

void GameplayManager::ArriveOutdoors() {
    Scenes::UnloadAsync(kDiggingScene);
    cameraController->SetBasicCamera(0);
    Home().goOutsideBtn->SetActive(false);
    worldMapController->ShowMainMap();

    Place(*player, {SaveWorldPosition, FacingTheCamera()});
    // Each axis is drawn separately between -0.7 and 0.7. A draw near 0 on both is harmless, as
    // PlaceBeside keeps the bodies apart.
    const float scatterX = Random::Range(-kFollowerScatter, kFollowerScatter);
    const float scatterZ = Random::Range(-kFollowerScatter, kFollowerScatter);
    // The follower may have been hidden, so it is shown again before it is placed.
    monster->SetActive(true);
    PlaceBeside(*monster, {SaveWorldPosition, FacingTheCamera()}, {scatterX, 0, scatterZ});

    SaveTFDataRuntime();
    FadeMusicTo(1);
    LiftFade();
    player->SetCapsuleEnabled(true);
}

void GameplayManager::ReloadAdditiveScene() {
    DataManager::InstanceUserData().currentDiggingMap.clear();
    GuiManager::Instance()->DoFadeIn([this] {
        // The old pit's singleton goes before the new scene loads, so that Instance() can name the
        // new pit when the routine looks it up.
        if (const auto pit = DiggingGameplayManager::Instance()) pit->DestroyThisSingeton();
        StartRoutine(IEReloadDiggingScene());
        player->SetPosition(kZero);
        LiftFade();
    });
}

Routine GameplayManager::IEReloadDiggingScene() {
    // Read before loading, as afterwards the scene counts as loaded in any case. Only a pit that
    // was there before needs the unloading below; a first load ends early.
    const bool hadPit = Scenes::IsLoaded(kDiggingScene);
    const auto load = Scenes::LoadAsync(kDiggingScene, LoadMode::Additive);
    co_await Until([&] { return load->done; });
    if (!hadPit) co_return;
    const auto unload = Scenes::UnloadAsync(kDiggingScene);
    co_await Until([&] { return unload->done; });
    // The old pit took what was made without a parent; the new one takes it over.
    if (const auto pit = DiggingGameplayManager::Instance()) pit->setDigging = true;
}

void GameplayManager::CheckRanking() {
    GuiManager::Instance()->pvPScreen->InitPvP();
}

void GameplayManager::SetPvPHallShown(bool shown) {
    FakePVPZoomController& hall = *worldMapController->indoorMapController->fakePVPZoomController;
    hall.SetActive(shown);
    if (shown) hall.Init();
    // The hall can be switched before the avatar is spawned; then there is no name to show or
    // hide.
    if (!player) return;
    if (shown) {
        player->ShowPlayerNameWhenGoingPVP();
    } else {
        player->HideName();
    }
}

}  // namespace wt
