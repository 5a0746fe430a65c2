#include "game/world/characters/people/npc_people.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "game/core/data/asset_manager.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/monsters/body/monster_controller.h"
#include "game/monsters/body/monster_template.h"
#include "game/shop/item_shop/shop_screen.h"
#include "game/ui/audio/vibration_extension.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/world/characters/people/enemy_controller.h"
#include "game/world/characters/people/way_on.h"
#include "game/world/characters/walking/meeting_distance.h"
#include "game/world/movement/follower_steering.h"
#include "game/world/movement/player_animator.h"
#include "game/world/movement/world_layers.h"
#include "game/world/player/player_controller.h"
#include "game/world/speech/bark_ui.h"

namespace wt {
namespace {

constexpr float kTurnSeconds = 0.1f;
// A push goes on past the edge, a step or two at a walk, so that a stick held the other way does not walk straight
// back in. It is also far longer than the physics takes to tell of a player who comes back from a battle inside.
constexpr float kPushPastEdgeSeconds = 0.5f;
constexpr int kFirstPvPTickets = 10;
/// Kept between a step back and the edge of the trigger, in units.
constexpr float kInsideTrigger = 0.1f;
constexpr std::uint32_t kScenery = world_layer::Mask(0);

// While the player faces someone, the follower stands beside the player's back, this far round from straight behind.
constexpr float kFollowerTurnDegrees = 60;
constexpr float kFollowerRadius = 0.25f;

void TurnTo(BaseController& walker, const BaseController& other) {
    walker.SetRotation(LookRotation(Flat(other.Owner().Position() - walker.Owner().Position())), kTurnSeconds);
}

}  // namespace

void NpcPerson::Init(const NPCDataConfig& record) {
    NpcController::Init(record);
    if (triggerBox) {
        triggerBox->SetCenter(record.center);
        triggerBox->SetSize(record.size);
    } else {
        trigger->SetCenter(record.center);
        trigger->SetRadius(record.beginRadius);
    }
    fallbackVector = record.fallbackVector;
    randomContents = record.randomContents;
    tutContents = record.tutContents;
    doneTutContents = record.doneTutContents;
    fightContents = record.fightContents;
    winContents = record.winContents;
    loseContents = record.loseContents;
    OnViewChanged(false);
}

void NpcPerson::Update() {
    NpcController::Update();
    if (pushing_) UpdatePlayerInput();
}

void NpcPerson::OnViewChanged(bool inView) {
    character->SetActive(inView);
    if (monster) monster->SetActive(inView);
}

void NpcPerson::OnPlayerExit() {
    if (player) player->forceUpdateInput = false;
    Freeze(player, false);
    outFor_ = 0;
    pushing_ = false;
    Home().barkUI->HideTalkBtn();
}

EnemyController& NpcPerson::Body() const {
    return static_cast<EnemyController&>(*character);
}

void NpcPerson::SpawnBody() {
    character = GetEnemyPrefab(data.asset_id).Build(this);
}

void NpcPerson::SpawnCompanion(int stage, Vec3 offsetFromPath) {
    monster = GetMonsterPrefab(monsterID, stage).Build(this);
    // Like the player's follower, it must never stand in a walker's way.
    monster->Owner().layer = world_layer::kFollower;
    monster->Owner().SetPosition(patrolPath->GetCurrentPoint().Position() +
                                 OffsetBeside(offsetFromPath, monster->bodyRadius));
    monster->Owner().SetRotation(LookRotation(-kForward));
    // In a room, a pet is as much someone the player meets as its owner is. Outdoors only the owner counts, so that
    // the walking camera is not drawn to a pet at the edge of its reach.
    if (room_ >= 0) GameplayManager::KeepAtHandInView(monster->Owner());
}

void NpcPerson::ShowName(Color color, const Sprite& icon) {
    if (icon) {
        Body().SetNameIcon(data.name, color, icon);
    } else {
        Body().SetName(data.name, color);
    }
}

void NpcPerson::ShowPlainName() {
    ShowName(NPCNamePanelConfigSO::colorNameNpcNormal);
}

void NpcPerson::Facing(bool offTheLine) {
    if (!surfing) character->playerAnimator->OnTalkingMode(true);
    Freeze(character);
    Freeze(player);
    if (!player) return;
    MakeRoom(StepPlayerBack(offTheLine));
    TurnTo(*player, *character);
    TurnTo(*character, *player);
    player->facing = character->Owner();
}

void NpcPerson::StandClear() {
    MakeRoom(StepPlayerBack(true));
    TurnTo(*player, *character);
}

void NpcPerson::MakeRoom(Vec3 playerSpot) {
    StepFollowerAside(playerSpot);
    StepCompanionAside(playerSpot);
}

Vec3 NpcPerson::StepPlayerBack(bool offTheLine) {
    const float radius = player->characterController->Radius();
    // The step is made with the capsule off, so a step out of the trigger would raise no leave, and the character
    // would go on holding a player who has gone. With no trigger on, no leave is awaited.
    SpotTest inTrigger;
    if (triggerBox && triggerBox->IsActiveAndEnabled()) {
        // Boxes stand square to the map, so their bounds are the box.
        const Bounds box = triggerBox->WorldBounds().Expanded(radius - kInsideTrigger);
        inTrigger = [box](Vec3 spot) {
            return spot.x >= box.min.x && spot.x <= box.max.x && spot.z >= box.min.z && spot.z <= box.max.z;
        };
    } else if (trigger->IsActiveAndEnabled()) {
        const float reach = trigger->Radius() + radius - kInsideTrigger;
        inTrigger = [centre = trigger->WorldBounds().Center(), reach](Vec3 spot) {
            return glm::length(Flat(spot - centre)) <= reach;
        };
    }
    const Vec3 from = player->Owner().Position();
    const auto fits = [&](Vec3 spot) {
        return (!inTrigger || inTrigger(spot)) &&
               IsClearWay(from, spot, radius, kScenery | world_layer::Mask(world_layer::kWalker));
    };
    // From where the body comes to rest: it may be on its way to the player's side.
    const Vec3 body = RestingSpot();
    Vec3 spot = StepBackSpot(from, body, kArmsLength, fits);
    if (offTheLine && IsInLineOfSight(spot, body, Worded::Person) && glm::length(Flat(spot - body)) < kInLineReach) {
        spot = SpotAside(spot, body, fits, Worded::Person).value_or(spot);
    }
    if (spot != from) player->SetPosition(spot, kTurnSeconds);
    return spot;
}

void NpcPerson::StepFollowerAside(Vec3 playerSpot) {
    const Ref<MonsterController>& follower = GameplayManager::Instance()->monster;
    if (!follower || !follower->IsActive()) return;
    const Vec3 body = character->Owner().Position();
    const Vec3 from = follower->Owner().Position();
    const float radius = follower->bodyRadius;
    if (!StandsInTheWay(from, radius, playerSpot, body)) return;
    // Beside the player's back, on the side where it stands, at the gap at which it rests by the player.
    const Vec3 away = Flat(playerSpot - body);
    const float side = glm::cross(away, Flat(from - playerSpot)).y < 0 ? -1.0f : 1.0f;
    const auto fits = [&](Vec3 spot) {
        return !StandsInTheWay(spot, radius, playerSpot, body) && IsClearWay(from, spot, kFollowerRadius, kScenery);
    };
    const std::optional<Vec3> spot =
        SpotRound(playerSpot, AngleAxis(side * kFollowerTurnDegrees, kUp) * away, SideBySideGap(radius), fits);
    if (spot) follower->SetPosition({spot->x, from.y, spot->z}, kTurnSeconds);
}

void NpcPerson::StepCompanionAside(Vec3 playerSpot) {
    if (!monster || !monster->IsActive()) return;
    const Vec3 body = character->Owner().Position();
    const Vec3 from = monster->Owner().Position();
    // Across the screen from the player, at its owner's depth: further back, the owner's body would hide it.
    const Vec3 away = kRight * (body.x < playerSpot.x ? -1.0f : 1.0f);
    const Vec3 spot = body + away * SideBySideGap(monster->bodyRadius);
    if (IsClearWay(from, spot, kFollowerRadius, kScenery)) monster->SetPosition({spot.x, from.y, spot.z}, kTurnSeconds);
}

void NpcPerson::CharacterToOrigin() {
    character->SetRotation(LookRotation(-kForward), kTurnSeconds);
}

Action NpcPerson::WhileHere(Action action) {
    return [self = Ref(this), action = std::move(action)] {
        if (self) action();
    };
}

void NpcPerson::SayOne(const Lines& lines, Action done) {
    Body().ShowRandomDialog(WhileHere(std::move(done)), lines);
}

void NpcPerson::SayAll(const Lines& lines, Action done) {
    Body().ShowTutDialog(WhileHere(std::move(done)), lines);
}

void NpcPerson::SayAroundGift(const Lines& lines, Action showGift, Action done) {
    Lines before = lines;
    const Lines last{before.empty() ? Lines() : Lines{before.back()}};
    if (!before.empty()) before.pop_back();
    const auto giveThenEnd = [this, showGift = std::move(showGift), last, done = std::move(done)] {
        showGift();
        SayAll(last, done);
    };
    if (before.empty()) return giveThenEnd();
    SayAll(before, giveThenEnd);
}

NpcPerson::Lines NpcPerson::WayOn(const Lines& lines) const {
    std::string line = LineForTheWayOn(world_, room_, id);
    return line.empty() ? lines : Lines{std::move(line)};
}

NpcPerson::Lines NpcPerson::EndingWithTheWayOn(const Lines& lines) const {
    std::string line = LineForTheWayOn(world_, room_, id);
    if (line.empty() || lines.empty()) return lines;
    Lines ending = lines;
    ending.back() = std::move(line);
    return ending;
}

void NpcPerson::OfferTalk(Collider& other, bool stepsAside) {
    // The pet makes room for whoever walks up, rather than stand in their body while they make up their mind; and one
    // met along the camera's line of sight steps out of it, or the talk button over their head hides the player.
    StepCompanionAside(other.Owner().Position());
    auto* visitor = other.Owner().TryGet<PlayerController>();
    if (visitor && stepsAside) StandBeside(*visitor, false);
    Home().barkUI->ShowTalkBtn(*this, other);
}

void NpcPerson::Chat(Action done) {
    Home().barkUI->HideTalkBtn();
    StartInteractive();
    Facing();
    SayOne(WayOn(randomContents), [this, done = std::move(done)] {
        Freeze(player, false);
        Freeze(character, false);
        done();
    });
}

void NpcPerson::PushPlayer() {
    Freeze(character, false);
    if (!player) return;
    Freeze(player, false);
    player->forceUpdateInput = true;
    outFor_ = 0;
    pushing_ = true;
}

void NpcPerson::UpdatePlayerInput() {
    // The push waits while a menu stops the world, and takes hold again of the fresh avatar that a menu leaves.
    // One who comes back from a battle on the very edge is out before any contact is seen, so no leave ends it.
    outFor_ = IsPlayerInside() ? 0 : outFor_ + Time::Delta() * GameplayManager::Instance()->worldSpeed;
    if (outFor_ >= kPushPastEdgeSeconds) return ReleasePlayer();
    if (!player) return;
    player->forceUpdateInput = true;
    player->ForceUpdateInput(fallbackVector);
}

HomeScreen& NpcPerson::Home() {
    return *GuiManager::Instance()->homeScreen;
}

void NpcPerson::ShowReward(const CollectRewardPopup::Item& row, Action onClosed) {
    GuiManager::Instance()->collectionPopup->Show({row});
    *CollectRewardPopup::callBack = std::move(onClosed);
}

void NpcStatic::Init(const NPCDataConfig& record) {
    miniGame = record.miniGame;
    miniGameKey = record.miniGameKey;
    NpcPerson::Init(record);
}

void NpcStatic::SpawnCharacterController() {
    using Style = NPCNamePanelConfigSO;
    SpawnBody();
    if (monsterID >= 0) SpawnCompanion(1, kCompanionOffset);
    switch (miniGame) {
        case NPCMiniGame::Shop: return ShowName(Style::colorNameNpcShop, Style::iconNpcShop);
        case NPCMiniGame::PVP: return ShowName(Style::colorNameNpcPVP, Style::iconNpcPVP);
        default: return ShowPlainName();
    }
}

bool NpcStatic::OnPlayerEnter(PlayerController& /*visitor*/, Collider& other) {
    OfferTalk(other);
    return true;
}

void NpcStatic::OnTrigger(Collider& other) {
    player = other.Owner().TryGet<PlayerController>();
    if (!player) return;
    VibrationExtension::VibNotifyTalk();
    Chat([this] {
        ResetCharacterAndPlayer();
        if (miniGame == NPCMiniGame::Shop) OpenShop();
        if (miniGame == NPCMiniGame::PVP) OpenPvP();
    });
}

void NpcStatic::ResetCharacterAndPlayer() {
    EndInteractive();
    CharacterToOrigin();
}

void NpcStatic::OpenShop() const {
    GuiManager::Instance()->shopScreen->InitShop(AssetManager::GetShopItemDataSO(miniGameKey));
    GuiManager::Instance()->ShowShopScreen();
}

void NpcStatic::OpenPvP() {
    if (!std::exchange(DataManager::InstanceOtherDataRuntime().pvpUnlocked, true)) {
        DataManager::InstanceUserData().bag.AddItem(ItemID::PVP_Ticket, kFirstPvPTickets);
        ShowReward({false, ItemID::PVP_Ticket, kFirstPvPTickets});
    }
    GuiManager::Instance()->ShowPvPScreen();
}

}  // namespace wt
