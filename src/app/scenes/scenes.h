#pragma once

#include <string>

namespace wt {

class Object;

inline constexpr const char* kBootScene = "boot";

/// Tells the engine how to build each of the game's scenes.
void RegisterScenes(const std::string& dataFolder);

void BuildGameplayScene(Object& root);

}  // namespace wt
