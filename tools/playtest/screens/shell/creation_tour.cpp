/*
 * Steps through the making of a player with a look at each step, then looks at the "Let's go!"
 * that follows.
 */
#include "playtest/screens/tours.h"

namespace wt::playtest {

void TourCreation(Driver& game, const Look& look) {
    constexpr float kSettleSeconds = 1.5f;
    game.Boot();
    for (const std::string_view step : {"gender", "look", "starter", "name"}) {
        game.Wait(kSettleSeconds);
        look("creation-" + std::string(step));
        // The last step leaves by Play, the three before it by Next.
        game.Tap(step == "name" ? "CustomizeScreen/Play" : "CustomizeScreen/Next");
    }
    game.Until("\"Let's go!\"");
    game.Wait(kSettleSeconds);
    look("lets-go");
}

}  // namespace wt::playtest
