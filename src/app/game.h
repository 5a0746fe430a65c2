#pragma once

#include "app/options.h"
#include "engine/core/run/runtime.h"
#include "engine/platform/data_folder.h"

namespace wt {

/// One run of Wildtrail on one data folder. Whatever has changed is saved when it ends.
class Game {
public:
    /// Takes the folder, and reads the settings and preferences. Throws one clear line when it cannot.
    explicit Game(const GameOptions& options);

    /// Loads the boot scene. Set the window, the clock and the seed up first.
    void Boot();
    Runtime& GetRuntime() { return runtime_; }

private:
    std::string dataFolder_;
    FolderLock lock_;
    Runtime runtime_;
};

}  // namespace wt
