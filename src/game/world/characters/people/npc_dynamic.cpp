/*
 * Runs a gatekeeper's meeting with the player, from stepping into its box to being let through or
 * walked back. Entering stores the player, picks a phase from the mission's state, freezes the
 * player and sends the body over; the arrival callback then reads the phase to choose the words
 * and the ending. CanPassNPC decides between the two volumes: the box watches the way until the
 * gate is passed, and the small sphere offers talk afterwards. The body's walk home ends in the
 * same arrival callback, told apart by the Returning phase.
 */
#include "engine/physics/collider.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/minigames/digging/digging_state.h"
#include "game/services/analytics/firebase_manager.h"
#include "game/ui/audio/vibration_extension.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/ui/tutorial/tut_ui.h"
#include "game/world/areas/special_area.h"
#include "game/world/camera/camera_controller.h"
#include "game/world/characters/people/enemy_controller.h"
#include "game/world/characters/people/npc_people.h"
#include "game/world/characters/walking/meeting_distance.h"
#include "game/world/maps/main_map_controller.h"
#include "game/world/maps/world_map_controller.h"
#include "game/world/player/player_controller.h"

namespace wt {
namespace {

constexpr int kFirstRoadKeeperId = 23;

/// Whether what a mission asks for is met; nothing when it is not a gatekeeper's. A gatekeeper that lets the player
/// pass says its words first, a badge holder's too: the way on sends the player to it, and it says where next.
std::optional<bool> ConditionOf(MissionType mission) {
    const OtherDataRuntime& other = DataManager::InstanceOtherDataRuntime();
    const UserDataRuntime& user = DataManager::InstanceUserData();
    // The count is a minimum: with three badges, the missions for leaders 1 to 3 are met and those
    // for 4 and 5 are not.
    const auto badges = [&](int count) { return user.bag.BadgesCount() >= count; };
    const auto item = [&](int id) { return user.bag.GetItemCount(id) > 0; };
    switch (mission) {
        case MissionType::Complete_fight_tut_1: return !other.tutFood && !other.tutUpgrade;
        case MissionType::Win_gym_leader_1: return badges(1);
        case MissionType::Win_gym_leader_2: return badges(2);
        case MissionType::Win_gym_leader_3: return badges(3);
        case MissionType::Win_gym_leader_4: return badges(4);
        case MissionType::Win_gym_leader_5: return badges(5);
        case MissionType::Ticket_Legend_0: return item(ItemID::Ticket_0);
        case MissionType::Ticket_Legend_1: return item(ItemID::Ticket_1);
        case MissionType::Ticket_Legend_2: return item(ItemID::Ticket_2);
        case MissionType::Find_artifact: return item(ItemID::Artifact);
        case MissionType::Fishing: return user.fishingProgress > 0;
        default: return std::nullopt;
    }
}

}  // namespace

NpcDynamic::Verdict NpcDynamic::CheckNpc(MissionType mission) {
    const std::optional<bool> met = ConditionOf(mission);
    // A mission that is not a gatekeeper's blocks just like one that is not met.
    // SpawnCharacterController does tell them apart, and gives the blocking icon only to a real
    // gate mission.
    return met && *met ? Verdict::ExplainAndPass : Verdict::Block;
}

void NpcDynamic::Init(const NPCDataConfig& record) {
    const int points = static_cast<int>(record.patrolPathData.pathWaypointLocalPos.size());
    // A passed gatekeeper starts at the end of its path, a blocking one at the start: with 4
    // waypoints that is index 3 or 0. An empty path would give -1, so it is held at 0. CanPassNPC
    // reads through npcDataRuntime, which must be set before this runs.
    patrolPath->CurrentPoint = CanPassNPC() ? std::max(points - 1, 0) : 0;
    NpcPerson::Init(record);
    // With a box present, the base Init sizes the box and leaves the sphere alone, so the sphere
    // gets its radius here. From here on just one of the two volumes is active.
    trigger->SetRadius(kAsideTalkRadius);
    trigger->SetActive(CanPassNPC());
    triggerBox->SetActive(!CanPassNPC());
    moveState = MoveState::None;
}

void NpcDynamic::SpawnCharacterController() {
    SpawnBody();
    if (monsterID >= 0) SpawnCompanion(1, {0.6f, 0, 0});
    if (CanPassNPC() || !ConditionOf(missionType)) return ShowPlainName();
    ShowName(NPCNamePanelConfigSO::colorNameNpcBlock, NPCNamePanelConfigSO::iconNpcBlock);
}

bool NpcDynamic::IsFirstRoadKeeper() const {
    return data.name == "Wally" && id == kFirstRoadKeeperId;
}

bool NpcDynamic::OnPlayerEnter(PlayerController& visitor, Collider& volume) {
    OtherDataRuntime& other = DataManager::InstanceOtherDataRuntime();
    // Kept for the whole meeting: Facing, Chat and PushPlayer all work on this player and not on
    // the collider.
    player = visitor;
    if (CanPassNPC()) {
        OfferTalk(volume);
        return true;
    }
    StartInteractive();

    switch (CheckNpc(missionType)) {
        case Verdict::ExplainAndPass:
            if (IsFirstRoadKeeper() && DataManager::InstanceUserData().bag.BadgesCount() == 1) {
                ReportOnce(other.Map1_Wally_pass, "Map1_Wally_pass");
            }
            if (data.name == "Dr.Mark") ReportOnce(other.NPC_DrMark, "NPC_DrMark");
            // The box goes off before the talk, while the sphere stays off until LetPass. So when
            // Facing steps the player back, no trigger bounds the step, only scenery and other
            // walkers. When blocking, the box is still on and the step stays inside it.
            OpenGate();
            phase = Phase::Passing;
            SoundAlarm();
            break;
        case Verdict::Block:
            if (IsFirstRoadKeeper()) ReportOnce(other.Map1_Wally_lock, "Map1_Wally_lock");
            phase = Phase::Blocking;
            VibrationExtension::VibNotifyTalk();
            break;
    }
    Freeze(player);
    // The talk waits for the body to reach the player, and goes on in ToTargetDone.
    SetMoveState(MoveState::Target, player);
    return true;
}

void NpcDynamic::OpenGate() {
    triggerBox->SetActive(false);
    ShowPlainName();
}

void NpcDynamic::ToTargetDone() {
    // The walk home ends here too, and must not start the talk again.
    if (phase == Phase::Returning) {
        CharacterToOrigin();
        return EndInteractive();
    }
    Facing();
    Body().HideWarningSign();
    if (phase == Phase::Passing && missionType == MissionType::Complete_fight_tut_1) {
        // The map is handed over just before the last line, and the way is freed after it.
        SayAroundGift(
            EndingWithTheWayOn(doneTutContents), [this] { HandOverMap(); }, [this] { LetPass(); });
    } else if (phase == Phase::Passing) {
        SayAll(EndingWithTheWayOn(doneTutContents), [this] { LetPass(); });
    } else {
        SayAll(tutContents, [this] { StartRoutine(IEBlock()); });
    }
}

void NpcDynamic::ToPointDone() {
    // Points on the way are passed by: on a path of 3, indexes 0 and 1 return here, and at index 2
    // the body stops and turns to the camera.
    if (patrolPath->CurrentPoint < patrolPath->Count() - 1) return;
    CharacterToOrigin();
    moveState = MoveState::None;
}

void NpcDynamic::OnTrigger(Collider& /*other*/) {
    VibrationExtension::VibNotifyTalk();
    Chat([this] {
        CharacterToOrigin();
        EndInteractive();
    });
}

void NpcDynamic::LetPass() {
    // Init reads this flag to choose the starting point and the volume, so a gatekeeper set up
    // again after this stands aside at once.
    CanPassNPC() = true;
    trigger->SetActive(true);
    Freeze(player, false);
    Freeze(character, false);
    // Follows the path from the point Init chose to its end, where ToPointDone stops it.
    moveState = MoveState::Path;
    GameplayManager::Instance()->canBattle = true;

    if (missionType == MissionType::Find_artifact) {
        DataManager::InstanceOtherDataRuntime().tutCameraGym2 = true;
        GuiManager::Instance()->tut->Show(Home().towerBtn, {}, "Unlock more new towers!", 0.85f);
    } else if (missionType == MissionType::Complete_fight_tut_1) {
        Home().ShowMapTut();
    }
    EndInteractive(missionType != MissionType::Find_artifact);
}

void NpcDynamic::HandOverMap() {
    // Passed from here on: a restart under the popup or the last words finds the way open and the map's lesson due.
    CanPassNPC() = true;
    ShowReward({false, ItemID::Map, 1});
    FirebaseManager::Instance()->ReportOnce(&FirstOpenEvent::firstTalkToDrMark, "QRV_CP11");
}

void NpcDynamic::TurnBack() {
    PushPlayer();
    // Set before the move, so that the arrival is taken as the way home and not as a new talk. The
    // current point is still the one from Init, index 0 for a gatekeeper that blocks.
    phase = Phase::Returning;
    SetMoveState(MoveState::Target, patrolPath->GetCurrentPoint());
}

Routine NpcDynamic::IEBlock() {
    CameraController& camera = *GameplayManager::Instance()->cameraController;
    // For the first two gym missions the camera shows the gym before the push: 3.5 seconds out and
    // 1 back, so the player, frozen by Facing, waits 4.5 seconds. Other missions push at once.
    if (missionType == MissionType::Win_gym_leader_1 || missionType == MissionType::Win_gym_leader_2) {
        if (missionType == MissionType::Win_gym_leader_1) {
            camera.SetMissionGymCamera(1.5f);
        } else {
            camera.SetMissionGym2Camera(1.5f);
        }
        co_await Seconds(3.5f);
        camera.SetBasicCamera(1);
        co_await Seconds(1);
    }
    TurnBack();
    EndInteractive();
    // Only this mission goes on, with a 5 second look at the digging place after the first push.
    if (missionType != MissionType::Find_artifact) co_return;

    camera.SetMissionTutDiggingCamera(2);
    co_await Seconds(4);
    camera.SetBasicCamera(1);
    co_await Seconds(1);
    // The player is looked at afresh, since the reference may have emptied during the waits.
    if (player) TurnBack();
    DiggingAreaController::PointPlayerAtIt();
}

}  // namespace wt
