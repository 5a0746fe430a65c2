#include "game/world/characters/npc_controller.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/monsters/battle/state/battle_state.h"
#include "game/monsters/body/monster_controller.h"
#include "game/services/analytics/firebase_manager.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/audio/vibration_extension.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/world/characters/walking/meeting_distance.h"
#include "game/world/movement/follower_steering.h"
#include "game/world/movement/player_animator.h"
#include "game/world/movement/world_layers.h"
#include "game/world/player/player_controller.h"

namespace wt {
namespace {

// Squared distances.
constexpr float kAtPoint = 0.2f;
constexpr float kAtTarget = 0.35f;

constexpr float kLeastCullingRadius = 0.1f;
/// Units: more than a walker covers in one physics step, even at a run.
constexpr float kLastStride = 0.1f;
constexpr float kFaceSeconds = 0.2f;  // To turn to the player once beside them.

float SquaredDistance(const Object& from, const Object& to) {
    const Vec3 way = to.Position() - from.Position();
    return glm::dot(way, way);
}

Vec3 Heading(const Object& from, const Object& to) {
    return Normalized(Flat(to.Position() - from.Position()));
}

}  // namespace

void NpcController::InitInMap(const NPCDataConfig& record, MapDataRuntime& map) {
    world_ = map.id;
    InitIn(record, map);
}

void NpcController::InitInIndoor(const NPCDataConfig& record, IndoorDataRuntime& room, int world) {
    world_ = world;
    room_ = room.id;
    InitIn(record, room);
}

void NpcController::InitIn(const NPCDataConfig& record, PlaceDataRuntime& place) {
    id = record.id;
    giftType = record.giftType;
    monsterID = record.monsterID;
    missionType = record.missionType;
    surfing = record.surfing;
    npcDataRuntime = &place.GetNPCDataRuntime(id);
    Init(record);
}

void NpcController::Init(const NPCDataConfig& record) {
    Owner().SetLocalPosition(record.localPosition);
    Owner().SetLocalEuler(record.localEulerAngles);
    patrolPath->Init(record.patrolPathData);
    data = record.npcDataConfig;
    SpawnCharacterController();
    // The body walks its path apart from this object, which stays where the character was placed.
    GameplayManager::KeepAtHandInView(character->Owner());
    PutBodyOnPath();
    moveState = MoveState::Path;
    if (!patrolPath->IsValidPath()) return;

    mtime = patrolPath->GetWaitingTime();
    const auto [center, radius] = patrolPath->CaculateSphereOfPatrolPath();
    cullingCollider->Owner().SetPosition(center);
    cullingCollider->SetRadius(std::max(radius, kLeastCullingRadius));
}

void NpcController::PutBodyOnPath() {
    Object& body = character->Owner();
    body.SetLocalScale(data.localModelScale);
    body.SetRotation(LookRotation(-kForward));
    if (patrolPath->IsValidPath()) character->SetPosition(patrolPath->GetCurrentPoint().Position());
    trigger->Owner().SetPosition(body.Position());
}

std::string NpcController::ID_NAME() const {
    return fmt::format("{}_{}_{}", id, world_, room_);
}

std::string NpcController::EventFirebaseNameID() const {
    if (room_ < 0) return fmt::format("{:02}_m_{:02}", world_, id);
    return fmt::format("{:02}_{:02}_{:02}", world_, room_, id);
}

std::string NpcController::GetInteractEventName() const {
    return fmt::format("Interact_0{}", world_);
}

void NpcController::RecordWin() {
    if (!std::exchange(winRecorded_, true)) WriteWin();
}

void NpcController::WriteWin() {
    if (giftType == GiftType::Box || giftType == GiftType::Box_Rare) GiftClaimed() = true;
}

void NpcController::AfterBattle(bool isWin) {
    if (isWin) RecordWin();
    winRecorded_ = false;
}

void NpcController::SetMoveState(MoveState state, ObjectArg destination, Action onMoveFrame) {
    moveState = state;
    target = destination.Get();
    targetIsPerson_ = target && target->TryGet<BaseController>();
    updateCallback = std::move(onMoveFrame);
}

void NpcController::Update() {
    if (!character) return;
    switch (moveState) {
        case MoveState::Path: WalkPath(); break;
        case MoveState::Target: WalkToTarget(); break;
        case MoveState::Aside: WalkAside(); break;
        case MoveState::None: Stand(); break;
    }
    KeepBeside();
    const Vec3 at = character->Owner().LocalPosition();
    if (trigger->Owner().LocalPosition() != at) trigger->Owner().SetLocalPosition(at);
}

void NpcController::WalkPath() {
    if (!patrolPath->IsValidPath() || !character->IsActive()) return;
    mtime = std::max(0.0f, mtime - Time::Delta());
    if (mtime > 0) return Stand();
    if (RemainDistanceToCurrentPoint(character->Owner()) > kAtPoint)
        return WalkTowards(patrolPath->GetCurrentPoint().Position());

    ToPointDone();
    mtime = patrolPath->GetWaitingTime();
    patrolPath->TryNextPoint();
    Stand();
}

void NpcController::WalkToTarget() {
    if (target && !HasReachedTarget()) {
        if (!targetIsPerson_) return WalkTowards(target->Position());
        const Vec3 at = character->Owner().Position();
        return WalkTowards(ClearMeetingSpot(at, target->Position(), character->characterController->Radius()));
    }
    Stand();
    // Its last stride may have taken it a little nearer; it came that way, so the way back is free. One who was
    // nearer from the start was walked up to, and the other steps back.
    if (target && targetIsPerson_) {
        const Vec3 at = character->Owner().Position();
        const Vec3 spot = StepBackSpot(at, target->Position(), kArmsLength);
        if (glm::distance(spot, at) <= kLastStride) character->SetPosition(spot);
    }
    SetMoveState(MoveState::None);
    ToTargetDone();
}

void NpcController::StandBeside(PlayerController& visitor, bool kept) {
    besides_ = &visitor;
    keepsBeside_ = kept;
    const Vec3 at = character->Owner().Position();
    const Vec3 player = visitor.Owner().Position();
    // The player, who stands a step away, slides aside as the body brushes past them; walls do not. Nor may it stand
    // where the follower does.
    const SpotTest clear = ClearWayFrom(at, character->characterController->Radius(), world_layer::Mask(0));
    const Ref<MonsterController>& follower = GameplayManager::Instance()->monster;
    const auto free = [&](Vec3 spot) {
        const bool taken = follower && glm::length(Flat(follower->Owner().Position() - spot)) < kArmsLength;
        return !taken && clear(spot);
    };
    // Away from the follower, which stands at the player's side, where the body would hide it.
    const float side = follower && follower->Owner().Position().x > player.x ? -1.0f : 1.0f;
    const std::optional<Vec3> spot =
        IsInLineOfSight(at, player) ? SpotAside(at, player, free, Worded::From, side) : std::nullopt;
    if (!spot) {
        if (!kept) besides_ = nullptr;
        return kept ? Freeze(character) : void();
    }
    aside_ = *spot;
    if (moveState != MoveState::Aside) {
        afterAside_ = moveState;
        frozenBeforeAside_ = character->_bonusSpeed == 0;
    }
    moveState = MoveState::Aside;
    Freeze(character, false);
}

Vec3 NpcController::RestingSpot() const {
    return moveState == MoveState::Aside ? aside_ : character->Owner().Position();
}

// The player may walk on after the body stops for them, round into its line.
void NpcController::KeepBeside() {
    if (!besides_ || moveState == MoveState::Aside) return;
    const Vec3 at = character->Owner().Position();
    const Vec3 player = besides_->Owner().Position();
    if (glm::length(Flat(player - at)) < kInLineReach && IsInLineOfSight(at, player)) StandBeside(*besides_);
}

void NpcController::WalkAside() {
    if (glm::length(Flat(aside_ - character->Owner().Position())) > kLastStride) return WalkTowards(aside_);
    ArriveAside();
}

void NpcController::ArriveAside() {
    Stand();
    // One that stood still for the player, as a trainer who noticed them does, stands still again.
    Freeze(character, keepsBeside_ || frozenBeforeAside_);
    if (besides_) character->SetRotation(LookRotation(Flat(besides_->Owner().Position() - aside_)), kFaceSeconds);
    if (!keepsBeside_) besides_ = nullptr;
    moveState = afterAside_;
}

bool NpcController::HasReachedTarget() const {
    const Object& body = character->Owner();
    return targetIsPerson_ ? IsWithinArmsLength(body.Position(), target->Position())
                           : SquaredDistance(body, *target) <= kAtTarget;
}

void NpcController::WalkTowards(Vec3 destination) {
    character->SetInputDirection(Normalized(Flat(destination - character->Owner().Position())));
    if (monster) monster->SetInputDirection(GetMonsterInput());
    if (updateCallback) updateCallback();
}

void NpcController::Stand() {
    character->SetInputDirection(kZero);
    if (monster) monster->SetInputDirection(kZero);
}

Vec3 NpcController::GetMonsterInput() const {
    const Object& companion = monster->Owner();
    const float heel = SideBySideGap(monster->bodyRadius);
    return SquaredDistance(companion, character->Owner()) < heel * heel ? kZero
                                                                        : Heading(companion, character->Owner());
}

float NpcController::RemainDistanceToCurrentPoint(const Object& from) const {
    return SquaredDistance(from, patrolPath->GetCurrentPoint());
}

void NpcController::OnTriggerEnter(Collider& other) {
    if (other.CompareTag(kCullingTag)) OnViewChanged(true);
    if (!other.CompareTag(kPlayerTag)) return;
    playerInside_ = true;
    OnViewChanged(true);  // At a start inside the trigger, this contact may come before the culling volume's.
    Meet(other);
}

void NpcController::Meet(Collider& other) {
    GameplayManager& game = *GameplayManager::Instance();
    auto* visitor = other.Owner().TryGet<PlayerController>();
    if (player) player = visitor;  // A change of costume swaps the avatar where it stands.
    // One whom a character walks away by force is met by no other on the way.
    if (!game.canBattle || game.IsTravelling() || !visitor || visitor->forceUpdateInput) return;
    // A game that starts beside a challenger, as after a quit on the panel of a battle lost to them, gives the player
    // the home screen first: the challenge comes once they step, or once they come back.
    if (!player && Challenges() && !game.HasStepped()) {
        if (ChallengesAtFirstStep() && !std::exchange(waitsForStep_, true)) {
            StartRoutine(IEMeetAfterFirstStep(Ref<Collider>(&other)));
        }
        return;
    }
    if (!player && !OnPlayerEnter(*visitor, other)) return;
    if (std::exchange(catched, true)) return;
    game.canBattle = false;
    game.TryHideFirstTut();
}

Routine NpcController::IEMeetAfterFirstStep(Ref<Collider> other) {
    co_await Until([] { return GameplayManager::Instance()->HasStepped(); });
    waitsForStep_ = false;
    if (playerInside_ && other) MeetAtFirstStep(*other);
}

void NpcController::OnDisable() {
    // Hidden triggers raise no leave; one who is still inside when they come back raises a fresh entry.
    playerInside_ = false;
    waitsForStep_ = false;
    GameplayManager::ReleaseWorld(this);  // A scene of this character cut short.
}

void NpcController::OnTriggerExit(Collider& other) {
    if (other.CompareTag(kCullingTag)) OnViewChanged(false);
    if (!other.CompareTag(kPlayerTag)) return;
    playerInside_ = false;
    // A body that steps aside for the player may carry its trigger off them: they have not left.
    if (!IsPushingPlayer() && moveState != MoveState::Aside) ReleasePlayer();
}

bool NpcController::HoldPlayer() {
    GameplayManager& game = *GameplayManager::Instance();
    if (player) return true;
    if (!game.canBattle || !game.player) return false;
    player = game.player;
    catched = true;
    game.canBattle = false;
    return true;
}

void NpcController::ReleasePlayer() {
    OnPlayerExit();
    player = nullptr;
    playerInside_ = false;
    catched = false;
    GameplayManager::Instance()->canBattle = true;
}

void NpcController::StartInteractive() {
    GuiManager::Instance()->homeScreen->ShowMainPanel(false);
    FirebaseManager::Instance()->Event_Interact(GetInteractEventName(), id);
    FirebaseManager::Instance()->Event_LogCheckPoint(EventFirebaseNameID());
    Log::Debug("Is Trainer/Monster: {}", EventFirebaseNameID());
}

void NpcController::EndInteractive(bool showOffer) {
    GuiManager::Instance()->homeScreen->ShowMainPanel(true);
    if (showOffer) FirebaseManager::Instance()->ShowPopupOffer(ID_NAME());
    if (character->playerAnimator && !surfing) character->playerAnimator->OnTalkingMode(false);
}

void NpcController::StartBattle(BattleMode mode, bool mayRun) {
    // A step aside is done before the fight, which the player comes back from beside the body where it rests.
    if (moveState == MoveState::Aside) {
        character->SetPosition(aside_);
        ArriveAside();
    }
    GameplayManager& game = *GameplayManager::Instance();
    game.battleState->PreLoadData(this, mode, data, mayRun);
    game.ChangeState(GameplayManager::GameState::Battle);
}

void NpcController::Freeze(const Ref<BaseController>& walker, bool frozen) {
    if (walker) walker->_bonusSpeed = frozen ? 0 : 1;
}

void NpcController::SoundAlarm() {
    AudioManager::Instance()->PlaySoundAlert();
    VibrationExtension::VibNotifyFight();
}

void NpcController::PlayChallengeMusic() {
    AudioManager& audio = *AudioManager::Instance();
    audio.TweeningBGMusicVolumn(0, 0.1f);
    audio.PlayTalkingBattleMusic();
    audio.TweeningBGMusicVolumn(0.3f, 0.4f);
}

void NpcController::ReportOnce(bool& sent, std::string_view eventName) {
    if (!std::exchange(sent, true)) Analytics::LogEvent(eventName);
}

}  // namespace wt
