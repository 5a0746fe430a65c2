#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace wt {

struct GameOptions {
    std::string dataDir;  ///< Empty: the user's own.
    std::string settingsFile;
    IVec2 size{540, 960};
};

/// A further option of a program that wraps the game.
struct ExtraOption {
    std::string name;  ///< "--seed", or a bare word for a required argument.
    std::string help;
    std::string* value;
};

/// Reads the command line. Empty when it only asked for the help or the version, which has then been printed.
/// Throws one clear line for a bad option.
std::optional<GameOptions> ParseOptions(int argc, char** argv, const std::string& description,
                                        const std::vector<ExtraOption>& extras = {});

}  // namespace wt
