/*
 * Drives the digging screen while the player is in the pit. Update refreshes the energy line, the
 * hint and the exit button from the user data and the pit each frame. A chest goes through
 * ShowChestClaim, which stores the amounts, and then through opening, doubling or forfeiting, all
 * of which end in HideChestPopup. The two ways out either close the screen or raise the level and
 * reload the scene.
 */
#include "game/minigames/digging/digging_screen_new_verson.h"

#include "engine/ui/ui.h"
#include "game/core/data/asset_manager.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/minigames/digging/digging_controller_for_player.h"
#include "game/minigames/digging/energy.h"
#include "game/minigames/digging/pit/digging_gameplay_manager.h"
#include "game/minigames/digging/pit/digging_gift.h"
#include "game/services/ads/screens/ticket_controller.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/ui/rewards/collect_reward_popup.h"
#include "game/world/player/player_controller.h"

namespace wt {
namespace {

constexpr float kCountUpSeconds = 0.5f;

UserDataRuntime& User() {
    return DataManager::InstanceUserData();
}

PlayerController& Player() {
    return *GameplayManager::Instance()->player;
}

// The first case that fits wins. The missing pit must be ruled out first, because the later cases
// read from it.
std::string Advice() {
    const auto pit = DiggingGameplayManager::Instance();
    if (!pit || !Player().diggingControllerForPlayer->onTheDownSite) return "Take the ladder down into the pit";
    if (pit->win) return "All clear! Walk to the gate";
    if (DiggingGift::IsArtifactAloft())
        return fmt::format("You dug up the {}!", AssetManager::GetItemAsset(ItemID::Artifact).name);
    if (DataManager::InstanceOtherDataRuntime().isFirstTimeEnterDiggingSite) return "Stand still by the bones to dig";
    return fmt::format("Stand still to dig. Layer {}: {} left", pit->currentLayerToDigging,
                       pit->remainBlocksOfCurrentLayer);
}

}  // namespace

DiggingScreenNewVerson& DiggingScreenNewVerson::Current() {
    return GuiManager::Instance()->newDiggingScreen->Get<DiggingScreenNewVerson>();
}

void DiggingScreenNewVerson::Update() {
    const UserDataRuntime& user = User();
    if (user.currentEnergyCount == user.maxEnergy) EnergyManager::Instance()->ResetNextTime(false);
    timer->SetActive(user.OnCoolingDown());
    full->SetActive(!user.OnCoolingDown());
    energyText->SetText(fmt::format("{}/{}", user.currentEnergyCount, user.maxEnergy));
    hint->SetText(Advice());
    // Without energy the player may be walled in, far from the ladder.
    exitButton->SetActive(inExitZone || !user.RemainEnergy());
}

void DiggingScreenNewVerson::ShowChestClaim(int diamondVal, int appleVal, int goldVal, Action settle) {
    settle_ = std::move(settle);
    // The assignment inside the call stores the amount as it is shown, so that OnClick_Open pays
    // out what the player saw.
    diamondText->SetText(std::to_string(diamondGetVal = diamondVal));
    appleText->SetText(std::to_string(appleGetVal = appleVal));
    goldText->SetText(std::to_string(goldGetVal = goldVal));
    popUpClaimChest->SetActive(true);
}

void DiggingScreenNewVerson::HideChestPopup() {
    // Emptying settle_ before the call means that closing the popup twice settles the chest once.
    // A chest shown without an action simply skips this.
    if (const Action settle = std::exchange(settle_, nullptr)) settle();
    popUpClaimChest->SetActive(false);
    Player().SetCapsuleEnabled(true);
    Player().getInput = true;
}

void DiggingScreenNewVerson::OnClick_Open() {
    User().AddCoin(goldGetVal, kCountUpSeconds, "");
    User().AddDiamond(diamondGetVal, kCountUpSeconds, "");
    User().AddFood(appleGetVal, kCountUpSeconds, "");
    AudioManager::Instance()->PlaySoundBtnClick();
    GuiManager::Instance()->collectionPopup->Show({{false, 0, goldGetVal, BagAssetType::Coin},
                                                   {false, 0, diamondGetVal, BagAssetType::Diamond},
                                                   {false, 0, appleGetVal, BagAssetType::Food}});
    HideChestPopup();
}

void DiggingScreenNewVerson::OnClick_x2Reward() {
    GuiManager::Instance()->ticketController->ShowRewardNewVersion(
        [this] {
            // The reward arrives later, and by then the popup may have been closed and the chest
            // forfeited, so nothing is paid.
            if (!popUpClaimChest->IsActive()) return;
            // Doubles the stored amounts and then takes the normal way out: 100 coins and 5
            // diamonds are paid as 200 and 10.
            for (int* amount : {&diamondGetVal, &appleGetVal, &goldGetVal}) *amount *= 2;
            OnClick_Open();
        },
        "", "x2 reward");
}

void DiggingScreenNewVerson::OnClick_CloseChestPopup() {
    AudioManager::Instance()->PlaySoundBtnClose();
    HideChestPopup();
    // Forfeiting resumes digging directly, whereas OnClick_Open leaves that to the reward popup's
    // continueDigging signal, to which the digger is connected.
    Player().diggingControllerForPlayer->ContinueDigging();
}

void DiggingScreenNewVerson::OnnClick_Exit() {
    AudioManager::Instance()->PlaySoundBtnClick();
    // Update reads this flag, so leaving it true would bring the exit button up at the start of
    // the next visit.
    inExitZone = false;
    exitButton->SetActive(false);
    nextMapButton->SetActive(false);
    Player().SetCapsuleEnabled(false);
    SetActive(false);
    GuiManager::Instance()->homeScreen->OnClick_BackFromDiggingGame();
}

void DiggingScreenNewVerson::OnClick_NextMap() {
    AudioManager::Instance()->PlaySoundBtnClick();
    nextMapButton->SetActive(false);
    ++User().currentLevel;
    OtherDataRuntime& other = DataManager::InstanceOtherDataRuntime();
    // The events are sent once per level, so both flags are cleared with the level change. The
    // reload comes last, so whatever reads these values while loading finds the new ones.
    other.shooted_Digging_start_level_n = other.shooted_Digging_finish_level_n = false;
    GameplayManager::Instance()->ReloadAdditiveScene();
}

}  // namespace wt
