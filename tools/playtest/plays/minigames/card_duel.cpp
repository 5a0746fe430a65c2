/*
 * Stakes a bet in the card duel and plays the match out, laying a card whenever one can be tapped
 * until the battle panel is gone.
 */
#include "playtest/plays/minigames/card_duel.h"

#include "engine/ui/system/inspect.h"
#include "engine/ui/ui.h"
#include "game/minigames/rps/rps_screen.h"
#include "game/ui/gui_manager.h"

namespace wt::playtest {

void StakeCardDuelBet(Driver& game, int bet) {
    game.Until("RPSScreen/Bets");
    const Object& row = GuiManager::Instance()->rpsScreen->betList->Child(bet);
    ui::Button& stake = *row.Get<RPSBettingSelectionUI>().notEnoughCurrencyValue;
    if (!stake.interactable) throw Failure(fmt::format("bet {} is beyond the player's means", bet));
    // An affordable button may still be out of reach of taps, so this waits for a tap point.
    game.Until([&] { return ui::TapPointOf(stake.Owner()).has_value(); }, "the bet to take taps");
    game.Tap(stake.Owner());
}

int PlayCardDuel(Driver& game, int bet) {
    constexpr float kLongestMatchSeconds = 90;
    StakeCardDuelBet(game, bet);
    int duels = 0;
    // The condition does the playing too: a successful tap adds 1 to duels, and the comma leaves
    // the panel test as the result.
    game.Until([&] { return duels += game.TapIfReady("PlayerCard"), !game.Sees("RPSBattlePanel"); }, "the match",
               kLongestMatchSeconds);
    return duels;
}

}  // namespace wt::playtest
