/*
 * Looks at digging in two forms: the quarry that the player walks through, and the screen of sites
 * with its popups. Between looks it edits the user's record and starts again at the same spot, so
 * that the quarry is entered with the changed blocks. The popups at the end are offered directly,
 * with made-up amounts and empty callbacks.
 */
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/minigames/digging/digging_screen_new_verson.h"
#include "game/minigames/digging/sites/digging_screen.h"
#include "game/ui/gui_manager.h"
#include "playtest/plays/minigames/digging.h"
#include "playtest/plays/story/start_at.h"
#include "playtest/screens/crowds.h"
#include "playtest/screens/tours.h"

namespace wt::playtest {

void TourDigging(Driver& game, const Look& look) {
    game.Boot();
    StartAt(game, 1, {-14, 4});
    const auto user = [] { return &DataManager::InstanceUserData(); };  // A restart replaces the record.
    user()->bag.RemoveAllItems({ItemID::Artifact});
    // Both the empty artifact bag and this flag must be in place before Dig is tapped, since the
    // lesson and the artifact are looked at on that first visit.
    DataManager::InstanceOtherDataRuntime().isFirstTimeEnterDiggingSite = true;
    game.TapWhenReady("Actions/Dig");
    LookAfter(game, look, 3.8f, "lesson");
    LookAfter(game, look, 3, "camp");
    ClimbIntoPit(game);
    WalkInQuarry(game, {0.5f, -3.6f});
    LookAfter(game, look, 1.5f, "artifact");
    game.TapWhenReady("CollectRewardPopup/Continue");
    LookAfter(game, look, 3.4f, "first-layer");
    // Emptied before the Energy button is tapped; it is filled again further down, before the next
    // digging.
    user()->currentEnergyCount = 0;
    game.Tap("DiggingScreenNewVerson/Energy");
    LookAfter(game, look, 3, "energy");
    game.Tap("BuyingEnergyPopup/Close");
    DiggingScreenNewVerson::Current().ShowChestClaim(5, 10, 5);
    LookAfter(game, look, 0.7f, "chest");
    game.Tap("ChestPopup/Close");

    user()->currentEnergyCount = user()->maxEnergy;
    constexpr int kLayerBlocks = 64;
    // Clears ids 0 to 383, six whole layers, and half of the seventh. There 387 stays (387 % 8 is
    // 3) while 388 goes (388 % 8 is 4), so 32 of the ids from 384 to 447 can remain as a ledge
    // beside the hole. From 448 on nothing is touched.
    std::erase_if(user()->currentDiggingMap,
                  [](int id) { return id < 6 * kLayerBlocks || (id < 7 * kLayerBlocks && id % 8 > 3); });
    StartAt(game, 1, {-14, 4});
    EnterQuarry(game);
    ClimbIntoPit(game);
    WalkInQuarry(game, {-1.5f, -4.6f});
    LookAfter(game, look, 3, "deep");
    // Turned away from the camera, after a stride towards the ladder.
    game.Stick({0, 1}, 0.3f);
    LookAfter(game, look, 0.3f, "facing-away");

    // Replaces the whole list, again before StartAt, so that the quarry entered next is built from
    // it.
    user()->currentDiggingMap = {-1};
    StartAt(game, 1, {-14, 4});
    EnterQuarry(game);
    ClimbIntoPit(game);
    WalkInQuarry(game, {0.5f, -6.5f});
    LookAfter(game, look, 1, "gate");

    StartAt(game, 1, {-14, 4});
    game.Until("Actions/Dig");
    // The Dig button is awaited as a sign that the player has arrived, but not tapped: the state
    // is changed directly to bring up the sites, where the tap at the start of the tour led to the
    // quarry.
    GameplayManager::Instance()->ChangeState(GameplayManager::GameState::Digging);
    LookAfter(game, look, 1.5f, "sites");
    DiggingScreen& sites = *GuiManager::Instance()->diggingScreen;
    // The seven-digit amount shows whether the widest price still fits; the find below uses it
    // too.
    sites.costPopup->Offer(crowds::kMostMoney, TimeSpan::FromHours(23), false, [] {});
    LookAfter(game, look, 1, "dig-cost");
    game.TapWhenReady("DigCostPopup/Close");
    sites.reducePopup->Offer(true, [] {});
    LookAfter(game, look, 1, "dig-faster");
    game.TapWhenReady("DigReduceTimePopup/Close");
    sites.rewardPopup->Offer(BagAssetType::Coin, -1, crowds::kMostMoney, [] {});
    LookAfter(game, look, 1, "dig-find");
    game.TapWhenReady("\"Claim\"");
}

}  // namespace wt::playtest
