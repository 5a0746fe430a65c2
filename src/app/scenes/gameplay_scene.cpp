/*
 * Builds the gameplay scene around one `GameplayManager`. The manager is added early because the
 * later steps fill its fields: the light, the map, the camera, the character view and the states.
 * The world hangs below the manager's own object, while effects, the character view and the GUI
 * are built on the scene's root.
 */
#include "app/scenes/scenes.h"
#include "engine/render/view/light.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/minigames/digging/digging_state.h"
#include "game/minigames/fishing/fishing_state.h"
#include "game/minigames/running/running_state.h"
#include "game/monsters/battle/arena/battle_stage.h"
#include "game/monsters/care/bag/expired_manager.h"
#include "game/monsters/effects/effect_manager.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/gui_manager.h"
#include "game/ui/preview/character_view.h"
#include "game/world/camera/camera_controller.h"
#include "game/world/creation/customize_state.h"
#include "game/world/maps/world_map_controller.h"
#include "game/world/pickups/food.h"
#include "game/world/player/movement_states.h"

namespace wt {
namespace {

using GameState = GameplayManager::GameState;

void BuildWorld(GameplayManager& manager) {
    // The sun, the map and the camera are all built from the manager's own object, so they share
    // its place in the scene tree.
    Object& world = manager.Owner();
    Object& sun = world.AddChild("Sun");
    sun.SetLocalEuler({50, 40, 0});
    sun.Add<Light>();
    manager.gamePlayLight = sun;

    manager.worldMapController = BuildWorldMap(world);
    manager.foodTutorialPrefab = FoodTutorial::Prefab();
    manager.cameraController = CameraController::Build(world);
}

// Each state is registered under its `GameState` value, and what `AddState` returns is kept in a
// field of its own. A new state needs both: the enum value to be registered under and the field to
// be reached by.
void AddStates(GameplayManager& manager) {
    manager.basicMovementState = manager.AddState<BasicMovementState>(GameState::BasicMovement);
    manager.diggingState = manager.AddState<DiggingState>(GameState::Digging);
    manager.fishingState = manager.AddState<FishingState>(GameState::Fishing);
    manager.vehicleState = manager.AddState<VehicleState>(GameState::Vehicle);
    manager.customizeState = manager.AddState<CustomizeState>(GameState::Customize);
    manager.runningState = manager.AddState<RunningState>(GameState::Running);
    manager.surfingState = manager.AddState<SurfingState>(GameState::Surfing);
}

}  // namespace

void BuildGameplayScene(Object& root) {
    root.AddChild<AudioManager>("AudioManager");
    // Held by reference, since the builders below write into this very component.
    auto& manager = root.AddChild<GameplayManager>("GameplayManager");
    BuildWorld(manager);
    BuildBattleStage(manager);
    EffectManager::Build(root);
    manager.characterView = CharacterView::Build(root);
    GuiManager::Build(root);
    root.AddChild<ExpiredManager>("ExpiredManager");
    AddStates(manager);
}

}  // namespace wt
