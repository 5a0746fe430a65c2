#pragma once

#include "playtest/plays/modes/battle.h"

namespace wt::playtest {

/// From the duel hall: talks to its host, who opens the ranked screen, and takes or closes whatever comes up over it.
void AskTheDuelHost(Driver& game);

/// From the ranked screen: plays one match, and comes back to that screen through any rank reward or offer.
BattleResult PlayPvPMatch(Driver& game);

}  // namespace wt::playtest
