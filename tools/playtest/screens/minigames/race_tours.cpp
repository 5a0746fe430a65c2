/*
 * Looks at two monster races, one driven to the podium and one left to be lost.
 */
#include "playtest/plays/minigames/race.h"
#include "playtest/screens/tours.h"

namespace wt::playtest {

void TourRace(Driver& game, const Look& look) {
    game.Boot();
    EnterRace(game, 0, 3);
    game.Device("ads", "pay");
    game.Wait(1.5f);
    look("intro");
    StartRace(game);
    game.Wait(1.8f);
    look("hud");
    Race(game);
    game.Wait(1.5f);
    look("finish");
    game.Wait(9);
    look("podium");
    game.TapWhenReady("MonsterRaceOutroPanel/Continue");

    // Race is not called this time: nobody steers, and the tour waits until the lose panel comes
    // up by itself.
    StartRace(game);
    game.Until("MonsterRaceLosePanel");
    game.Wait(3);
    look("wipeout");
    game.TapWhenReady("MonsterRaceLosePanel/Continue");
    game.Wait(5);
    look("lost");
}

}  // namespace wt::playtest
