/*
 * Makes the rewards that blocks leave behind and hands them over. Coins, diamonds, apples and the
 * artifact hop aside and fly to the player by themselves, while a chest waits until the player
 * touches it. Currency is paid into the user data as the gift is spawned and stays marked as aloft
 * until the flight ends or the gift is destroyed. Unclaimed chests stay in two parallel lists in
 * the user data until their claim callback removes them.
 */
#include "game/minigames/digging/pit/digging_gift.h"

#include <optional>
#include <utility>

#include "engine/anim/models.h"
#include "engine/physics/collider.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/minigames/digging/digging_controller_for_player.h"
#include "game/minigames/digging/digging_screen_new_verson.h"
#include "game/minigames/digging/pit/digging_gameplay_manager.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/gui_manager.h"
#include "game/ui/rewards/collect_reward_popup.h"
#include "game/world/movement/world_layers.h"
#include "game/world/player/player_controller.h"
#include "game/world/speech/world_signs.h"

namespace wt {
namespace {

constexpr float kHopLength = 0.25f;
constexpr float kHopSeconds = 2;
constexpr float kFlightSeconds = 0.25f;
constexpr float kChestReach = 0.35f;
constexpr const char* kPlacement = "In_Map";

PlayerController& Player() {
    return *GameplayManager::Instance()->player;
}

Template<> Trinket(std::string name, const char* model, float scale, float lift = 0) {
    // The builder runs after this function has returned, so it captures its arguments by value.
    return {std::move(name), [=](Object& root) {
                Object& body = Models::Spawn(model, root).Owner();
                body.SetLocalPose(kUp * lift, Euler(0, 180, 0), Vec3(scale));
                body.Add<Hover>().spin = 140;
            }};
}

void BuildChest(Object& root) {
    // The sphere is raised by its own radius, so it rests on the chest's origin. Only the chest
    // gets a trigger, as the trinkets come to the player.
    root.Add<SphereCollider>(kChestReach, kUp * kChestReach).SetTrigger();
    Object& body = Models::Spawn("items/chest", root).Owner();
    body.SetLocalPose(kZero, Euler(0, 180, 0), Vec3(1.3f));
    body.Add<Hover>().swell = 0.05f;
}

// The artifact and the chests have no currency; PayAhead uses the empty result to leave them
// alone.
std::optional<Currency> CurrencyOf(DiggingRewardType kind) {
    switch (kind) {
        case DiggingRewardType::gold: return Currency::Coin;
        case DiggingRewardType::diamond: return Currency::Diamond;
        case DiggingRewardType::apple: return Currency::Food;
        default: return std::nullopt;
    }
}

void GrantArtifact() {
    GuiManager::Instance()->collectionPopup->Show({{false, ItemID::Artifact, 1, BagAssetType::Item}});
    DataManager::InstanceUserData().bag.AddItem(ItemID::Artifact, 1);
    OtherDataRuntime& other = DataManager::InstanceOtherDataRuntime();
    // Cleared before the layer is opened below, as the pit's Update leaves layers alone while it
    // is set.
    other.isFirstTimeEnterDiggingSite = false;
    other.doneTutDigging = true;
    Player().diggingControllerForPlayer->isPauseDigging = true;
    Player().TurnOffArrowInside();
    AudioManager::Instance()->PlaySoundOpenChest2();
    // Opens the layer that the bone block had kept shut. The pit may be gone by now, hence the
    // check.
    if (const auto pit = DiggingGameplayManager::Instance()) pit->ChangeStatusOfLastLayer();
}

// Chests of successive maps can share a place, so the kind has to match too.
void ForgetChest(Vec3 position, DiggingRewardType kind) {
    auto& places = DataManager::InstanceUserData().diggingGiftBoxNotClaimedYet;
    auto& kinds = DataManager::InstanceUserData().diggingGiftBoxRewardTypeNotClaimedYet;
    for (std::size_t i = 0; i < std::min(places.size(), kinds.size()); ++i) {
        // Blocks stand one unit apart, so a tolerance of 0.35 cannot reach a chest from the
        // neighbouring tile.
        if (kinds[i] != kind || glm::distance(places[i], position) > kChestReach) continue;
        // Both lists lose the same index to stay in step. The return matters too: after erasing,
        // the index would point at the next chest.
        places.erase(places.begin() + i);
        kinds.erase(kinds.begin() + i);
        return;
    }
}

}  // namespace

const Template<>& DiggingGift::Look(DiggingRewardType kind) {
    // The artifact's block is half sunk in the top layer.
    static const Template<> trinkets[] = {Trinket("Coin", "items/coin", 1), Trinket("Diamond", "items/diamond", 1),
                                          Trinket("Apple", "items/apple", 1.9f),
                                          Trinket("Artifact", "items/artifact", 0.6f, 0.55f)};
    static const Template<> chest("Chest", BuildChest);
    // The array follows the order of the enum, from gold at 0 to artifact at 3; a new kind before
    // artifact needs its trinket at the same index.
    return IsChest(kind) ? chest : trinkets[static_cast<int>(kind)];
}

ChestContents DiggingGift::ContentsOf(DiggingRewardType chest) {
    switch (chest) {
        case DiggingRewardType::boxType2: return {15, 5, 5};
        case DiggingRewardType::boxType3: return {300, 300, 300};
        case DiggingRewardType::boxType4: return {400, 400, 400};
        case DiggingRewardType::boxType5: return {500, 500, 500};
        // Also covers boxType1, which has no case of its own.
        default: return {10, 5, 5};
    }
}

void DiggingGift::PayAhead() {
    const auto currency = CurrencyOf(diggingGiftSelfRewardType);
    // The second test keeps a repeated call from paying twice.
    if (!currency || aloft_) return;
    DataManager::InstanceUserData().PayAloft(*currency, gifValReward, kPlacement);
    aloft_ = true;
}

void DiggingGift::OnDestroy() {
    // The exchange gives the count back once, and only if Start had raised it.
    if (std::exchange(countedAloft_, false)) --*artifactsAloft_;
    // Gone before its flight ended, with the pit: the purse shows it at once.
    if (aloft_) DataManager::InstanceUserData().Land(*CurrencyOf(diggingGiftSelfRewardType), gifValReward, 0);
}

void DiggingGift::Start() {
    if (diggingGiftSelfRewardType == DiggingRewardType::artifact) {
        countedAloft_ = true;
        ++*artifactsAloft_;
    }
    if (!IsChest(diggingGiftSelfRewardType)) StartRoutine(IEFlyToPlayer());
}

Routine DiggingGift::IEFlyToPlayer() {
    const Vec3 ways[] = {-kRight, kRight, kForward, -kForward};
    // Worked out before the gift is raised by half its size, so the hops end at the height of the
    // block's origin.
    const Vec3 landing = Owner().Position() + Random::Pick(ways) * kHopLength;
    Owner().Translate(kUp * (Owner().LocalScale().y / 2));
    Tweens::Jump(this, landing, kHopLength, 2, kHopSeconds);
    // The hops must be over before the next tween starts, or both would move the gift at once.
    co_await Seconds(kHopSeconds);

    // As a child of the player the gift flies to local zero, and so still arrives if the player
    // walks during the quarter second.
    Owner().SetParent(&Player().Owner(), Keep::WorldPose);
    Tweens::MoveLocal(this, kZero, kFlightSeconds).Ease(Ease::InQuad);
    co_await Seconds(kFlightSeconds);

    AudioManager::Instance()->PlaySoundCollectDiggingReward();
    Player().diggingControllerForPlayer->PlayHitGift();
    Pay();
    Owner().Destroy();
}

void DiggingGift::Pay() {
    GuiManager& gui = *GuiManager::Instance();
    const Vec3 at = Owner().Position();
    // The purse's fly-up lands what was paid as the block went.
    const bool aloft = std::exchange(aloft_, false);
    switch (diggingGiftSelfRewardType) {
        case DiggingRewardType::gold: return gui.GoldCoinCol(at.x, at.y, at.z, gifValReward, aloft);
        case DiggingRewardType::diamond: return gui.DiamondCOin(at.x, at.y, at.z, gifValReward, aloft);
        case DiggingRewardType::apple: return gui.FoodCoinCol(at.x, at.y, at.z, gifValReward, aloft);
        // Means the artifact alone, since Start does not begin the flight for a chest.
        default: return GrantArtifact();
    }
}

void DiggingGift::OnTriggerEnter(Collider& other) {
    DiggingScreenNewVerson& screen = DiggingScreenNewVerson::Current();
    if (!IsChest(diggingGiftSelfRewardType) || !other.CompareTag(kPlayerTag)) return;
    // A chest touched while another claim is open, or while the screen is hidden, stays where it
    // is and can be touched again later.
    if (screen.popUpClaimChest->IsActive() || !screen.IsActive()) return;

    AudioManager::Instance()->PlaySoundOpenChest2();
    Player().diggingControllerForPlayer->isPauseDigging = true;
    const ChestContents contents = ContentsOf(diggingGiftSelfRewardType);
    screen.ShowChestClaim(contents.diamond, contents.apple, contents.gold,
                          [at = Owner().Position(), kind = diggingGiftSelfRewardType] { ForgetChest(at, kind); });
    SetActive(false);
    Player().SetCapsuleEnabled(false);
    Player().getInput = false;
}

}  // namespace wt
