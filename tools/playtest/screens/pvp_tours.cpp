/*
 * Visits the PvP hall and looks at the screens behind it: the unranked state, line-up, ticket,
 * rank reward and match search. It jumps to the hall by its room index and raises the rank in the
 * user's record, so no match has to be won on the way.
 */
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "playtest/screens/tours.h"

namespace wt::playtest {

void TourPvP(Driver& game, const Look& look) {
    // Taps, lets the screen settle for 1.6 seconds unless told otherwise, and looks.
    const auto open = [&](const char* target, const char* screen, float seconds = 1.6f) {
        game.TapWhenReady(target);
        game.Wait(seconds);
        look(screen);
    };
    BootToHome(game);
    GameplayManager::Instance()->TargetRoomIndex = GameplayManager::kPvPHallRoom;
    GameplayManager::Instance()->LoadTargetRoomMap();
    game.Wait(14);
    look("hall");

    open("HomeScreen/PvP", "unranked");
    UserDataRuntime& user = DataManager::InstanceUserData();
    // Copies id, level and unique ID of unlocked monsters 0 to 2 into the line-up before it is
    // opened.
    for (int i = 0; i < 3; ++i) {
        const auto& monster = user.GetUnlockMonsterAt(i);
        user.AddMonsterLineup({monster.id, monster.level, monster.uniqueID});
    }
    open("Line-up", "line-up");
    game.Tap("LineUpPanel/Close");
    open("BuyTicket", "ticket");
    game.Tap("ByDiamonds");
    game.TapWhenReady("PvPScreen/Back");

    // The points change between two visits to the screen, so that the second one opens with the
    // reward.
    user.characterInfo.rankPoint = 29800;
    open("HomeScreen/PvP", "reward");
    open("CollectRewardPopup/Continue", "master");
    open("PvPScreen/Battle", "searching", 1);
    game.Until("MatchFindingPanel/Opponent");
    game.Wait(0.4f);
    look("found");
}

}  // namespace wt::playtest
