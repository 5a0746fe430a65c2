#include "playtest/plays/story/story.h"

#include "game/core/flow/gameplay_manager.h"
#include "game/monsters/battle/state/battle_state.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/world/characters/npc_controller.h"
#include "game/world/movement/base_controller.h"
#include "game/world/speech/bark_ui.h"

namespace wt::playtest {

NpcController& Character(int id) {
    for (NpcController* npc : Scenes::FindAll<NpcController>()) {
        if (npc->id == id) return *npc;
    }
    throw Failure(fmt::format("there is no character {} here", id));
}

void Challenge(Driver& game, int id) {
    const auto fighting = [] { return GameplayManager::Instance()->state == GameplayManager::GameState::Battle; };
    // A start inside a walking trainer's box walks the player out at the first step: they walk up again.
    constexpr int kWalksUp = 2;
    constexpr float kNoticeSeconds = 3;
    const auto met = [&] { return fighting() || !game.CanTap("Joystick"); };
    for (int walk = 0; walk < kWalksUp; ++walk) {
        const Vec3 post = Character(id).character->Owner().Position();
        game.GoTo({post.x, post.z});
        if (game.TryUntil(met, kNoticeSeconds)) break;
    }
    game.Until(fighting, "the battle");
}

void SettleBattle(Driver& game, bool win) {
    game.Wait(1);
    BattleState::Current().RunAwayInBattle();
    BattleState::Current().isWin = win;
    GameplayManager::Instance()->ReturnFromBattle();
    game.Until("HomeScreen");
}

bool Speaking() {
    const Ref<GuiManager> gui = GuiManager::Instance();
    return gui && gui->homeScreen && gui->homeScreen->barkUI->IsSpeaking();
}

void HearOut(Driver& game) {
    // A gift's popup comes before the last words, which wait under it: read, and closed, as a player does.
    game.Until(
        [&] {
            game.TapIfReady("CollectRewardPopup/Continue");
            return Speaking();
        },
        "the speech");
    game.Until(
        [&] {
            game.TapIfReady("CollectRewardPopup/Continue");
            return !Speaking() && game.Sees("MainPanel");
        },
        "the end of the speech");
}

}  // namespace wt::playtest
