/*
 * Looks at the small games and barriers of the towns: the laser lock, the card duel with its bets
 * and results, and the road to another city. StartAt moves the player between them, so the three
 * parts don't lean on each other's screens.
 */
#include "game/core/data/asset_manager.h"
#include "game/core/data/data_manager.h"
#include "game/minigames/rps/rps_screen.h"
#include "game/ui/gui_manager.h"
#include "playtest/plays/story/start_at.h"
#include "playtest/screens/tours.h"

namespace wt::playtest {

void TourTownGames(Driver& game, const Look& look) {
    game.Boot();
    StartAt(game, 2, {-10, -21});
    LookAfter(game, look, 0.5f, "barrier");
    game.TapWhenReady("Unlock");
    LookAfter(game, look, 0.7f, "laser-lock");

    StartAt(game, 0, {-5.4f, 17.3f});
    game.TapWhenReady("Bet");
    LookAfter(game, look, 0.7f, "card-duel-bets");
    RPSScreen& duel = *GuiManager::Instance()->rpsScreen;
    // The last bet of the list serves for the stake and for both results; the list must not be
    // empty.
    const RPSBet& bet = AssetManager::GetRPSDataSO(0).rPSBettingDataConfigs.back();
    duel.ShowBettingPanel(bet);
    LookAfter(game, look, 0.8f, "card-duel-stake");
    duel.rpsBettingPopup->Dismiss();
    // The results are shown without a duel. Each is dismissed and given 0.7 seconds to leave
    // before the next one, or the Bet button, is used.
    for (const auto& notice : {duel.rpsWinPopup, duel.rpsLosePopup}) {
        notice->Init(bet);
        notice->Show();
        LookAfter(game, look, 0.8f, notice == duel.rpsWinPopup ? "card-duel-won" : "card-duel-lost");
        notice->Dismiss();
        game.Wait(0.7f);
    }
    game.Tap("RPSScreen/Bet");
    game.TapWhenReady("PlayerCard");
    LookAfter(game, look, 5.3f, "card-duel");

    DataManager::InstanceOtherDataRuntime().maxWorldID = 0;
    StartAt(game, 0, {2, 30.4f});
    game.TapWhenReady("Travel");
    LookAfter(game, look, 2.2f, "road-countdown");
    // The waits add up: 2.2 seconds after the tap for the countdown, then 4.2 more, so this look
    // comes at about 6.4 seconds.
    LookAfter(game, look, 4.2f, "road");
}

}  // namespace wt::playtest
