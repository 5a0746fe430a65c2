/*
 * Decides whether the player is free and undisturbed on the home screen, and lets a routine wait
 * for that. IsCalmAtHome first rules out missing managers, an active tutorial and scene changes,
 * then asks about the world and the home screen; UntilCalmAtHome polls it every frame.
 */
#include "game/core/flow/calm_moment.h"

#include "engine/core/run/time.h"
#include "engine/input/input.h"
#include "engine/ui/system/inspect.h"
#include "engine/ui/ui.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/core/flow/singleton_scene_manager.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/ui/tutorial/tut_base.h"
#include "game/ui/tutorial/tut_ui.h"
#include "game/world/player/player_controller.h"
#include "game/world/speech/bark_ui.h"

namespace wt {
namespace {

bool IsWorldAtEase(const GameplayManager& game) {
    return game.IsRoaming() && !game.IsTravelling() && game.canBattle && game.worldSpeed > 0 && game.player &&
           game.player->_bonusSpeed > 0 && !game.player->forceUpdateInput;
}

/// The home screen is up, and nothing lies over its joystick: no popup, other screen or lesson, nor a lesson's pointer
/// on its way.
bool IsHomeInReach(const HomeScreen& home) {
    // The joystick is tested here because the hit test below dereferences it.
    if (!home.mainPanel->IsActiveInHierarchy() || !home.joystick || home.IsPointerOwed()) return false;
    if (home.barkUI->dialogPanel->IsActive() || home.mapTut2->IsActive()) return false;
    const std::optional<Vec2> stick = ui::TapPointOf(home.joystick->Owner());
    // Whatever is topmost at the joystick's tap point must belong to the joystick, so a covering
    // element is noticed without being listed here.
    const Object* top = stick ? ui::HitAt(*stick) : nullptr;
    return top && top->IsInside(home.joystick->Owner());
}

}  // namespace

bool IsCalmAtHome() {
    const auto game = GameplayManager::Instance();
    const auto gui = GuiManager::Instance();
    const auto scenes = SingletonSceneManager::Instance();
    if (!game || !gui || !gui->homeScreen || gui->tut->IsActive()) return false;
    if (scenes && (scenes->IsBusy() || scenes->fadePanel->IsActive())) return false;
    return IsWorldAtEase(*game) && IsHomeInReach(*gui->homeScreen);
}

Routine UntilCalmAtHome(float seconds) {
    float calm = 0;
    while (calm < seconds) {
        co_await NextFrame();
        // Any interruption sets the sum back to 0: with 0.5 seconds asked, 0.4 calm seconds and
        // then a touch mean waiting the full 0.5 again.
        calm = IsCalmAtHome() && !Input::PointerHeld() ? calm + Time::RealDelta() : 0;
    }
}

}  // namespace wt
