/*
 * Runs the betting side of the card game, from the table in the city to the payout. Reaching the
 * table's trigger point fills the screen with that table's bets; a bet's button saves it as the
 * current one, takes the stake and starts the battle panel. The stake is gone before a card is
 * dealt, so a win pays double and a loss pays nothing. The betting and battle panels take turns
 * being active, and the bets are refreshed on the way back because the purse has changed.
 */
#include "game/minigames/rps/rps_screen.h"

#include "engine/ui/ui.h"
#include "game/core/data/asset_manager.h"
#include "game/core/data/data_manager.h"
#include "game/core/time/time_counter.h"
#include "game/core/time/timer.h"
#include "game/minigames/rps/rps_battle_panel.h"
#include "game/services/analytics/analytics.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/ui/kit/kit.h"
#include "game/ui/rewards/collect_reward_popup.h"

namespace wt {
namespace {

constexpr Color kMatchColors[] = {theme::kGo, theme::kInfo, theme::kAd};

RPSAreaGlobalAreaDataRuntime& Visits() {
    return DataManager::InstanceSpecialAreaDataRuntime().rpsAreaGlobalAreaDataRuntime;
}

void ShowAmount(ui::Text& label, int amount, const RPSBet& bet) {
    label.sprites = {RPSCurrency::Of(bet).icon};
    label.SetText(fmt::format("{}<sprite=0>", amount));
}

}  // namespace

void RPSBettingSelectionUI::Init(const RPSBet& bet) {
    _rpsBettingDataConfig = bet;
    Refresh();
}

void RPSBettingSelectionUI::Refresh() {
    const RPSBet& bet = _rpsBettingDataConfig;
    imageBettingCurrency->sprite = RPSCurrency::Of(bet).icon;
    // Despite its name this is the Bet button. It is on when the purse covers the stake, an exact
    // match included.
    notEnoughCurrencyValue->interactable = RPSCurrency::Owned(bet) >= bet.currencyBettingValue;
    ShowAmount(*textBettingValue, bet.currencyBettingValue, bet);
    ShowAmount(*textWin, 2 * bet.currencyBettingValue, bet);
    textMatch->SetText(std::to_string(DuelsOf(bet.matchType)));
    imageBtnBetting->SetColor(kMatchColors[static_cast<int>(bet.matchType)]);
}

void RPSBettingSelectionUI::OnClick_Betting() {
    GuiManager::Instance()->rpsScreen->StartRps(_rpsBettingDataConfig);
}

void RPSNoticePopup::Init(const RPSBet& bet) {
    const int stake = bet.currencyBettingValue;
    const int duels = DuelsOf(bet.matchType);
    const char* name = RPSCurrency::Of(bet).name;
    currency->sprite = RPSCurrency::Of(bet).icon;
    textBettingValue->SetText(std::to_string(stake));
    // Win shows the net gain, not the payout: on a stake of 50 the purse loses 50, then gains 100.
    // For a match of 5 duels the offer reads 3 out of 5, as (5 + 1) / 2 = 3.
    message->SetText(kind_ == Kind::Win    ? fmt::format("You gain <color=green>{}</color> {}", stake, name)
                     : kind_ == Kind::Lose ? fmt::format("You lose <color=red>{}</color> {}", stake, name)
                                           : fmt::format("Win <color=green>{}</color> out of <color=red>{}</color>",
                                                         (duels + 1) / 2, duels));
}

void RPSScreen::Init(const RPSDataSO& bets, RPSAreaDataRuntime& area) {
    _rpsAreaDataRuntime = &area;
    // The stored date has to be read before the next line overwrites it, or a new day would go
    // unnoticed.
    if (RealTimeCounter::CheckIfPassADay(Visits().GetLastTimeEnterRPS())) Visits().firstTimeInDay = true;
    Visits().SetLastTimeEnterRPS(RealTimeCounter::CurrentDate());

    // The list is emptied as the old cells go back to the pool, so another visit does not stack
    // its bets on the last ones.
    for (const auto& cell : std::exchange(cells_, {})) Pool::Despawn(cell);
    for (const RPSBet& bet : bets.rPSBettingDataConfigs) {
        cells_.emplace_back(Pool::Spawn(kit::TemplateOf<RPSBettingSelectionUI>(), betList))->Init(bet);
    }
    OpenBettingPanel();
}

void RPSScreen::OpenBettingPanel() {
    rpsBettingPanel->SetActive(true);
    rpsBattlePanel->SetActive(false);
    RefreshBettingPanel();
}

void RPSScreen::RefreshBettingPanel() {
    for (const auto& cell : cells_) cell->Refresh();
}

void RPSScreen::ShowBettingPanel(const RPSBet& bet) {
    _currentRPSBettingDataConfig = bet;
    rpsBettingPopup->Init(bet);
    rpsBettingPopup->Show();
}

void RPSScreen::StartRps(const RPSBet& bet) {
    _currentRPSBettingDataConfig = bet;
    StartRPSBattle();
    AudioManager::Instance()->PlaySoundBtnClick();
}

void RPSScreen::StartRPSBattle() {
    const RPSBet& bet = _currentRPSBettingDataConfig;
    if (rpsBettingPopup->IsActive()) rpsBettingPopup->Close();
    // Charged before the match is set up, so closing it midway needs no further charge.
    RPSCurrency::Add(bet, -bet.currencyBettingValue, "");
    rpsBattlePanel->SetActive(true);
    rpsBattlePanel->InitMatch(DuelsOf(bet.matchType), *_rpsAreaDataRuntime);
    Timer::Schedule(rpsBattlePanel, 0.1f, [this] { rpsBattlePanel->StartMatch(); });
    rpsBettingPanel->SetActive(false);
}

void RPSScreen::OnWinBetting() {
    const RPSBet& bet = _currentRPSBettingDataConfig;
    const int prize = 2 * bet.currencyBettingValue;
    // A win uses up the day's sure match. A loss leaves the flag as it is here.
    Visits().firstTimeInDay = false;
    RPSCurrency::Add(bet, prize, "Keo_Bua_Bao");
    GuiManager::Instance()->collectionPopup->Show({{false, 0, prize, RPSCurrency::Of(bet).rewardKind}});
    OpenBettingPanel();
}

void RPSScreen::OnClick_Back() {
    // The exchange sets the flag and hands back its old value, so the event is logged on the first
    // press and skipped while the flag stays set.
    if (!std::exchange(DataManager::InstanceOtherDataRuntime().Map1_minigame_back, true)) {
        Analytics::LogEvent("Map1_minigame_back");
    }
    GuiManager::Instance()->BaseOnClickBack();
}

void RPSAreaController::Build() {
    BuildSpot({.icon = "action_betting", .color = theme::kDanger, .label = "Card Duel", .keeper = "people/dealer"},
              &RPSAreaController::OnInteractedTriggerPoint, &RPSAreaController::OnLeaveTriggerPoint);
}

void RPSAreaController::Init(const SpecialAreaDataConfig& row, SpecialAreaDataRuntime* record) {
    SpecialArea::Init(row, record);
    key = row.value3;
    // The pointer leads to data obtained through the record passed in, so that data must outlive
    // its use by this area.
    _rpsAreaDataRuntime = &record->GetRPSAreaDataRuntime(row.value1, CurrentWorld());
}

void RPSAreaController::OnInteractedTriggerPoint() {
    GuiManager::Instance()->rpsScreen->Init(AssetManager::GetRPSDataSO(key), *_rpsAreaDataRuntime);
    ShowButton(&HomeScreen::rpsBtn, true);
}

void RPSAreaController::OnLeaveTriggerPoint() {
    ShowButton(&HomeScreen::rpsBtn, false);
}

}  // namespace wt
