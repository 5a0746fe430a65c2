#pragma once

#include "engine/engine.h"

namespace wt {

/// Whether the player stands at ease on the home screen: walking free in the world with its buttons in reach, and no
/// line, challenge, lesson, popup, other screen or change of scene under way.
bool IsCalmAtHome();

/// Waits until the player has been at ease on the home screen, with no finger on the screen, for `seconds` of real
/// time together, so that what comes next finds nothing under way and no tap on its way to something else.
Routine UntilCalmAtHome(float seconds);

}  // namespace wt
