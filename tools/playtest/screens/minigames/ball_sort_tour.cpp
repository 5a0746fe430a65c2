/*
 * Looks at the ball-sorting game: its lesson, a large board, covered balls, the theme tabs, and
 * then the finish, the gift and the challenge after a solved board. Boards are opened directly by
 * number, so none has to be won to reach the next, except that the finish screens need the solved
 * one.
 */
#include "playtest/plays/minigames/ball_sort.h"
#include "playtest/screens/tours.h"

namespace wt::playtest {

void TourBallSort(Driver& game, const Look& look) {
    const auto lookAt = [&](const char* screen) {
        game.Wait(0.7f);
        look(screen);
    };
    game.Boot();
    OpenBallSort(game, 1);
    lookAt("lesson");
    OpenBallSort(game, 70);
    TapTube(game, 9);
    lookAt("large");

    OpenBallSort(game, 5);
    // Ads are set to pay before WatchAd is tapped, here and again for the new tube below, as the
    // looks that follow show what the ad gives.
    game.Device("ads", "pay");
    game.Tap("Add");
    game.TapWhenReady("WatchAd");
    lookAt("covered");
    game.TapWhenReady("Themes");
    lookAt("ball-themes");
    game.Tap("ThemeManager/Tubes");
    lookAt("tube-themes");
    game.Tap("ThemeManager/Background");
    lookAt("scenery-themes");
    game.Tap("ThemeManager/Close");

    OpenBallSort(game, 10);
    SolveBallSort(game);
    game.Until("Finish/Next");
    lookAt("finish");
    game.Device("ads", "pay");
    game.Tap("New tube");
    game.TapWhenReady("WatchAd");
    lookAt("gift");
    game.TapWhenReady("RewardClaim/Claim");
    game.TapWhenReady("Finish/Challenge");
    game.Until("SpecialChoose/Play");
    lookAt("challenge-choice");
    game.Tap("SpecialChoose/Play");
    lookAt("challenge");
}

}  // namespace wt::playtest
