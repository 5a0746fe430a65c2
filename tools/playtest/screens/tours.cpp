/*
 * Holds the table of tours and the helpers they share. Walk starts a Driver with the tour's
 * profile and the given window, and hands the tour a `look` that passes that Driver on with each
 * screen's name. The tour then boots the game itself, by Boot or by BootToHome, and moves on with
 * TapAndLook, LookAfter or the Driver's own calls. The tours are plain functions with the
 * signature of Tour::walk, so a new one needs a declaration and a row in the table.
 */
#include "playtest/screens/tours.h"

namespace wt::playtest {

// Each is in a file of its own in this folder.
void TourBoard(Driver& game, const Look& look);
void TourCreation(Driver& game, const Look& look);
void TourOffers(Driver& game, const Look& look);
void TourTrainerBattle(Driver& game, const Look& look);
void TourWildBattle(Driver& game, const Look& look);
void TourDigging(Driver& game, const Look& look);
void TourFishing(Driver& game, const Look& look);
void TourBallSort(Driver& game, const Look& look);
void TourHome(Driver& game, const Look& look);
void TourLockedHome(Driver& game, const Look& look);
void TourUpgrade(Driver& game, const Look& look);
void TourPackShop(Driver& game, const Look& look);
void TourBag(Driver& game, const Look& look);
void TourTownMaps(Driver& game, const Look& look);
void TourOverlays(Driver& game, const Look& look);
void TourPvP(Driver& game, const Look& look);
void TourWorld(Driver& game, const Look& look);
void TourRewards(Driver& game, const Look& look);
void TourTownGames(Driver& game, const Look& look);
void TourRace(Driver& game, const Look& look);
void TourTowers(Driver& game, const Look& look);
void TourTowerDefeat(Driver& game, const Look& look);
void TourAtHand(Driver& game, const Look& look);
void TourHomeLessons(Driver& game, const Look& look);
void TourRooms(Driver& game, const Look& look);
void TourPlaza(Driver& game, const Look& look);
void TourMeetings(Driver& game, const Look& look);

// The table is built at the first call and lives until the program ends, so callers may keep
// references into it. A row without a third value gets the profile "all-unlocked" from Tour.
const std::vector<Tour>& AllTours() {
    // clang-format off
    static const std::vector<Tour> tours = {
        {"board", TourBoard},
        {"creation", TourCreation, ""},
        {"offers", TourOffers},
        {"home", TourHome},
        {"ballSort", TourBallSort},
        {"battle", TourTrainerBattle},
        {"wild", TourWildBattle},
        {"locked", TourLockedHome, "after-tutorial"},
        {"upgrade", TourUpgrade},
        {"packs", TourPackShop},
        {"bag", TourBag},
        {"townMaps", TourTownMaps},
        {"pvp", TourPvP},
        {"digging", TourDigging},
        {"towers", TourTowers},
        {"towersLost", TourTowerDefeat},
        {"fishing", TourFishing},
        {"overlays", TourOverlays},
        {"world", TourWorld, "after-tutorial"},
        {"rewards", TourRewards},
        {"townGames", TourTownGames},
        {"race", TourRace},
        {"atHand", TourAtHand, "after-tutorial"},
        {"lessons", TourHomeLessons},
        {"rooms", TourRooms},
        {"plaza", TourPlaza},
        {"meetings", TourMeetings},
    };
    // clang-format on
    return tours;
}

void Walk(const Tour& tour, IVec2 window, const std::function<void(Driver&, const std::string& screen)>& look) {
    DriverOptions options{.profile = tour.profile};
    options.game.size = window;
    // Lives for this one walk, so each tour starts with a Driver of its own.
    Driver game(options);
    // The function refers to `game` and `look` on this stack, so a tour must not keep it after it
    // returns.
    tour.walk(game, [&](const std::string& screen) { look(game, screen); });
}

void BootToHome(Driver& game) {
    constexpr int kMostPopups = 5;
    game.Boot();
    // Each round waits for a popup to come up and closes it; the first round without a Close to
    // tap ends the search. Two popups take three rounds, 4.5 seconds of waiting. The limit keeps a
    // popup that comes back each time from holding the tour for ever.
    for (int i = 0; i < kMostPopups; ++i) {
        game.Wait(1.5f);
        if (!game.TapIfReady("Close")) return;
    }
}

void LookAfter(Driver& game, const Look& look, float seconds, const char* screen) {
    game.Wait(seconds);
    look(screen);
}

void TapAndLook(Driver& game, const Look& look, const char* target, const char* screen, float seconds) {
    // The wait for the target comes on top of `seconds`, which count from the tap.
    game.TapWhenReady(target);
    LookAfter(game, look, seconds, screen);
}

}  // namespace wt::playtest
