/*
 * Gives the engine a builder for each scene, and builds the boot scene itself. The boot scene sets
 * up the data manager, the services and the scene manager, then a loading screen that is told to
 * go on to the gameplay scene. `Game::Boot` registers the builders before it loads the boot scene
 * by name.
 */
#include "app/scenes/scenes.h"

#include "game/core/boot/build_switches.h"
#include "game/core/boot/loading_manager.h"
#include "game/core/boot/version.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/core/flow/singleton_scene_manager.h"
#include "game/events/board/scene/board_scene.h"
#include "game/minigames/digging/pit/digging_gameplay_manager.h"
#include "game/minigames/race/race_scene.h"
#include "game/modes/pvp/country/loading_region.h"
#include "game/services/services.h"
#include "game/ui/kit/kit.h"
#include "vendors/vendors.h"

namespace wt {
namespace {

void BuildSceneManager(Object& root) {
    auto& manager = root.AddChild<SingletonSceneManager>("SingletonSceneManager");
    // The transition layer gets a canvas of its own, at the transition order of the theme.
    manager.Layout().BuildIn(kit::MakeCanvas(manager.Owner(), theme::order::kTransition));
}

/// The boot screen, and the managers that last the whole run.
void BuildBootScene(Object& root, const std::string& dataFolder) {
    Object& switches = root.AddChild("Switches");
    switches.Add<DontLogIfProd>();
    switches.Add<AvoidNativeResolution>();

    auto& data = root.AddChild<DataManager>("DataManager");
    data.dataFolder = dataFolder;
    data.appVersion = kAppVersion;
    BuildServices(root);
    // The settings are already in place here: `Game` configures the vendors in its constructor,
    // before `Boot` loads this scene.
    root.AddChild<LoadingRegion>("LoadingRegion").url = Vendors::Get().settings.countryUrl;
    BuildSceneManager(root);

    Object& screen = kit::Make<LoadingManager>().BuildIn(kit::MakeCanvas(root.AddChild("Canvas")));
    screen.Get<LoadingManager>().sceneLoad = SingletonSceneManager::GAMEPLAY_SCENE;
}

}  // namespace

void RegisterScenes(const std::string& dataFolder) {
    // The folder is captured by value, because the builder is kept and run later, when the
    // caller's string need not exist any more.
    Scenes::Register(kBootScene, [dataFolder](Object& root) { BuildBootScene(root, dataFolder); });
    Scenes::Register(std::string(GameplayManager::kDiggingScene), BuildDiggingScene);
    Scenes::Register(std::string(SingletonSceneManager::MONOPOLY_SCENE), board::BuildBoardScene);
    Scenes::Register(std::string(SingletonSceneManager::GAMEPLAY_SCENE), BuildGameplayScene);
    Scenes::Register(std::string(SingletonSceneManager::MONSTER_RACE_SCENE), race::MonsterRaceScene::Build);
}

}  // namespace wt
