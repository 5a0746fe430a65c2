/*
 * Plays the fishing game by steering the catching bar towards the fish, holding a press while the
 * bar is due to be below it and letting go otherwise.
 */
#include "playtest/plays/minigames/fishing.h"

#include "game/minigames/fishing/fishing_mini_game.h"

namespace wt::playtest {

void ReelIn(Driver& game, float progress) {
    constexpr float kForesightSeconds = 0.2f;
    constexpr float kReactionSeconds = 0.1f;
    constexpr int kMostReactions = 900;

    game.Until("CatchPanel");
    const FishingMiniGame& panel = *Scenes::Find<FishingMiniGame>();
    bool holding = false;
    for (int i = 0; i < kMostReactions && !panel.IsCatchComplete && panel.catchPercentage < progress; ++i) {
        // Looks ahead by the bar's speed: at 10 with a velocity of 20, it counts as 14.
        const float bar =
            panel.catchingbar->Owner().LocalPosition().y + panel.catchingbar->velocity * kForesightSeconds;
        const bool below = bar < panel.fish->Owner().LocalPosition().y;
        // Acts only on a change, so a held press is not repeated.
        if (std::exchange(holding, below) != below) below ? game.Press({200, 200}) : game.Release();
        game.Wait(kReactionSeconds);
    }
    if (holding) game.Release();
}

void CatchFish(Driver& game) {
    game.TapWhenReady("Actions/Fish");
    ReelIn(game);
    game.Until([&] { return game.CanTap("FishingRewardPopup/Battle"); }, "the catch");
}

}  // namespace wt::playtest
