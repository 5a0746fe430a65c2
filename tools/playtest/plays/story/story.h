#pragma once

#include "playtest/driver.h"

namespace wt {
class NpcController;
}

namespace wt::playtest {

/// The character of that id on the map or in the room that is shown. Throws when there is none.
NpcController& Character(int id);

/// Walks up to a character, and waits until its battle has begun.
void Challenge(Driver& game, int id);

/// Ends the running battle without playing it, for tests of what comes after.
void SettleBattle(Driver& game, bool win);

/// Whether someone speaks: from the start of a speech to its end, also while its bubble waits, unseen, for a popup or a
/// lesson over it to go.
bool Speaking();

/// Waits until the speech is over and the menus are back.
void HearOut(Driver& game);

}  // namespace wt::playtest
