#include "game/monsters/battle/state/battle_state.h"
#include "game/monsters/screens/battle_screen.h"
#include "game/monsters/screens/cards/monster_card_selection.h"
#include "game/monsters/screens/hud/ingame_panel.h"
#include "playtest/plays/modes/battle.h"
#include "playtest/screens/tours.h"

namespace wt::playtest {

namespace {

void LookAt(Driver& game, const Look& look, std::string_view target, const std::string& screen) {
    FightUntil(game, target);
    game.Wait(0.8f);
    look(screen);
}

void LookAtResult(Driver& game, const Look& look, const std::string& screen) {
    Fight(game);
    look(screen);
    LeaveBattle(game);
}

}  // namespace

void TourTrainerBattle(Driver& game, const Look& look) {
    BootToHome(game);
    // A trainer who owes a box, so that the win panel shows its row and the way to more.
    StartSparring({.team = {{2, 3}, {10, 45}}, .enemies = {{16, 24}, {5, 9}, {33, 12}}}).gift = GiftType::Box;
    game.Wait(1.5f);
    look("versus");
    LookAt(game, look, "Ready", "line-up");
    game.Tap("Slot3/Buy");
    LookAt(game, look, "PayCoins", "new-slot");
    game.Tap("UnlockSlotPopUp/Close");
    LookAt(game, look, "Cards/MonsterCardSelection", "choose");
    // The weak one goes first, so that it falls and its revive shows.
    game.Tap(BattleState::Screen().ingamePanel->selections.front()->Owner());
    LookAt(game, look, "Attack", "attack");
    game.Tap("Pause");
    LookAt(game, look, "Run away", "pause");
    game.Tap("BattlePausePopup/Continue");
    LookAt(game, look, "Cards/Revive", "revive");
    // Revived, it falls again, and its card then says so.
    game.TapWhenReady("Cards/Revive");
    LookAt(game, look, "Cards/MonsterCardSelection", "fainted");
    Fight(game);
    look("victory");
    TapAndLook(game, look, "MoreBoxes", "more-boxes");
    game.TapWhenReady("CloseGiftBox");
    LeaveBattle(game);

    StartSparring({.team = {{0, 0}, {1, 0}}, .enemies = {{23, 60}}, .arena = 4});
    LookAtResult(game, look, "defeat");
}

void TourWildBattle(Driver& game, const Look& look) {
    BootToHome(game);
    StartSparring({.enemies = {{26, 4}}, .wild = true, .arena = 2});
    game.Wait(1.5f);
    look("versus");
    LookAt(game, look, "Catch", "catch");
    LookAt(game, look, "EpicBall", "balls");
    game.Tap("EpicBall");
    LookAtResult(game, look, "caught");

    StartSparring({.enemies = {{4, 12}}, .wild = true});
    FightUntil(game, "Release");
    game.TapWhenReady("Release");
    LookAtResult(game, look, "released");
}

}  // namespace wt::playtest
