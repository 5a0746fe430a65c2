/*
 * Carries a block from its first dig to its reward. Start settles what the block hides,
 * DiggingBlock lowers it and shows the reward, and DestroyBlock pays out, takes the block out of
 * the saved map and tells the pit manager. DiggingBlock does not destroy a block whose height has
 * run out; that is left to the caller. The blocks share the pit manager's list and signal with the
 * rest of the scene.
 */
#include "game/minigames/digging/pit/block.h"

#include <map>

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/minigames/digging/pit/digging_gameplay_manager.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/gui_manager.h"
#include "game/world/player/player_controller.h"

namespace wt::dig {
namespace {

// An ordinary block takes three digs: its height goes 1, 0.65, 0.3, -0.05. The bone block's deeper
// dig finishes it in one, at -0.1.
constexpr float kDigDepth = 0.35f;
constexpr float kBoneDigDepth = 1.1f;
/// Units from the digger: to the right of the energy bar over their head, a little lower.
const Vec3 kBesideEnergyBar{1.1f, 0.9f, 0.35f};

DiggingGameplayManager& Pit() {
    return *DiggingGameplayManager::Instance();
}

PlayerController& Player() {
    return *GameplayManager::Instance()->player;
}

// A name that is not in the table leaves the block's present kind as it was.
DiggingRewardType KindNamed(const std::string& name, DiggingRewardType otherwise) {
    using enum DiggingRewardType;
    static const std::map<std::string, DiggingRewardType> kinds = {
        {"Gold", gold},     {"Diamond", diamond}, {"Apple", apple},   {"Box1", boxType1},
        {"Box2", boxType2}, {"Box3", boxType3},   {"Box4", boxType4}, {"Box5", boxType5}};
    const auto found = kinds.find(name);
    return found == kinds.end() ? otherwise : found->second;
}

}  // namespace

// Needs id and haveBone to be set already. Bones count as a reward of kind artifact whatever the
// row says.
void Block::Start() {
    const DiggingBlockRewardConfig& row = DataManager::GetDiggingBlockDataConfig(id);
    valReward = row.RewardValue;
    haveReward = haveBone || row.HasReward == "Yes";
    itSelfRewardType = haveBone ? DiggingRewardType::artifact : KindNamed(row.RewardType, itSelfRewardType);
}

void Block::DiggingBlock() {
    if (haveReward) {
        Pool::Despawn(tempModel);
        tempModel = Pit().SpawnModel(itSelfRewardType, Owner().Position());
    }
    // Touching a chest switches the capsule off; digging makes sure it is on again.
    Player().SetCapsuleEnabled(true);

    const float before = height;
    height -= haveBone ? kBoneDigDepth : kDigDepth;
    ++darkLayer;
    if (height > 0) {
        // The box shrinks from the top: at height 0.65 its centre is 0.325, so its foot stays on
        // the origin. At zero or below the last box is kept, as there is no height left to give
        // it.
        auto& box = Owner().Get<BoxCollider>();
        box.SetSize({1, height, 1});
        box.SetCenter(kUp * (height / 2));
    }
    Pit().blocksChanged.Emit();
    Pit().SpawnScatter(*this, height < 0);
    Pit().SpawnSmoke(Owner().Position() + kUp * (before / 2));
}

void Block::DropReward() {
    Pool::Despawn(std::exchange(tempModel, nullptr));
    // Relies on the enum's order, in which the three currencies come before artifact. Chests get
    // no amount because their contents follow from their kind.
    const bool isMoney = itSelfRewardType < DiggingRewardType::artifact;
    Pit().SpawnGift(itSelfRewardType, isMoney ? valReward : 0, Owner().Position());
    if (itSelfRewardType == DiggingRewardType::artifact) Player().TurnOffArrowInside();
    if (!IsChest(itSelfRewardType)) return;

    AudioManager::Instance()->PlaySoundOpenChest();
    UserDataRuntime& user = DataManager::InstanceUserData();
    // The two lists are parallel, so they must grow together. The place has to be the one the gift
    // was spawned at, since the claim looks the chest up by place and kind.
    user.diggingGiftBoxNotClaimedYet.push_back(Owner().Position());
    user.diggingGiftBoxRewardTypeNotClaimedYet.push_back(itSelfRewardType);
}

void Block::DestroyBlock() {
    Bone::checkAroundTheBones->Emit();
    if (haveReward) DropReward();
    SetActive(false);

    UserDataRuntime& user = DataManager::InstanceUserData();
    user.RemoveEnergy(1);
    // The spent energy rises beside the bar over the digger's head, not through it.
    const Vec3 spent = Player().Owner().Position() + kBesideEnergyBar;
    GuiManager::Instance()->TextCoinCol(spent.x, spent.y, spent.z, 1);
    user.RemoveDiggingSite(id);
    // Must come before OnBlockDestroyed, which takes an empty list to mean that the whole pit is
    // finished.
    Pit().RemoveBlock(id);
    Pit().OnBlockDestroyed(haveBone);
}

void Bone::CheckAround() {
    Log::Debug("Check around the{}", Owner().name);
    // A block counts when its collider reaches the sphere, even if its origin lies outside. Once
    // set, canClaim is not cleared here.
    aroundBlock = BlocksNear(Owner().Position(), radius);
    if (aroundBlock.empty()) canClaim = true;
}

void Tets::Update() {
    constexpr float kRadius = 0.25f;
    if (Input::TypedText().find_first_of("aA") == std::string::npos) return;
    const std::size_t found = Physics::OverlapSphere(Owner().Position(), kRadius).size();
    Log::Debug("{} colliders around {}", found, Owner().name);
    if (found < 2) canClaim = true;
}

std::vector<Ref<Block>> BlocksNear(Vec3 center, float radius) {
    std::vector<Ref<Block>> blocks;
    for (Collider* collider : Physics::OverlapSphere(center, radius)) {
        // Looks for a Block on the collider's own object only, so other colliders in reach are
        // passed over.
        if (Block* block = collider->Owner().TryGet<Block>()) blocks.emplace_back(block);
    }
    return blocks;
}

}  // namespace wt::dig
