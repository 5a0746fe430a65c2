// The gameplay manager's care of the avatar and the follower.

#include "engine/scene/pool.h"
#include "engine/ui/audit/keep_in_view.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/core/flow/placement.h"
#include "game/modes/tower/screen/tower_screen.h"
#include "game/monsters/battle/state/battle_state.h"
#include "game/monsters/body/monster_controller.h"
#include "game/monsters/body/monster_template.h"
#include "game/ui/gui_manager.h"
#include "game/world/maps/indoor_map_controller.h"
#include "game/world/maps/main_map_controller.h"
#include "game/world/maps/world_map_controller.h"
#include "game/world/player/looks.h"
#include "game/world/player/player_controller.h"

namespace wt {
namespace {

constexpr int kDragonRide = 9;
constexpr int kFoxRide = 10;
constexpr int kReindeerRide = 11;

Template<PlayerController> AvatarTemplate() {
    return GetPlayerPrefab(DataManager::InstanceUserData().currentSkinID);
}

// When the saved follower id matches no unlocked monster, the first unlocked one stands in and its
// id is written back, so the save and the body on screen agree.
Template<MonsterController> FollowerTemplate() {
    UserDataRuntime& user = DataManager::InstanceUserData();
    const UserMonsterDataRuntime* follower = user.GetUnlockedMonter(user.currentMonsterFollow);
    if (!follower) {
        follower = &user.GetFirstUnlockedMonster();
        user.currentMonsterFollow = follower->uniqueID;
    }
    return GetMonsterPrefab(follower->id, DataManager::GetEvolutionLevel(follower->id, follower->level));
}

/// The player and the follower are what the walking screens are about. The mark comes off before a body goes back to
/// its pool, whose copies also stand in battles.
void KeepInView(Object& body, bool kept) {
    // The first call adds the mark and later calls on the same body reuse it, so the enabled state
    // is written each time rather than left from an earlier use.
    auto& mark = body.GetOrAdd<ui::KeepInView>();
    mark.headClear = true;
    mark.SetEnabled(kept);
}

/// Every mark of a person or pick-up at hand, kept rather than searched for: the walking camera looks at them in every
/// frame, and each change of skin repoints them.
const PerRun<std::vector<Ref<ui::KeepInView>>> kAtHandMarks;

/// The marks of what stands near the player follow the avatar, which a change of skin replaces.
void RepointAtHandMarks() {
    // Walks the copy AtHandMarks returns, since KeepAtHandInView can append to the shared list
    // while the loop runs.
    for (ui::KeepInView* mark : GameplayManager::AtHandMarks()) GameplayManager::KeepAtHandInView(mark->Owner());
}

Object& BodyOf(PlayerController& player) {
    return player.skinColor->Owner();
}

/// Puts a pooled copy of `source` in the place of `body`.
template <class Body>
Body& Replace(Body& body, const Template<Body>& source, ObjectArg parent) {
    // The pose is copied before the despawn, since the old body is given up there. The caller must
    // overwrite its own pointer with the returned successor and not touch the old reference again.
    const Pose pose{body.Owner().Position(), body.Owner().Rotation()};
    Pool::Despawn(body);
    Body& successor = Pool::Spawn(source, pose.position, pose.rotation, parent);
    Place(successor, pose);
    return successor;
}

bool IsSurfing() {
    return DataManager::InstanceTransformDataRuntime().canSurf;
}

}  // namespace

// The world is built and its map shown before anyone is spawned, because PlaceAtStart asks the
// city for its start pose and the room for its entrance.
void GameplayManager::InitGame() {
    const TransformDataRuntime& place = DataManager::InstanceTransformDataRuntime();
    worldMapController->InitWorld(place.currentWorldID, place.currentIndoorID);
    if (IsInHouse()) {
        worldMapController->ShowIndoorMap(place.currentIndoorID);
    } else {
        worldMapController->ShowMainMap();
    }
    SpawnCharacter();
}

void GameplayManager::SpawnCharacter() {
    player = Pool::Spawn(AvatarTemplate(), worldMapController);
    monster = Pool::Spawn(FollowerTemplate(), worldMapController);
    KeepInView(BodyOf(*player), true);
    KeepInView(monster->Owner(), true);
    // Comes after `player` is set: KeepAtHandInView disables marks while there is no avatar, and
    // this call points them at the new one and enables them.
    RepointAtHandMarks();
    PlaceAtStart();
    if (IsSurfing()) monster->SetActive(false);
}

void GameplayManager::PlaceAtStart() {
    const TransformDataRuntime& place = DataManager::InstanceTransformDataRuntime();
    // Worked out even when the save is inside a room, because SaveWorldPosition needs it:
    // ArriveOutdoors puts the player there on leaving. A saved place that is unset gives way to
    // the city's start pose.
    const Pose outdoors = TransformDataRuntime::IsUnset(place.worldPos) ? CityStart(*worldMapController)
                                                                        : Pose{place.worldPos, FacingTheCamera()};
    if (!IsInHouse()) {
        Place(*player, outdoors);
        PlaceBeside(*monster, outdoors, kFollowerOffset);
        return;
    }
    SaveWorldPosition = outdoors.position;
    const Pose indoors = TransformDataRuntime::IsUnset(place.indoorPos) ? RoomEntrance(*worldMapController)
                                                                        : Pose{place.indoorPos, FacingTheCamera()};
    Place(*player, indoors);
    PlaceBeside(*monster, indoors, kFollowerOffset);
}

// In a room or the pit the live position is not a place in the city, so it goes to indoorPos and
// worldPos takes the remembered SaveWorldPosition. Outdoors only worldPos changes. Nothing is
// written while the player's canUpdatePlayerPos is false.
void GameplayManager::SaveTFDataRuntime() {
    if (!player->canUpdatePlayerPos) return;
    TransformDataRuntime& place = DataManager::InstanceTransformDataRuntime();
    if (IsInHouse() || isOnDiggingProgress) {
        place.worldPos = SaveWorldPosition;
        place.indoorPos = player->Owner().Position();
    } else {
        place.worldPos = player->Owner().Position();
    }
}

bool GameplayManager::IsRoaming() const {
    return state == GameState::BasicMovement || state == GameState::Vehicle || state == GameState::Surfing;
}

void GameplayManager::TrackPosition() {
    // The check on travelling_ matters on the way out of a room: ReturnToMainWorld sets
    // currentIndoorID to -1 before the fade, while the player still stands inside. Saving then
    // would store a room position as worldPos.
    if (IsRoaming() && tracksPosition_ && !travelling_) SaveTFDataRuntime();
}

void GameplayManager::ReturnFromBattle() {
    if (IsSurfing()) {
        ChangeState(GameState::Surfing);
        monster->SetActive(false);
    } else {
        ChangeVehicleState();
    }
    // The exchange clears the flag as it reads it, so a later return, such as the one from the
    // board game, does not open the PvP screen again.
    if (std::exchange(battleState->isPvP, false)) GuiManager::Instance()->ShowPvPScreen();
    if (!battleState->IsTower()) return;
    GuiManager::Instance()->ShowTowerScreen();
    TowerScreen::Current().ReOpenTowerScreenCur();
}

// The old avatar ends its surfing and loses its mark before Replace gives it back to the pool. The
// at-hand marks are repointed once `player` names the successor, and the current state begins
// again so that it works with the new body.
void GameplayManager::ChangeCharacter() {
    if (IsSurfing()) player->EndSurfing();
    KeepInView(BodyOf(*player), false);
    player = Replace(*player, AvatarTemplate(), worldMapController);
    KeepInView(BodyOf(*player), true);
    RepointAtHandMarks();
    if (IsSurfing()) {
        StartRoutine(IEBeginStateAtEndOfFrame());
        return;
    }
    ChangeVehicleState();
    cState->OnBegin();
}

Routine GameplayManager::IEBeginStateAtEndOfFrame() {
    co_await EndOfFrame();
    cState->OnBegin();
}

void GameplayManager::KeepAtHandInView(Object& thing) {
    GameplayManager* game = Instance().Get();
    PlayerController* avatar = game ? game->player.Get() : nullptr;
    auto& mark = thing.GetOrAdd<ui::KeepInView>();
    const float within = thing.FindInParents<IndoorMapController>() ? kAtHandIndoors : kAtHand;
    // A previous reach of 0 means the mark is new and joins the list; a second call finds the
    // reach set and adds nothing. This needs kAtHand and kAtHandIndoors both to differ from 0.
    if (std::exchange(mark.within, within) == 0) kAtHandMarks->emplace_back(mark);
    mark.near = avatar ? &avatar->Owner() : nullptr;
    // Without a manager or an avatar the mark waits disabled; RepointAtHandMarks enables it after
    // the avatar is spawned.
    mark.SetEnabled(avatar != nullptr);
}

std::vector<ui::KeepInView*> GameplayManager::AtHandMarks() {
    // Marks whose objects are gone are dropped first, so the pointers handed out below are not
    // null. They are meant for use at once, not for keeping.
    std::erase_if(*kAtHandMarks, [](const Ref<ui::KeepInView>& mark) { return !mark; });
    std::vector<ui::KeepInView*> marks;
    for (const Ref<ui::KeepInView>& mark : *kAtHandMarks) marks.push_back(mark.Get());
    return marks;
}

void GameplayManager::ChangeMonster() {
    KeepInView(monster->Owner(), false);
    monster = Replace(*monster, FollowerTemplate(), worldMapController);
    KeepInView(monster->Owner(), true);
    if (IsSurfing()) {
        // While surfing the follower is swapped but stays hidden, and the state is not begun
        // again.
        monster->SetActive(false);
    } else {
        cState->OnBegin();
    }
}

void GameplayManager::BuyRideEquipmentImmediately(int vehicleID) {
    DataManager::InstanceUserData().currentVehicleID = vehicleID;
    // The purchase is stored in every state, but the mount starts at once only from walking or
    // riding.
    if (state != GameState::Vehicle && state != GameState::BasicMovement) return;
    if (vehicleID == kDragonRide) player->StartRideDragonMovement();
    if (vehicleID == kFoxRide) player->Start_Christmas_RidingFox_Event();
    if (vehicleID == kReindeerRide) player->Start_Christmas_RidingRaindeer_Event();
}

}  // namespace wt
