#include "app/game.h"

#include "app/scenes/scenes.h"
#include "engine/input/input.h"
#include "engine/io/storage/content.h"
#include "engine/io/storage/prefs.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "game/core/data/asset_manager.h"
#include "game/core/data/tables/config_tables.h"
#include "vendors/vendors.h"

namespace wt {

Game::Game(const GameOptions& options)
    : dataFolder_(options.dataDir.empty() ? UserDataFolder("Wildtrail") : options.dataDir), lock_(dataFolder_) {
    Content::RequireAll();
    // Here a broken table stops the start. Inside the data manager's wake hook it would only be logged.
    ConfigTables::LoadTables();
    AssetManager::LoadTables();
    const Settings settings = options.settingsFile.empty() ? Settings() : Settings::Load(options.settingsFile);
    Prefs::Open(dataFolder_ + "/prefs.json");
    Vendors::Get().Configure(dataFolder_, settings);
    Screen::SetWindowSize(options.size);
    Input::SetMultiTouch(false);
}

void Game::Boot() {
    RegisterScenes(dataFolder_);
    Scenes::Load(kBootScene);
}

}  // namespace wt
