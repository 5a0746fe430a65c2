/*
 * Looks at the PvP hall and its screen, first unranked, then with rank points that bring up a
 * reward, and finally at the search for an opponent. The hall is loaded directly as the target
 * room, and the rank is written into the user's record.
 */
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "playtest/screens/tours.h"

namespace wt::playtest {

void TourPvP(Driver& game, const Look& look) {
    constexpr float kSettleSeconds = 1.6f;
    BootToHome(game);
    GameplayManager::Instance()->TargetRoomIndex = GameplayManager::kPvPHallRoom;
    GameplayManager::Instance()->LoadTargetRoomMap();
    game.Wait(14);
    look("hall");

    TapAndLook(game, look, "HomeScreen/PvP", "unranked", kSettleSeconds);
    UserDataRuntime& user = DataManager::InstanceUserData();
    // Fills the line-up with the first three unlocked monsters, so the starting record must hold
    // at least three.
    for (int i = 0; i < 3; ++i) {
        const auto& monster = user.GetUnlockMonsterAt(i);
        user.AddMonsterLineup({monster.id, monster.level, monster.uniqueID});
    }
    TapAndLook(game, look, "Line-up", "line-up", kSettleSeconds);
    game.Tap("LineUpPanel/Close");
    TapAndLook(game, look, "BuyTicket", "ticket", kSettleSeconds);
    game.Tap("ByDiamonds");
    game.TapWhenReady("PvPScreen/Back");

    // Written while the PvP screen is closed; opening it again then brings the reward, and
    // continuing from that shows the new rank.
    user.characterInfo.rankPoint = 29800;
    TapAndLook(game, look, "HomeScreen/PvP", "reward", kSettleSeconds);
    TapAndLook(game, look, "CollectRewardPopup/Continue", "master", kSettleSeconds);
    // Waits 1 second instead of 1.6, to catch the search before the opponent appears.
    TapAndLook(game, look, "PvPScreen/Battle", "searching", 1);
    game.Until("MatchFindingPanel/Opponent");
    game.Wait(0.4f);
    look("found");
}

}  // namespace wt::playtest
