#include <gtest/gtest.h>

#include "engine/ui/system/inspect.h"
#include "game/events/board/hud/board_gui.h"
#include "game/events/board/panels/card_panels.h"
#include "game/minigames/digging/sites/digging_screen.h"
#include "game/ui/gui_manager.h"
#include "game/ui/rewards/collect_reward_popup.h"
#include "playtest/plays/minigames/digging.h"
#include "playtest/plays/modes/board.h"
#include "playtest/screens/tours.h"

// A result that comes up while the player is still tapping at what stood there before (the dig, the dice, the
// battle's way out) keeps its buttons until the finger rests: those taps were never meant for it.

namespace wt::playtest {
namespace {

struct Result {
    const char* name;
    std::function<void(Driver&)> place;
    std::function<void()> show;  ///< The game's own call that brings the result up.
    std::function<void()> hide;
    const char* button;
};

/// Up, and no longer behind the blocker that it springs up under.
bool Reachable(const Driver& game, std::string_view target) {
    Object* object = game.Find(target);
    return object && ui::TapPointOf(*object);
}

void ShowReward(CollectRewardPopup& popup) {
    popup.Show({{false, 0, 50, BagAssetType::Coin}});
}

std::vector<Result> Results() {
    using board::MonopolyGUI;
    return {
        {"a dig's find", Excavate,
         [] { GuiManager::Instance()->diggingScreen->rewardPopup->Offer(BagAssetType::Coin, 0, 100, [] {}); },
         [] { GuiManager::Instance()->diggingScreen->rewardPopup->SetActive(false); }, "DigRewardPopup/Claim"},
        {"a reward in the city", [](Driver&) {}, [] { ShowReward(*GuiManager::Instance()->collectionPopup); },
         [] { GuiManager::Instance()->collectionPopup->Close(); }, "CollectRewardPopup/Continue"},
        {"the board's reward", [](Driver& game) { EnterBoardWith(game, 10); },
         [] { ShowReward(*MonopolyGUI::Instance()->collectionPopup); },
         [] { MonopolyGUI::Instance()->collectionPopup->Close(); }, "MonopolyGUI/CollectRewardPopup/Continue"},
        {"the board's cards", [](Driver& game) { EnterBoardWith(game, 10); },
         [] {
             MonopolyGUI::Instance()->ShowSelectCardPanel();
             MonopolyGUI::Instance()->selectCardPanel->Init([](board::RwdType, int) {}, board::BlockType::Special_2,
                                                            {10, 20, 30});
         },
         [] { MonopolyGUI::Instance()->HideSelectCardPanel(); }, "Card1"},
    };
}

TEST(ResultsUnderTheFinger, KeepTheirButtonsUntilTheFingerRests) {
    // An impatient finger, and one that taps on at a steady pace, as it does at a button that comes back each time.
    for (const float betweenTaps : {Driver::kImpatientTapSeconds, 1.8f}) {
        for (const Result& result : Results()) {
            SCOPED_TRACE(fmt::format("{}, a tap every {} s", result.name, betweenTaps));
            Driver game{{.profile = "all-unlocked"}};
            BootToHome(game);
            result.place(game);
            // Where the button comes up.
            result.show();
            game.Until([&] { return Reachable(game, result.button); }, result.button);
            const Vec2 spot = game.TapPoint(result.button);
            result.hide();
            game.Wait(1);

            // The result comes while the finger taps on at that spot, and the finger goes on.
            int taps = 0;
            game.Mash(
                spot, 30,
                [&] {
                    if (++taps == 3) result.show();
                    return taps > 3 && Reachable(game, result.button);
                },
                betweenTaps);
            game.Mash(spot, 3 * betweenTaps, {}, betweenTaps);
            if (!Reachable(game, result.button)) {
                ADD_FAILURE() << "a tap meant for what stood there took the result's button";
                continue;
            }
            game.TapWhenReady(result.button);
            game.Gone(result.button);
        }
    }
}

}  // namespace
}  // namespace wt::playtest
