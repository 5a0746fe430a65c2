/*
 * Plays up to the barrier with its laser lock, the card duel and the road between cities, and
 * looks at each. StartAt sets the player down beside each one, so the three parts need no walking
 * between them.
 */
#include "game/core/data/data_manager.h"
#include "playtest/plays/start_at.h"
#include "playtest/screens/tours.h"

namespace wt::playtest {

void TourTownGames(Driver& game, const Look& look) {
    const auto lookAfter = [&](float seconds, const char* screen) {
        game.Wait(seconds);
        look(screen);
    };
    game.Boot();
    StartAt(game, 2, {-10, -21});
    lookAfter(0.5f, "barrier");
    game.TapWhenReady("Unlock");
    lookAfter(0.7f, "laser-lock");

    StartAt(game, 0, {-5.4f, 17.3f});
    game.TapWhenReady("Bet");
    lookAfter(0.7f, "card-duel-bets");
    game.Tap("RPSScreen/Bet");
    game.TapWhenReady("PlayerCard");
    lookAfter(5.3f, "card-duel");

    // Set before StartAt, so that it already holds when the player is put down by the road.
    DataManager::InstanceOtherDataRuntime().maxWorldID = 0;
    StartAt(game, 0, {2, 30.4f});
    game.TapWhenReady("Travel");
    lookAfter(2.2f, "road-countdown");
    // The waits add up: this look comes 6.4 seconds after the tap on Travel.
    lookAfter(4.2f, "road");
}

}  // namespace wt::playtest
