/*
 * Walks through the board event and takes a look at its screens, from the welcome and the pointed
 * lesson to the shop, the missions, the reward cards and the notices shown when dice run out. The
 * steps form one chain: a tap relies on the screen that the step before it left open, so they
 * can't be reordered freely. Progress is written directly where playing up to a state would take
 * long.
 */
#include "game/events/board/hud/board_gui.h"
#include "game/events/board/scene/game_handler.h"
#include "playtest/plays/board.h"
#include "playtest/screens/tours.h"

namespace wt::playtest {

void TourBoard(Driver& game, const Look& look) {
    const auto tapAndLook = [&](const char* target, const char* screen, float seconds = 1.3f) {
        game.TapWhenReady(target);
        game.Wait(seconds);
        look(screen);
    };
    BootToHome(game);
    EnterBoard(game);
    look("welcome");
    game.TapWhenReady("TapToContinue");
    TakeBoardReward(game);
    for (int pointer = 0; pointer < 3; ++pointer) TapBoardPointer(game);
    game.Wait(2.3f);
    look("dice");
    TapBoardPointer(game);
    game.Wait(2);
    look("shop");
    tapAndLook("MonopolyShopPanel/Back", "bundle");
    tapAndLook("Close", "main");
    board::Progress().dailyMission.totalDiceUsedToday = 60;
    tapAndLook("Missions", "missions");
    tapAndLook("Special", "special");
    game.Tap("MonopolyMissionPanel/Back");

    // Raises the reward popup for chosen squares without landing on them. The empty callback means
    // nothing follows the claim, and the index names the look, so square 3 gives "cards3".
    for (const int square : {3, 7, 5}) {
        board::MonopolyGUI::Instance()->ShowRewardPopup(*board::MonopolyGameHandler::Instance()->rewardBlocks[square],
                                                        [] {});
        game.Wait(2);
        game.TapWhenReady("Card0");
        game.Wait(1.3f);
        look("cards" + std::to_string(square));
        game.Wait(4);
    }
    // Takes the dice away before Roll is tapped, so that the tap leads to the noDice look instead
    // of a throw.
    board::Progress().AddDice(-1000, 0);
    tapAndLook("Roll", "noDice");
    tapAndLook("Dice Pack", "dicePack");
}

}  // namespace wt::playtest
