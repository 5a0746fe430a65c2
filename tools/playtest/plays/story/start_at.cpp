/*
 * Brings the player to a chosen place through the game's own data and loading, then waits until
 * the joystick can be tapped. A new position only counts after a restart, so StartAt writes it
 * first and boots afterwards.
 */
#include "playtest/plays/story/start_at.h"

#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"

namespace wt::playtest {

void StartAt(Driver& game, int world, Vec2 point) {
    GameplayManager::Instance()->StopTrackingPosition();
    // The ground is the x-z plane: the point (3, 7) becomes {3, 0, 7}.
    DataManager::InstanceTransformDataRuntime() = {.worldPos = {point.x, 0, point.y}, .currentWorldID = world};
    game.Restart();
    game.Boot();
    CloseOffers(game);
}

void EnterRoom(Driver& game, int room) {
    GameplayManager& world = *GameplayManager::Instance();
    world.TargetRoomIndex = room;
    world.LoadTargetRoomMap();
    game.Until("HomeScreen/Exit");
    game.Until([&] { return game.CanTap("Joystick"); }, "the room");
}

void CloseOffers(Driver& game) {
    // The opening offers wait for a calm moment, and come up at most once a start.
    game.Until([&] { return GameplayManager::Instance()->isStartGame; }, "the opening offers' turn");
    // A tap on "Close" makes this round false, so offers stacked on each other are closed one by
    // one.
    game.Until([&] { return !game.TapIfReady("Close") && game.CanTap("Joystick"); }, "the home screen");
}

}  // namespace wt::playtest
