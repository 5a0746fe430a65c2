/*
 * Goes through raising a monster, the bag and the maps of the cities, and calls `look` at each
 * screen on the way. The first two tours boot to the home screen, edit the runtime user data, and
 * only then open the screens to be looked at. The third boots once and is set down in each city by
 * StartAt. The taps follow one path, each from the screen the one before has left, so their order
 * matters.
 */
#include <fmt/core.h>

#include "game/core/data/data_manager.h"
#include "playtest/plays/story/start_at.h"
#include "playtest/screens/tours.h"

namespace wt::playtest {

void TourUpgrade(Driver& game, const Look& look) {
    BootToHome(game);
    // Dereferenced at once, so the tour's profile must have this monster unlocked.
    UserMonsterDataRuntime& cub = *DataManager::InstanceUserData().GetUnlockedMonter(27);
    // Two levels short: with an EvoLevel of 16 the level becomes 14, and two rounds of FeedAll
    // come before Evolve.
    cub.level = cub.EvoLevel() - 2;
    TapAndLook(game, look, "Upgrade", "champion");
    TapAndLook(game, look, "Skill1", "skill");
    game.TapWhenReady("SkillPopup/Close");
    TapAndLook(game, look, "Release", "release");
    game.TapWhenReady("FragmentationPanel/Close");
    game.TapWhenReady("Monster27");
    TapAndLook(game, look, "FeedAll", "level-up", 2.2f);
    TapAndLook(game, look, "FeedAll", "gate", 3);  // Once Evolve, which came up under the finger, takes taps.
    TapAndLook(game, look, "Evolve", "evolving", 2);
    // With the 2 seconds in TapAndLook, the last look comes 5 seconds after the tap on Evolve.
    game.Wait(3);
    look("evolved");
}

void TourBag(Driver& game, const Look& look) {
    BootToHome(game);
    UserBagDataRuntime& bag = DataManager::InstanceUserData().bag;
    // Taken out first, so that the 24 hours below do not depend on a bicycle the profile already
    // has.
    bag.RemoveEquipment(EquipmentID::Bicycle);
    bag.AddEquipment(EquipmentID::Bicycle, true, TimeSpan::FromHours(24));
    bag.RemoveAllItems({ItemID::Ticket_0, ItemID::Ticket_1, ItemID::Ticket_2, ItemID::Artifact, ItemID::Epic_Chest});
    TapAndLook(game, look, "Bag", "equipment");
    TapAndLook(game, look, "Equipment1", "riding", 1.5f);
    TapAndLook(game, look, "Map", "map");
    game.TapWhenReady("BagMapPanel/Back");
    TapAndLook(game, look, "Badges", "badges");
    game.TapWhenReady("Back");
    TapAndLook(game, look, "Catalogue", "catalogue");
    game.TapWhenReady("Back");
    TapAndLook(game, look, "Items", "items");
    TapAndLook(game, look, "Item134", "box");
    game.TapWhenReady("BagItemPopupDetail/Close");
    game.TapWhenReady("Item140");
    TapAndLook(game, look, "Hatch", "egg", 1.5f);
    game.Wait(3);
    look("hatched");
}

/// Each city's map, with the player where the marker would cover a name: at the door of a labelled house.
void TourTownMaps(Driver& game, const Look& look) {
    const Vec2 spots[] = {{-5, 10.2f}, {1, 17.4f}, {10, 23.4f}};
    game.Boot();
    // The index is both the city's number and its place in `spots`, so the spots must stay in the
    // order of the cities.
    for (int world = 0; world < std::ssize(spots); ++world) {
        StartAt(game, world, spots[world]);
        game.TapWhenReady("Bag");
        // The formatted string lives until the call returns, which is as long as TapAndLook needs
        // the pointer.
        TapAndLook(game, look, "Map", fmt::format("city{}", world).c_str());
        game.TapWhenReady("BagMapPanel/Back");
        // The map lies over the bag, so two steps back are needed before the next StartAt.
        game.TapWhenReady("BagScreen/Back");
    }
}

}  // namespace wt::playtest
