/*
 * Assembles the parts that walking characters share, and sets which physics layers collide. The
 * capsule sits on the root and the animator on the model beneath it, so the two are reached
 * through the character's own references.
 */
#include "game/world/movement/walker.h"

#include "engine/anim/models.h"
#include "engine/physics/physics.h"
#include "game/world/movement/base_controller.h"
#include "game/world/movement/player_animator.h"
#include "game/world/movement/world_layers.h"

namespace wt {
namespace {

// From rest to 6 units a second takes a quarter of a second, and stopping from there a fifth.
constexpr float kAcceleration = 24;  // Units a second squared.
constexpr float kDeceleration = 30;
constexpr int kLayerCount = 32;

}  // namespace

ModelInstance& BuildWalker(BaseController& character, std::string_view model, WalkerSize size) {
    Object& root = character.Owner();
    root.layer = world_layer::kWalker;
    character.acceleration = kAcceleration;
    character.decceleration = kDeceleration;
    character.characterController = root.Add<CharacterController>(size.radius, size.height);

    ModelInstance& body = Models::Spawn(model, root);
    character.playerAnimator = body.Owner().Add<PlayerAnimator>();
    character.playerAnimator->animRoot = body.Owner();
    // False, so that its steps raise no dust.
    character.playerAnimator->Init(false);
    return body;
}

void world_layer::SetUpMatrix() {
    // Goes through every layer, so one added later is already kept apart from these three. Pairs
    // among the three come up twice, with the same answer both times.
    for (int layer = 0; layer < kLayerCount; ++layer) {
        Physics::SetLayersMeet(kCulling, layer, layer == kCulling);
        Physics::SetLayersMeet(kHookPole, layer, false);
        Physics::SetLayersMeet(kBystander, layer, layer == 0);
    }
    // Only these two pairs are switched off; the follower still collides with the scenery on layer
    // 0.
    Physics::SetLayersMeet(kFollower, kPlayer, false);
    Physics::SetLayersMeet(kFollower, kWalker, false);
}

}  // namespace wt
