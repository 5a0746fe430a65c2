/*
 * Looks at fishing from the cast to the catch, beside the water, with a rod put into the user's
 * record before Fish is tapped.
 */
#include "game/core/data/data_manager.h"
#include "playtest/plays/minigames/fishing.h"
#include "playtest/plays/story/start_at.h"
#include "playtest/screens/tours.h"

namespace wt::playtest {

void TourFishing(Driver& game, const Look& look) {
    game.Boot();
    StartAt(game, 1, {7.6f, -6.5f});
    DataManager::InstanceUserData().currentRodID = EquipmentID::FishingRod;
    game.TapWhenReady("Actions/Fish");
    game.Wait(3);
    look("cast");
    // The limit of 60 ends this call with the fish still on the line; the call without one
    // finishes the job.
    ReelIn(game, 60);
    look("reeling");
    ReelIn(game);
    game.Wait(2.5f);
    look("catch");
}

}  // namespace wt::playtest
