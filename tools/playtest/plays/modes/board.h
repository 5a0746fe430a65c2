#pragma once

#include "playtest/driver.h"

namespace wt::playtest {

/// From the home screen, through the clouds.
void EnterBoard(Driver& game);
void LeaveBoard(Driver& game);
/// Enters as a player who has had the tutorial, today's dice and today's offer.
void EnterBoardWith(Driver& game, int dice, int winterCoins = 0);
/// Closes the reward popup.
void TakeBoardReward(Driver& game);
/// Waits for the tutorial to point at a button, and taps there.
void TapBoardPointer(Driver& game);
/// Waits for the walk to end, and picks a card if it ends on any.
void FinishBoardTurn(Driver& game);
/// Rolls at the chosen multiplier, and plays the turn out: through any ad before the roll, card and reward popup.
void PlayBoardTurn(Driver& game);

}  // namespace wt::playtest
