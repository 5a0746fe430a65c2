#pragma once

#include "playtest/driver.h"

namespace wt::playtest {

/// Taps through the boot screen and character creation, until the player can walk.
/// `starter` is "fire", "water" or "grass".
void NewGame(Driver& game, std::string_view starter = "fire");

}  // namespace wt::playtest
