/*
 * Runs a visit to the pit, from taking over the player and the lighting to giving them back in
 * OnDisable. Start rebuilds the blocks named in the saved map and opens the top layer, or on the
 * first visit only the bone block. Blocks report back through RemoveBlock and then
 * OnBlockDestroyed, and once the layer's count reaches zero, Update opens the next. All of this
 * relies on currentBlockOn staying sorted from the top layer down.
 */
#include "game/minigames/digging/pit/digging_gameplay_manager.h"

#include "engine/anim/models.h"
#include "engine/physics/physics.h"
#include "engine/render/drawables/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/minigames/digging/digging_controller_for_player.h"
#include "game/minigames/digging/pit/digging_gift.h"
#include "game/minigames/digging/pit/pit_view.h"
#include "game/monsters/body/monster_controller.h"
#include "game/services/ads/ads_controller.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/world/maps/main_map_controller.h"
#include "game/world/maps/world_map_controller.h"
#include "game/world/player/player_controller.h"

namespace wt {
namespace {

// A block dug twice is 0.3 high and can be stepped on; one dug once is 0.65 high and cannot.
constexpr float kStepOffset = 0.44f;  // Onto a block that has been dug twice, and no higher.
constexpr float kPlaneLift = 0.0001f;
constexpr float kPlaneFadeSeconds = 5;
constexpr float kDebrisHeight = 0.6f;
constexpr float kDustSeconds = 1;

GameplayManager& Game() {
    return *GameplayManager::Instance();
}

OtherDataRuntime& Other() {
    return DataManager::InstanceOtherDataRuntime();
}

}  // namespace

void DiggingGameplayManager::OnEnable() {
    GuiManager::Instance()->homeScreen->topPanel->SetActive(false);
    // Has to be read before Start puts the pit's own step offset in its place; OnDisable restores
    // this value.
    stepOffsetOutside_ = Game().player->characterController->stepOffset;
    LoadRemainBox();
}

void DiggingGameplayManager::Start() {
    setDigging = true;
    TakeOverWorld();
    SpawnMap();
    ChangeStatusOfLastLayer();
    // Owning the artifact means the tutorial is over, so the flag is cleared before the next line
    // could lock the layer for it.
    if (DataManager::InstanceUserData().bag.CheckItemBag(ItemID::Artifact)) {
        Other().isFirstTimeEnterDiggingSite = false;
        Other().doneTutDigging = true;
    }
    // Comes after ChangeStatusOfLastLayer because it closes again what that has just opened, and
    // replaces the count.
    if (Other().isFirstTimeEnterDiggingSite) BlockTheFirstLayer();
    Game().player->onDiggingMode = true;
    Game().player->diggingControllerForPlayer->SetEnabled(true);
    ControlDarkPlaneButAtStartGame();
}

void DiggingGameplayManager::TakeOverWorld() {
    AudioManager::Instance()->PlayDiggingMusicBG();
    Game().SetupLightGameplay(false);
    Game().ChangeState(GameplayManager::GameState::BasicMovement);
    DataManager::InstanceUserData().currentVehicleID = -1;
    GuiManager::Instance()->homeScreen->diggingBtn->SetActive(false);
    Game().player->characterController->stepOffset = kStepOffset;
    Game().player->SetTransform(rootPos->Position(), LookRotation(-kForward));
    Game().monster->SetPosition(rootPos->Position());
    Game().monster->SetActive(false);
    Game().worldMapController->mainMapController->HideMap();
}

void DiggingGameplayManager::Update() {
    currentLayerToDigging = GetHighestLayer() + 1;
    // The flag keeps the layer shut between the end of the bone block and the arrival of the
    // artifact; collecting that clears the flag and opens the layer itself. In an empty pit the
    // count stays at zero and both calls do nothing.
    if (remainBlocksOfCurrentLayer == 0 && !Other().isFirstTimeEnterDiggingSite) {
        ChangeStatusOfLastLayer();
        ControlDarkPlaneButAtMidGame();
    }
    if (currentBlockOn.empty()) win = true;
    nextDungeon->SetActive(win);
    // The exchange makes this happen once for each request, not in every frame.
    if (std::exchange(setDigging, false)) Scenes::SetCurrent(Owner());
}

void DiggingGameplayManager::OnDisable() {
    // Either singleton may already be gone when the scene is torn down, so each is checked before
    // it is used.
    if (const auto game = GameplayManager::Instance(); game && game->player) {
        game->player->diggingControllerForPlayer->SetEnabled(false);
        game->player->characterController->stepOffset = stepOffsetOutside_;
        game->SetupLightGameplay(true);
    }
    if (const auto gui = GuiManager::Instance()) gui->homeScreen->topPanel->SetActive(true);
}

void DiggingGameplayManager::DestroyThisSingeton() {
    if (Instance() == this) Owner().Destroy();
}

dig::Block& DiggingGameplayManager::AddBlock(std::string name, Vec3 place, int id) {
    // Created inactive so that the collider and the id are in place before the block wakes up.
    Object& object = Object::CreateInactive(std::move(name), parent.Get());
    object.SetLocalPosition(place);
    // The centre at half height puts the foot of the cube on the object's origin, which digging
    // then relies on.
    object.Add<BoxCollider>(kOne, kUp * 0.5f);
    auto& block = object.Add<dig::Block>();
    block.id = id;
    object.SetActive(true);
    return block;
}

void DiggingGameplayManager::SpawnMap() {
    std::vector<int>& saved = DataManager::InstanceUserData().currentDiggingMap;
    // Read once before the loop, since the first id added would make the list look like a saved
    // one. An empty list therefore means a full, fresh pit.
    const bool canAdd = saved.empty();
    for (int id = 0; id < layer * row * col; ++id) {
        if (canAdd) saved.push_back(id);
        if (std::ranges::find(saved, id) == saved.end()) continue;
        // Ids run through k first, then j, then the layer. With row and col both 5, id 36 gives i
        // = 1, j = 2 and k = 1: the block stands at (2.5, -1, 1.5) and takes pattern tile x = 2, y
        // = 3.
        const int i = id / (row * col), j = id / col % row, k = id % col;
        dig::Block& block = AddBlock(fmt::format("Layer {}", i), Vec3(j + 0.5f, -i, k + 0.5f), id);
        block.layer = i;
        block.x = row - 1 - j;
        block.y = col - 1 - k;
        // Ids rise with depth, so adding them in order leaves the list sorted with the top layer
        // first.
        currentBlockOn.emplace_back(block);
    }
    blocksChanged.Emit();
}

int DiggingGameplayManager::GetHighestLayer() const {
    return currentBlockOn.empty() ? 0 : currentBlockOn.front()->layer;
}

void DiggingGameplayManager::ChangeStatusOfLastLayer() {
    remainBlocksOfCurrentLayer = 0;
    for (const auto& block : currentBlockOn) {
        // Stopping at the first deeper block is enough because the list is sorted by layer.
        if (block->layer != GetHighestLayer()) break;
        block->canDig = true;
        ++remainBlocksOfCurrentLayer;
    }
}

void DiggingGameplayManager::BlockTheFirstLayer() {
    for (const auto& block : currentBlockOn) block->canDig = false;
    // Stands for the bone block, which is never put in currentBlockOn. Its negative id cannot
    // match a block of the grid, so RemoveBlock takes nothing from the list for it.
    remainBlocksOfCurrentLayer = 1;

    dig::Block& block = AddBlock("BoneBlock", dig::kBonePlace, dig::Block::kBoneId);
    block.canDig = block.haveBone = true;
    Models::Spawn("props/bone_block", block).Owner().Add<dig::Bone>();
    tartgetTut = block.Owner();
    Game().player->TurnOffArrowInside();
    Game().player->StartTutArrowToSomeWhere(tartgetTut);
}

void DiggingGameplayManager::ControlDarkPlaneButAtStartGame() {
    if (currentBlockOn.empty()) return;
    Vec3 place = planeHolder->Owner().LocalPosition();
    // The foot of the open layer is also the top of the closed one beneath. The small lift keeps
    // the plane from flickering against those faces.
    place.y = currentBlockOn.front()->Owner().LocalPosition().y + kPlaneLift;
    planeHolder->Owner().SetLocalPosition(place);
}

void DiggingGameplayManager::ControlDarkPlaneButAtMidGame() {
    if (currentBlockOn.empty()) return;
    Tweens::Kill(planeHolder, true);
    // The shade fades where it is and moves down only at the end, with the opacity it had when the
    // fade began. The pit may have been emptied in those five seconds, which the called method
    // checks again.
    Tweens::Fade(planeHolder, 0, kPlaneFadeSeconds).OnComplete([this, alpha = planeHolder->alpha] {
        planeHolder->alpha = alpha;
        ControlDarkPlaneButAtStartGame();
    });
}

void DiggingGameplayManager::RemoveBlock(int id) {
    // Keeps the order of the remaining blocks, and comes before the signal so that listeners find
    // the block gone.
    std::erase_if(currentBlockOn, [id](const auto& block) { return block->id == id; });
    blocksChanged.Emit();
}

void DiggingGameplayManager::OnBlockDestroyed(bool wasBone) {
    // With one block left in the layer, the flag for the layer report is cleared, so that the end
    // of this layer can be reported too.
    if (--remainBlocksOfCurrentLayer == 1) Other().shooted_Digging_layers_n_level_n = false;
    // The bone block ends no layer of the grid, so it brings no sound, report or ad.
    if (remainBlocksOfCurrentLayer != 0 || wasBone) return;

    const int level = DataManager::InstanceUserData().currentLevel;
    if (currentBlockOn.empty()) {
        AudioManager::Instance()->PlaySoundWin();
        dig::ReportOnce(Other().shooted_Digging_finish_level_n, fmt::format("Digging_finish_level_{}", level));
    } else {
        AudioManager::Instance()->PlaySoundCompleteLayer();
        dig::ReportOnce(Other().shooted_Digging_layers_n_level_n,
                        fmt::format("Digging_layers_{}_level_{}", currentLayerToDigging, level));
    }
    const Ref<DiggingControllerForPlayer> digger = Game().player->diggingControllerForPlayer;
    // Digging stays paused until the ad's callback continues it. The callback holds its own
    // reference to the digger.
    digger->isPauseDigging = true;
    AdsController::Instance()->ShowInter([digger] { digger->ContinueDigging(); }, "", true);
}

Object* DiggingGameplayManager::SpawnModel(DiggingRewardType kind, Vec3 position) {
    return IsChest(kind) ? nullptr : &Pool::Spawn(DiggingGift::Look(kind), position, kNoRotation, giftParent);
}

void DiggingGameplayManager::SpawnGift(DiggingRewardType kind, int amount, Vec3 position) {
    auto& gift = DiggingGift::Look(kind).Instantiate(position, kNoRotation, giftParent).Add<DiggingGift>();
    gift.diggingGiftSelfRewardType = kind;
    gift.gifValReward = amount;
    // PayAhead reads the kind and the amount, so both have to be set first. It does nothing for an
    // artifact or a chest.
    gift.PayAhead();
}

void DiggingGameplayManager::LoadRemainBox() {
    const UserDataRuntime& user = DataManager::InstanceUserData();
    const auto& kinds = user.diggingGiftBoxRewardTypeNotClaimedYet;
    // The shorter length is used so that lists of unequal size cannot be read past the end.
    for (std::size_t i = 0; i < std::min(kinds.size(), user.diggingGiftBoxNotClaimedYet.size()); ++i) {
        if (IsChest(kinds[i])) SpawnGift(kinds[i], 0, user.diggingGiftBoxNotClaimedYet[i]);
    }
}

void DiggingGameplayManager::SpawnScatter(const dig::Block& block, bool minus) {
    // The last dig leaves no height, so its debris starts at the block's foot instead of above it.
    const Vec3 position = block.Owner().Position() + kUp * (minus ? 0 : kDebrisHeight);
    Pool::Spawn(dig::CubeRoot::Prefab(), position, kNoRotation, giftParent).Scatter(dig::EarthColor(block.layer));
}

void DiggingGameplayManager::SpawnSmoke(Vec3 position) {
    Pool::Despawn(Pool::Spawn(dig::DustEffect(), position, kNoRotation, giftParent), kDustSeconds);
}

}  // namespace wt
