/*
 * Keeps the counters, the candy track and the buttons in step with the record that Progress()
 * returns, and leads the player into the day or the tutorial. OnEnable chooses between the two by
 * isCompleteMonopolyTut. A turn then runs from StartRoll, which locks the buttons, through
 * FinishRoll to FinishMovement, which unlocks them. Flags in the record are set with
 * std::exchange, which tests and sets in one step, so that what they guard happens once. Rewards
 * from the track are handed to MonopolyGUI, which flies them to their counters.
 */
#include "game/events/board/hud/main_screen.h"

#include <algorithm>

#include "engine/ui/ui.h"
#include "game/events/board/hud/board_gui.h"
#include "game/events/board/panels/dice_offers.h"
#include "game/events/board/panels/mission_panel.h"
#include "game/services/analytics/firebase_manager.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/kit/controls.h"
#include "game/ui/rewards/collect_reward_popup.h"
#include "game/ui/tutorial/tut_ui.h"

namespace wt::board {
namespace {

constexpr int kDicePerRoll = XmasEventDataRuntime::kDicePerRoll;
// The daily gift grows with the days counted: on a totalDay of 3 it is 95 + 5 * 3 = 110 dice.
constexpr int kFreeDiceBase = 95;
constexpr int kFreeDicePerDay = 5;
constexpr float kOverlayFadeSeconds = 0.5f;
constexpr float kWelcomeStepSeconds = 0.75f;

}  // namespace

// Runs at each showing, so it first puts the roll view and the auto button back to their resting
// state, whatever they were when the screen was left.
void MonopolyMainScreen::OnEnable() {
    MonopolyFirstEvent& firsts = Progress().monopolyFirstEvent;
    InitUI();
    rollDiceCameraView->SetActive(false);
    ActiveAndInactiveAutoRollBtn(true);
    if (firsts.isCompleteMonopolyTut) {
        if (Progress().dateTime.IsNewDay()) {
            // Cleared before the checks below, which would otherwise still see yesterday's values
            // and skip the offer and the day count.
            firsts.isShowOfferToday = firsts.firstRollOnDay = firsts.firstOpenMonopolyOnDay = false;
            StartDay();
        }
        // The exchange returns the old value, so the offer opens at the first showing of the day
        // and stays shut at later ones.
        if (!std::exchange(firsts.isShowOfferToday, true)) OnClick_ShowDiceOffer();
    } else {
        ShowWelcome();
    }
    CheckMissionNotify();
    if (!std::exchange(firsts.firstOpenMonopoly, true)) Report("Mono_First_enter");
    if (!std::exchange(firsts.firstOpenMonopolyOnDay, true)) ++Progress().totalDayPlayMonopoly;
}

// Neither this nor CheckNewDayDiceRwd tests the date: both callers ask IsNewDay first. A call
// without that test would pay the daily gift again.
void MonopolyMainScreen::StartDay() {
    Progress().dailyMission.ResetNewDay();
    CheckNewDayDiceRwd();
}

void MonopolyMainScreen::CheckNewDayDiceRwd() {
    const int amount = kFreeDiceBase + kFreeDicePerDay * FirebaseManager::Instance()->firebaseCached.totalDay;
    Progress().dateTime.SetNewDay();
    Progress().AddDice(amount, kCountSeconds);
    // The new dice may change which multipliers are on offer and whether a roll is affordable, so
    // the whole header and roll button are redrawn, not just the count.
    InitUI();
    MonopolyGUI::Instance()->collectionPopup->Show({{false, ItemID::Winter_Dice, amount, BagAssetType::Item}});
}

void MonopolyMainScreen::ShowWelcome() {
    tutPanel->SetActive(true);
    tapToContinue->alpha = 0;
    tapToContinue->interactable = false;
    SpringIn(welcome_img, kWelcomeStepSeconds);
    // The caption waits for the window's 0.75 seconds and fades in over another 0.75, so a tap
    // counts only after 1.5 seconds and cannot close the window while it is still arriving.
    Tweens::Fade(tapToContinue, 1, kWelcomeStepSeconds).Delay(kWelcomeStepSeconds).OnComplete([this] {
        tapToContinue->interactable = true;
    });
}

// If the day has already begun, the hints start at once. Otherwise StartDay opens the gift popup,
// and the hints wait for its callback so that the two do not overlap.
void MonopolyMainScreen::OnClick_TapToContinue() {
    tutPanel->SetActive(false);
    if (!Progress().dateTime.IsNewDay()) return PointAtFirstRoll();
    StartDay();
    *CollectRewardPopup::callBack = WhileAlive(this, [this] { PointAtFirstRoll(); });
}

// The steps are built last to first, as each one needs its follow-up: the multiplier is pointed at
// twice, then the roll button.
void MonopolyMainScreen::PointAtFirstRoll() {
    static constexpr const char* kMultiplierHint = "Tap to unlock higher multiplier";
    const Action pointAtRoll = [this] { tutUI->Show(dice_Btn, {}, "Tap to begin the journey"); };
    const Action pointAgain = [this, pointAtRoll] { tutUI->Show(multi_Btn, pointAtRoll, kMultiplierHint); };
    tutUI->Show(multi_Btn, pointAgain, kMultiplierHint);
}

void MonopolyMainScreen::InitUI() {
    UpdateCurrencyUI();
    UpdateDiceUI();
}

void MonopolyMainScreen::UpdateCurrencyUI() {
    coinTxt->SetText(ShortText(Progress().monopolyCoin));
    diceTxt->SetText(ShortText(Progress().monopolyDice));
}

void MonopolyMainScreen::UpdateDiceUI() {
    multipliers = Progress().GetMultipliers();
    // The list can shrink as dice are spent: index 3 of four becomes index 1 when two are left.
    // GetMultipliers has to give at least one entry, since an empty list would make the index -1
    // and at() would throw.
    curMultiplierIdx = std::min(curMultiplierIdx, static_cast<int>(multipliers.size()) - 1);
    ShowMultiplier();
    const bool canRoll = Progress().monopolyDice >= kDicePerRoll;
    box_dice_number->SetActive(canRoll);
    box_dice_number_ads->SetActive(!canRoll);
    CheckDiceRemaining(Progress().monopolyDice);
}

void MonopolyMainScreen::ShowMultiplier() {
    multiplierTxt->SetText(fmt::format("x{}", SelectedMultiplier()));
    rollDiceTxt->SetText(std::to_string(kDicePerRoll * SelectedMultiplier()));
}

void MonopolyMainScreen::OnClick_ChangeMultipler() {
    curMultiplierIdx = (curMultiplierIdx + 1) % static_cast<int>(multipliers.size());
    ShowMultiplier();
    AudioManager::Instance()->PlaySoundBtnClick();
}

void MonopolyMainScreen::OnClick_ShowDiceOffer() {
    diceOfferInGame->SetActive(true);
}

void MonopolyMainScreen::UpdateCandyCollectionRewardUI() {
    XmasEventDataRuntime& record = Progress();
    const CandyRows& rows = Tables().monopolyCandyRewardConfigs;
    // Passed milestones are paid before the next one is read, so the track shows the first that is
    // still ahead. Several reached at once each get a flight of their own.
    for (const Reward& reward : PassCandyMilestones(record, rows)) CollectAchievementHandle(reward);

    const Reward next = NextCandyReward(record, rows);
    progressFillBar->SetCount(record.monopolyItem, NextCandyThreshold(record, rows));
    diceRwdIcon->SetActive(next.type == RwdType::dice);
    winterCoinRwdIcon->SetActive(next.type == RwdType::coin);
    rwdTxt->SetText(ShortText(next.value));
}

void MonopolyMainScreen::CollectAchievementHandle(Reward reward) {
    UpdateCurrencyUI();
    MonopolyGUI::Instance()->CollectRwd(reward, candyRwdPivot);
}

void MonopolyMainScreen::GetFreeDice(int freeDiceValue, Ref<Object> spawnPos) {
    MonopolyGUI::Instance()->CollectRwd({RwdType::dice, freeDiceValue}, std::move(spawnPos));
}

// Leaves the roll button alone, and reads its state as the sign that no turn is running.
void MonopolyMainScreen::CheckDiceRemaining(int diceRemaining) {
    // Dice may arrive in the middle of a turn, while the roll button and these two are locked.
    auto_Btn->interactable = multi_Btn->interactable = dice_Btn->interactable && diceRemaining >= kDicePerRoll;
}

void MonopolyMainScreen::CheckMissionNotify() {
    achievementNotify->SetActive(MonopolyGUI::Instance()->missionPanel->AnyClaimable());
}

// The stop button is left out on purpose of the list: it has to stay usable while a turn has the
// others locked.
void MonopolyMainScreen::ActiveAndInactiveBtns(bool active) {
    for (const auto& button :
         {dice_Btn, auto_Btn, multi_Btn, back_Btn, shop_Btn, mission_Btn, bundle_Btn, more_dice_btn}) {
        button->interactable = active;
    }
}

void MonopolyMainScreen::ActiveAndInactiveAutoRollBtn(bool active) {
    auto_Btn->SetActive(active);
    stop_auto_btn->SetActive(!active);
}

void MonopolyMainScreen::StartRoll() {
    UpdateDiceUI();
    UpdateCurrencyUI();
    ActiveAndInactiveBtns(false);
    rollDiceCameraView->SetActive(true);
    // The last roll's fade-out may still be running, and its completion would switch the overlay
    // off in the middle of this roll.
    Tweens::Kill(rollBG);
    rollBG->SetActive(true);
    rollBG->alpha = 0;
    Tweens::Fade(rollBG, 1, kOverlayFadeSeconds);
}

// The close-up goes at once and the dimming fades. The buttons stay locked, as the move is still
// to come.
void MonopolyMainScreen::FinishRoll() {
    rollDiceCameraView->SetActive(false);
    Tweens::Fade(rollBG, 0, kOverlayFadeSeconds).OnComplete([this] { rollBG->SetActive(false); });
}

void MonopolyMainScreen::FinishMovement() {
    MonopolyFirstEvent& firsts = Progress().monopolyFirstEvent;
    ActiveAndInactiveBtns(true);
    // Has to follow the unlocking, which would otherwise free the auto and multiplier buttons even
    // with too few dice.
    CheckDiceRemaining(Progress().monopolyDice);
    // The tutorial counts as done only once this hint's callback runs. Until then the hint returns
    // after each move, and the welcome at each showing.
    if (!firsts.isCompleteMonopolyTut) {
        tutUI->Show(
            shop_Btn, [] { Progress().monopolyFirstEvent.isCompleteMonopolyTut = true; },
            "Tap the shop to look inside");
    }
    if (!std::exchange(firsts.firstRoundDone, true)) Report("First_monopoly_RoundDone");
}

}  // namespace wt::board
