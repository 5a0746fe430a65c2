/*
 * Runs a travel screen: picking a place reveals the confirm button, and confirming moves the
 * player and the monster there after a short delay, then returns to the home screen. Going back
 * returns home without moving anyone.
 */
#include "game/world/areas/fast_travel.h"

#include "engine/ui/ui.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/core/time/timer.h"
#include "game/monsters/body/monster_controller.h"
#include "game/monsters/effects/effect_manager.h"
#include "game/ui/gui_manager.h"
#include "game/ui/kit/kit.h"
#include "game/world/player/player_controller.h"

namespace wt::Extras {
namespace {

constexpr float kDepartureSeconds = 0.75f;

// Read afresh at each call, so the delayed step uses the player and monster of that moment.
std::array<BaseController*, 2> Travellers() {
    const GameplayManager& game = *GameplayManager::Instance();
    return {&*game.player, &*game.monster};
}

}  // namespace

kit::Widget FastTravelScreen::Layout() {
    return kit::Page({.title = "Travel", .onBack = [this] { OnClick_Back(); }}, kit::Icon("town_map", 600),
                     kit::Button("Go").OnClick(this, &FastTravelScreen::OnClick_Travel).Into(btnConfirm));
}

void FastTravelScreen::OnEnable() {
    // Keeps Go out of reach until SelectPlace has set a destination for this visit.
    btnConfirm->SetActive(false);
}

void FastTravelScreen::SelectPlace(ObjectArg place) {
    selectedPlace = place.Get();
    btnConfirm->SetActive(true);
}

void FastTravelScreen::OnClick_Travel() {
    for (BaseController* traveller : Travellers()) traveller->SetCapsuleEnabled(false);
    Timer::Schedule(this, kDepartureSeconds, [this] {
        // Comes before the move, so the smoke rises where the player leaves from, not at the
        // destination.
        EffectManager::Instance()->SpawnSmokeExplosion(GameplayManager::Instance()->player->Owner().Position());
        for (BaseController* traveller : Travellers()) traveller->SetPosition(selectedPlace->Position());
        GuiManager::Instance()->ShowHomeScreen();
    });
}

void FastTravelScreen::OnClick_Back() {
    GuiManager::Instance()->ShowHomeScreen();
}

}  // namespace wt::Extras
