#pragma once

#include "playtest/driver.h"

namespace wt::playtest {

/// Taps through the boot screen and character creation, until the player can walk.
/// `starter` is "fire", "water" or "grass".
void NewGame(Driver& game, std::string_view starter = "fire");

/// A new game through the first battle, won, and the first trainer's last words.
void BeatTheFirstTrainer(Driver& game, std::string_view starter);

}  // namespace wt::playtest
