/*
 * Drives the board event from the home screen and back, one turn at a time. EnterBoardWith
 * prepares the saved record and then enters; PlayBoardTurn rolls and hands any card to
 * FinishBoardTurn, and a tappable Roll button marks the end of a turn.
 */
#include "playtest/plays/modes/board.h"

#include "game/events/board/hud/board_gui.h"
#include "game/ui/rewards/collect_reward_popup.h"

namespace wt::playtest {

void EnterBoard(Driver& game) {
    game.TapWhenReady("HomeScreen/Event");
    game.Until("MonopolyMainScreen");
    game.Wait(2);
}

void LeaveBoard(Driver& game) {
    game.TapWhenReady("MonopolyMainScreen/Back");
    game.Until("HomeScreen");
}

// The record is changed before the screen opens, and the dice and coins are added to what it
// already holds.
void EnterBoardWith(Driver& game, int dice, int winterCoins) {
    XmasEventDataRuntime& record = board::Progress();
    record.monopolyFirstEvent.isCompleteMonopolyTut = true;
    record.monopolyFirstEvent.isShowOfferToday = true;
    record.dateTime.SetNewDay();
    record.AddDice(dice, 0);
    record.AddCoin(winterCoins, 0);
    EnterBoard(game);
}

void TakeBoardReward(Driver& game) {
    game.TapWhenReady("MonopolyGUI/CollectRewardPopup/Continue");
    game.Until([] { return !board::MonopolyGUI::Instance()->collectionPopup->IsActive(); }, "the popup to close");
}

void TapBoardPointer(Driver& game) {
    game.TapWhenReady("MonopolyGUI/TutUI/Hole", 15);
    game.Wait(0.1f);
}

void FinishBoardTurn(Driver& game) {
    // A tappable Roll means that the walk ended without a card.
    game.Until([&] { return game.CanTap("Roll") || game.CanTap("Card0"); }, "the end of the walk", 15);
    if (game.TapIfReady("Card0")) game.Gone("MonopolySelectCardPanel");
}

void PlayBoardTurn(Driver& game) {
    constexpr float kLongestTurnSeconds = 30;
    constexpr const char* kWaysOn[] = {"AdCard/Continue", "MonopolyGUI/CollectRewardPopup/Continue"};
    game.TapWhenReady("Roll");
    const auto over = [&] {
        // A tap here answers false, so the next poll looks afresh at what the tap uncovered.
        if (std::ranges::any_of(kWaysOn, [&](const char* target) { return game.TapIfReady(target); })) return false;
        if (game.Sees("Card0")) FinishBoardTurn(game);
        return game.CanTap("Roll");
    };
    // Without this wait, the Roll button still tappable from before the roll would pass for the
    // end of the turn.
    game.Until([&] { return !game.CanTap("Roll"); }, "the roll");
    game.Until(over, "the end of the turn", kLongestTurnSeconds);
}

}  // namespace wt::playtest
