#include "playtest/plays/modes/pvp.h"

#include "game/world/characters/npc_controller.h"
#include "game/world/movement/base_controller.h"
#include "playtest/plays/story/story.h"

namespace wt::playtest {
namespace {

constexpr float kPopupSeconds = 0.5f;
constexpr float kStepBack = 0.6f;  // Towards the door, where his trigger begins.

/// Takes any reward and closes any offer that comes up over the ranked screen.
void ClearRankedScreen(Driver& game) {
    game.Until("PvPScreen");
    game.Wait(kPopupSeconds);
    const auto clear = [&] {
        return !game.TapIfReady("CollectRewardPopup/Continue") && !game.TapIfReady("Close") &&
               game.CanTap("PvPScreen/Battle");
    };
    game.Until(clear, "the ranked screen");
}

}  // namespace

void AskTheDuelHost(Driver& game) {
    const Vec3 host = Character(0).character->Owner().Position();
    game.GoTo({host.x, host.z - kStepBack});
    game.TapWhenReady("Talk");
    ClearRankedScreen(game);
}

BattleResult PlayPvPMatch(Driver& game) {
    game.TapWhenReady("PvPScreen/Battle");
    const BattleResult result = Fight(game);
    LeaveBattle(game);
    ClearRankedScreen(game);
    return result;
}

}  // namespace wt::playtest
