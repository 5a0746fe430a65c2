/*
 * Runs the PvP screen: tickets, the season clock and the way into a match. While the screen is
 * enabled, RealTimeCounter calls the two CheckAndReset methods, which update the countdown texts
 * and act when a period restarts. Tickets and purchases live in the shared user data, so
 * RefreshTickets has to follow each change to keep the count and the buy button right. The board
 * and the search are left to their own panels.
 */
#include "game/modes/pvp/screen/pvp_screen.h"

#include "engine/platform/clock.h"
#include "engine/ui/ui.h"
#include "game/core/data/data_manager.h"
#include "game/core/time/reset_clock.h"
#include "game/core/time/time_counter.h"
#include "game/core/util/game_utils.h"
#include "game/modes/pvp/rules/season.h"
#include "game/modes/pvp/screen/leaderboard_panel.h"
#include "game/modes/pvp/screen/match_finding_panel.h"
#include "game/monsters/battle/state/battle_opponent.h"
#include "game/monsters/battle/state/battle_state.h"
#include "game/monsters/screens/pickup/pickup_panel.h"
#include "game/services/ads/screens/ticket_controller.h"
#include "game/services/analytics/firebase_manager.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/gui_manager.h"

namespace wt {
namespace {

constexpr int kSeasonDays = 7;
constexpr const char* kPlacement = "PopupBuyTicketPvp";

OtherDataRuntime& Other() {
    return DataManager::InstanceOtherDataRuntime();
}

// Purchases with ads and with diamonds share this counter, whatever its name says, and
// RefillTickets sets it back to 0.
bool MayBuyTicket() {
    return Other().amountWatchAdsBuyTicket < pvp::kMostTicketsBought;
}

}  // namespace

void LineUpPanel::InitPlayerCards() {
    PickupPanel::ShowLineUp(playerCards, true);
}

void LineUpPanel::OnClick_Back() {
    SetActive(false);
    AudioManager::Instance()->PlaySoundBtnClose();
}

void PvPScreen::OnEnable() {
    // Comes before the checks in InitPvP, which should already see the new season's end.
    RestartIfRanksChanged();
    RealTimeCounter::Instance()->AddEventCounterCallBack(this, &PvPScreen::CheckAndResetTicketData);
    RealTimeCounter::Instance()->AddEventCounterCallBack(this, &PvPScreen::CheckAndResetRankData);
    // Runs both checks at once, so the countdowns are right without waiting for the counter's next
    // call.
    InitPvP();
    lineUpPanel->SetActive(false);
    matchFindingPanel->SetActive(false);
    obj_popupBuyTicket->SetActive(false);
    RefreshTickets();
}

void PvPScreen::OnDisable() {
    // Or it would begin another search as the screen comes back.
    matchFindingPanel->SetActive(false);
    // The counter may be gone before this screen, for instance at shutdown, so it is asked for
    // only while it exists.
    if (!RealTimeCounter::CheckIfExist()) return;
    RealTimeCounter::Instance()->RemoveEventCounterCallBack(this, &PvPScreen::CheckAndResetTicketData);
    RealTimeCounter::Instance()->RemoveEventCounterCallBack(this, &PvPScreen::CheckAndResetRankData);
}

// Points and claimed rewards mean nothing under another table of ranks.
void PvPScreen::RestartIfRanksChanged() {
    std::vector<bool>& reached = FirebaseManager::Instance()->firebaseCached.reachedRank;
    const std::size_t rankCount = DataManager::GetRankDataConfigs().size();
    // The number of saved flags tells which table they were made for: 18 flags against 21 ranks
    // force a restart. No flags means that nothing has been reported yet. A changed table with as
    // many ranks as before goes unnoticed.
    if (reached.empty() || reached.size() == rankCount) return;
    Other()._nextTimeToResetRank = Clock::Now().AddDays(kSeasonDays).ToString();
    pvp::RefillTickets();
    // Has to precede the board's reset, which may run Init on a visible panel and so look up a
    // flag by the new rank index.
    reached.assign(rankCount, false);
    leaderBoardPanel->ResetLeaderBoardData();
}

void PvPScreen::InitPvP() {
    CheckAndResetTicketData(Clock::Now());
    CheckAndResetRankData(Clock::Now());
}

void PvPScreen::CheckAndResetTicketData(DateTime now) {
    const Countdown day = CountDown(Other()._nextTimeToResetTicket, now, 1);
    resetTicketTimeTxt->SetText(fmt::format("Reset in <color=green>{}</color>", GameUtils::HoursText(day.left)));
    // The text changes with every call, but the refill happens only when the day restarts.
    // Otherwise spent tickets would come back at each call.
    if (!day.restarted) return;
    pvp::RefillTickets();
    RefreshTickets();
}

void PvPScreen::CheckAndResetRankData(DateTime now) {
    const Countdown season = CountDown(Other()._nextTimeToResetRank, now, kSeasonDays);
    resetTimeTxt->SetText(pvp::SeasonText(season.left));
    // If the panel is hidden, this only clears the records, and the new board is made when it is
    // next shown.
    if (season.restarted) leaderBoardPanel->ResetLeaderBoardData();
}

void PvPScreen::RefreshTickets() {
    ticketTxt->SetText(std::to_string(pvp::TicketCount()));
    obj_btnBuyTicket->SetActive(MayBuyTicket());
}

void PvPScreen::UsingTicket() {
    // The check keeps the count from going below 0.
    if (pvp::TicketCount() > 0) DataManager::InstanceUserData().bag.AddItem(ItemID::PVP_Ticket, -1);
}

void PvPScreen::DestroyNPCClone() {
    // The opponent sits on an object created for one battle, so the whole object goes, not just
    // the component.
    if (const auto& opponent = BattleState::Current().npc) opponent->Owner().Destroy();
}

void PvPScreen::OnClick_Battle() {
    AudioManager::Instance()->PlaySoundBtnClick();
    // Only checks for a ticket and does not take one. With none left, 4 purchases today still lead
    // to the popup, while 5 lead to the notice.
    if (pvp::TicketCount() > 0) {
        matchFindingPanel->SetActive(true);
    } else if (MayBuyTicket()) {
        ShowBuyPopup("PVP Ticket");
    } else {
        GuiManager::Instance()->ShowNotifyText("You dont have enough battle ticket!");
    }
}

void PvPScreen::OnClick_ShowLineUp() {
    AudioManager::Instance()->PlaySoundBtnClick();
    lineUpPanel->SetActive(true);
}

void PvPScreen::OnClick_Back() {
    GuiManager::Instance()->BaseOnClickBack();
    AudioManager::Instance()->PlaySoundBtnClose();
}

void PvPScreen::ShowBuyPopup(std::string_view ticketName) {
    contentPopupBuyTicketTxt->SetText(fmt::format("You can buy <color=yellow>{}</color> today\n{}/{}", ticketName,
                                                  Other().amountWatchAdsBuyTicket, pvp::kMostTicketsBought));
    obj_popupBuyTicket->SetActive(true);
}

void PvPScreen::OnClickShowPopupBuyTicket() {
    AudioManager::Instance()->PlaySoundBtnClick();
    if (MayBuyTicket()) ShowBuyPopup("Ticket PVP");
}

void PvPScreen::OnClickClosePopupBuyTicket() {
    AudioManager::Instance()->PlaySoundBtnClose();
    obj_popupBuyTicket->SetActive(false);
}

void PvPScreen::OnClickBuyTicket(bool isAds) {
    AudioManager::Instance()->PlaySoundBtnClick();
    GuiManager& gui = *GuiManager::Instance();
    // Returns at once; the ticket comes only if the callback runs, and that needs this screen to
    // be alive still.
    if (isAds)
        return gui.ticketController->ShowRewardNewVersion([this] { GrantBoughtTicket(); }, kPlacement, "PvP ticket");

    UserDataRuntime& user = DataManager::InstanceUserData();
    // Exactly 10 diamonds are enough. Checked before charging, so a refusal changes nothing and
    // leaves the popup open.
    if (user.diamond < pvp::kTicketDiamonds) return gui.ShowNotifyText("Not Enough Diamonds");
    user.AddDiamond(-pvp::kTicketDiamonds, 0.5f, kPlacement);
    GrantBoughtTicket();
}

void PvPScreen::GrantBoughtTicket() {
    // Counted before RefreshTickets, which hides the buy button as soon as the fifth purchase is
    // in.
    ++Other().amountWatchAdsBuyTicket;
    DataManager::InstanceUserData().bag.AddItem(ItemID::PVP_Ticket, 1);
    RefreshTickets();
    obj_popupBuyTicket->SetActive(false);
}

}  // namespace wt
