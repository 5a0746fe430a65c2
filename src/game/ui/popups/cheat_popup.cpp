/*
 * Handles the buttons of a debug popup that grants currency and tickets or jumps to a city. The
 * currency handlers share `Give` and the city handlers share `MoveToCity`, so amounts and the
 * order of a jump are each set in one place.
 */
#include "game/ui/popups/cheat_popup.h"

#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/core/flow/singleton_scene_manager.h"
#include "game/ui/audio/audio_manager.h"

namespace wt {

namespace {

constexpr int kCurrencyGift = 10000;
constexpr int kTicketGift = 100;
constexpr float kCountUpSeconds = 0.5f;

// Takes the adding method as a member pointer, so the three currencies share one amount and one
// count-up time. A method passed here must have exactly this signature.
void Give(void (UserDataRuntime::*add)(int, float, std::string_view)) {
    AudioManager::Instance()->PlaySoundBtnClick();
    (DataManager::InstanceUserData().*add)(kCurrencyGift, kCountUpSeconds, "");
}

// `worldID` counts from zero: city 1 passes 0 and city 3 passes 2. The id is written after the
// clear, so the clear cannot undo it, and before the scene is loaded.
void MoveToCity(int worldID) {
    GameplayManager::Instance()->StopTrackingPosition();
    DataManager::Instance()->ClearTransformDataRuntime();
    DataManager::InstanceTransformDataRuntime().currentWorldID = worldID;
    SingletonSceneManager::Instance()->LoadSingleGameplayScene();
}

}  // namespace

void CheatPopup::OnButtonClick_Show() {
    AudioManager::Instance()->PlaySoundBtnClick();
    Show();
}

void CheatPopup::OnButtonClick_Close() {
    AudioManager::Instance()->PlaySoundBtnClick();
    Close();
}

void CheatPopup::OnButtonClick_AddGold() {
    Give(&UserDataRuntime::AddCoin);
}

void CheatPopup::OnButtonClick_AddFoods() {
    Give(&UserDataRuntime::AddFood);
}

void CheatPopup::OnButtonClick_AddDiamonds() {
    Give(&UserDataRuntime::AddDiamond);
}

void CheatPopup::OnButtonClick_AddRandomEggSharp() {
    AudioManager::Instance()->PlaySoundBtnClick();
    // Adds 100 of each ticket id in the list.
    for (int ticket : ItemID::Tower_Ticket) DataManager::InstanceUserData().bag.AddItem(ticket, kTicketGift);
}

void CheatPopup::OnButtonClick_MoveToCity1() {
    MoveToCity(0);
}

void CheatPopup::OnButtonClick_MoveToCity2() {
    MoveToCity(1);
}

void CheatPopup::OnButtonClick_MoveToCity3() {
    MoveToCity(2);
}

}  // namespace wt
