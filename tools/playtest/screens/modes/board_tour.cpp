/*
 * Tours the board event in one unbroken run: welcome, lesson, shop, bundle, missions, reward
 * cards, and last the offers made to a player who has no dice. Looks follow taps after a settling
 * time, and a tap counts on the screen left by the one before. The event's progress and popups are
 * driven directly where play would depend on throws.
 */
#include "game/events/board/hud/board_gui.h"
#include "game/events/board/scene/game_handler.h"
#include "playtest/plays/modes/board.h"
#include "playtest/screens/tours.h"

namespace wt::playtest {

void TourBoard(Driver& game, const Look& look) {
    constexpr float kSettleSeconds = 1.3f;
    BootToHome(game);
    EnterBoard(game);
    look("welcome");
    game.TapWhenReady("TapToContinue");
    TakeBoardReward(game);
    // Three pointers lead up to the dice and a fourth, tapped after that look, to the shop. A
    // lesson with more or fewer steps would shift the looks that follow.
    for (int pointer = 0; pointer < 3; ++pointer) TapBoardPointer(game);
    game.Wait(2.3f);
    look("dice");
    TapBoardPointer(game);
    game.Wait(2);
    look("shop");
    TapAndLook(game, look, "MonopolyShopPanel/Back", "bundle", kSettleSeconds);
    TapAndLook(game, look, "Close", "main", kSettleSeconds);
    // Set before Missions is tapped, so that the screen opens with 60 dice already counted for the
    // day.
    board::Progress().dailyMission.totalDiceUsedToday = 60;
    TapAndLook(game, look, "Missions", "missions", kSettleSeconds);
    TapAndLook(game, look, "Special", "special", kSettleSeconds);
    game.Tap("MonopolyMissionPanel/Back");

    for (const int square : {3, 7, 5}) {
        board::MonopolyGUI::Instance()->ShowRewardPopup(*board::MonopolyGameHandler::Instance()->rewardBlocks[square],
                                                        [] {});
        game.Wait(2);
        game.TapWhenReady("Card0");
        game.Wait(1.3f);
        look("cards" + std::to_string(square));
        game.Wait(4);
    }
    // Comes last, because the looks after it need a player without dice.
    board::Progress().AddDice(-1000, 0);
    TapAndLook(game, look, "Roll", "noDice", kSettleSeconds);
    TapAndLook(game, look, "Dice Pack", "dicePack", kSettleSeconds);
}

}  // namespace wt::playtest
