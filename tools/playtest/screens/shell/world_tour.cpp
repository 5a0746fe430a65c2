/*
 * Walks up to someone in city 0 for the talk button and the speech bubble, then, once the talk is
 * heard out, to a find whose reward popup it looks at.
 */
#include "playtest/plays/story/start_at.h"
#include "playtest/plays/story/story.h"
#include "playtest/screens/tours.h"

namespace wt::playtest {

void TourWorld(Driver& game, const Look& look) {
    game.Boot();
    StartAt(game, 0, {-6.4f, 6.8f});
    game.GoTo({-6.7f, 8});
    game.Wait(1);
    look("talk_button");
    game.Tap("Talk");
    game.TapWhenReady("Skip");
    game.Wait(0.3f);
    look("speech_bubble");
    HearOut(game);

    StartAt(game, 0, {-7.4f, -1.2f});
    game.GoTo({-8, 0});
    game.Until("RewardPopup/Claim");
    game.Wait(0.6f);
    look("found_ball");
}

}  // namespace wt::playtest
