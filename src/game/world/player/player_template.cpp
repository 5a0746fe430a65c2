/*
 * Assembles the avatar for a costume and keeps one template per equipment id. GetPlayerPrefab
 * looks up the model, BuildPlayer sets up the walking body and hangs the rod, arrows, mounts and
 * name tag on it, and the resulting objects are stored in the controller's references. Rod, mounts
 * and tag start switched off and wait for PlayerController to show them.
 */
#include <map>

#include "engine/anim/models.h"
#include "engine/render/drawables/blob_shadow.h"
#include "game/core/data/asset_manager.h"
#include "game/minigames/digging/digging_controller_for_player.h"
#include "game/minigames/fishing/fishing_rod_controller.h"
#include "game/world/grappling/player_skill.h"
#include "game/world/movement/follower_steering.h"
#include "game/world/movement/player_animator.h"
#include "game/world/movement/walker.h"
#include "game/world/movement/world_layers.h"
#include "game/world/player/arrows.h"
#include "game/world/player/looks.h"
#include "game/world/player/name_tag.h"
#include "game/world/player/player_controller.h"
#include "game/world/player/ride_states.h"

namespace wt {
namespace {

constexpr float kShadowRadius = 0.28f;
// A half turn takes 180 / 900 = 0.2 seconds.
constexpr float kTurnSpeed = 900;  // Degrees a second.

Object& AddHiddenModel(Object& parent, std::string name, std::string_view model) {
    Object& object = Object::CreateInactive(std::move(name), &parent);
    Models::AddTo(object, model);
    return object;
}

void AddMounts(PlayerController& player) {
    Object& root = player.Owner();
    player.bicycleCotroller = AddHiddenModel(root, "Bicycle", "mounts/bicycle");
    player.scooterController = AddHiddenModel(root, "Scooter", "mounts/scooter");
    player.rideDragonController = AddHiddenModel(root, "Dragon", "mounts/dragon");
    player.christmas_RidingFoxController = AddHiddenModel(root, "Fox", "mounts/fox");
    player.christmas_RidingRaindeerController = AddHiddenModel(root, "Reindeer", "mounts/reindeer");
    player.bicycleCotroller->Add<BikeController>();
    player.scooterController->Add<ScooterController>();
    player.rideDragonController->Add<RideDragonController>();

    // Needs playerAnimator to be set, so AddMounts has to run after BuildWalker. The animators are
    // fetched once the mounts have their models.
    PlayerAnimator& rider = *player.playerAnimator;
    rider.dragonAnimator = player.rideDragonController->Get<Animator>();
    rider.foxAnimator = player.christmas_RidingFoxController->Get<Animator>();
    rider.raindeerAnimator = player.christmas_RidingRaindeerController->Get<Animator>();
}

void BuildPlayer(Object& root, const std::string& model) {
    auto& player = root.Add<PlayerController>();
    ModelInstance& body = BuildWalker(player, model);
    root.tag = kPlayerTag;
    root.layer = world_layer::kPlayer;
    root.Add<BlobShadow>(kShadowRadius);
    player.rotateSpeed = kTurnSpeed;
    player._vehicleSpeed = 1;
    player.playerTrail = root.Add<PlayerTrail>();
    player.skinColor = body.Owner().Add<PlayerSkinColor>();
    // Hats are spawned under this socket and so follow the head.
    player.headTrans = body.Socket("head");
    // Parented to the hand, so it moves with the clips; the next line needs it in place.
    player.rod = AddHiddenModel(body.Socket("hand_r"), "Rod", "items/rod");
    player.fishingRodController = FishingRodController::AddTo(*player.rod);
    player.diggingControllerForPlayer = DiggingControllerForPlayer::AddTo(player, body);
    player.arrow = Arrow::Build(root);
    player.arrowInsidePlayer = ArrowInside::Build(root);
    player.grapplingHook = std::make_shared<GrapplingHookSkill>();
    AddMounts(player);
    player.nameAndIcon = BuildNameTag(root, player.img, player.stringName);
}

}  // namespace

const Template<PlayerController>& GetPlayerPrefab(int skinID) {
    static const PerRun<std::map<int, Template<PlayerController>>> prefabs;
    const std::string& model = AssetManager::GetEquipmentAsset(skinID).model;
    // Builds an entry only for a new id; otherwise the existing one is returned. Map entries do
    // not move, so references handed out stay good as costumes are added. The lambda holds the
    // model name by reference, so the asset must outlive the template.
    return prefabs->try_emplace(skinID, "Player", [&model](Object& root) { BuildPlayer(root, model); }).first->second;
}

}  // namespace wt
