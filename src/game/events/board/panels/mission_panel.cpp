/*
 * Turns the saved dice counts into mission cards, claims and notification dots. Each kind of card
 * reports its state through GetStatus and records a claim through CountClaim, while the base class
 * draws the card and runs the claim itself. No card keeps a copy of its progress, so after a claim
 * the dots, the upcoming rows and the card are refreshed from the saved counters. The special
 * mission derives its present and later steps from one function, StepAhead.
 */
#include "game/events/board/panels/mission_panel.h"

#include <algorithm>

#include "engine/ui/ui.h"
#include "game/events/board/hud/board_gui.h"
#include "game/services/ads/ads_controller.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/kit/controls.h"

namespace wt::board {
namespace {

using RwdKind = MonopolyMissionCard::MissionRwdType;

// Shares the list of claimed ids with the daily quests, whose ids start at 0, so it must stay
// outside their range.
constexpr int kSpecialClaimId = -1;
constexpr int kSpecialClaimsBeforeRest = 4;

Prize PrizeOf(RwdKind kind, int value) {
    return kind == RwdKind::Dice ? DicePrize(value) : MoneyPrize(BagAssetType::WinterCoin, value);
}

bool CanClaimAny(const MonopolyMissionPanel::Cards& cards) {
    return std::ranges::any_of(cards, [](const auto& card) { return card->CanClaim(); });
}

// Returns a reference into the saved progress, so that CountClaim can raise the counter in place.
int& SpecialClaimsPaidIn(RwdKind kind) {
    MonopolyDailyMission& missions = Progress().dailyMission;
    return kind == RwdKind::Dice ? missions.specialDiceRwdClaimedCounter : missions.specialCoinRwdClaimedCounter;
}

}  // namespace

bool MonopolyMissionCard::CanClaim() const {
    const Status status = GetStatus();
    return status.used >= status.target && !Progress().dailyMission.HasClaimed(status.claimId);
}

void MonopolyMissionCard::InitCard() {
    const Status status = GetStatus();
    const bool claimed = Progress().dailyMission.HasClaimed(status.claimId);
    questNameTxt->SetText(fmt::format("Use total of {} dice", status.target));
    progressFill->SetCount(status.used, status.target);
    rwdSlot->Show(IconOf(PrizeOf(status.rwdType, status.rwdValue)), ShortText(status.rwdValue));
    claimedObj->SetActive(claimed);
    claimBtnObj->SetActive(CanClaim());
    claimedBg->SetActive(CanClaim());
    canvasGroup->alpha = claimed ? 0.5f : 1;
    canvasGroup->interactable = !claimed;
}

void MonopolyMissionCard::OnClick_Claim() {
    AdsController::Instance()->ShowInter(WhileAlive(this, [this] { Claim(); }), "Claim Mission", false, true, false);
}

void MonopolyMissionCard::Claim() {
    // Checked again because this runs after the ad: a second tap may have led to a claim in the
    // meantime.
    if (!CanClaim()) return;
    const Status status = GetStatus();
    // The prize is fixed before CountClaim, which moves the card on to its next value. Read
    // afterwards, a first claim worth 200 with a step of 20 would pay 220.
    const Prize prize = PrizeOf(status.rwdType, status.rwdValue);
    Grant(prize);
    ShowPrizes({prize});
    CountClaim();
    MonopolyMissionPanel& panel = *MonopolyGUI::Instance()->missionPanel;
    panel.CheckNotify();
    panel.ShowUpcoming();
    InitCard();
}

MonopolyMissionCard::Status MonopolyDailyCard::GetStatus() const {
    const MonopolyDailyMission& missions = Progress().dailyMission;
    // The reward grows by one step for each claim counted so far: a start of 10 with a step of 1
    // pays 13 after three claims. The quest id is also the index of its counter, so the saved list
    // needs an entry for every id.
    return {quest.questID, missions.totalDiceUsedToday, quest.initTargetDice, quest.missionRwdType,
            quest.initRwdValue + quest.rwdStep * missions.dailyRwdClaimedCounter.at(quest.questID)};
}

void MonopolyDailyCard::OnClick_Claim() {
    AudioManager::Instance()->PlaySoundBtnClick();
    MonopolyMissionCard::OnClick_Claim();
}

void MonopolyDailyCard::CountClaim() {
    // The id marks the quest as done, while the counter below raises what its next claim pays.
    Progress().dailyMission.ClaimedRwdMission(quest.questID);
    ++Progress().dailyMission.dailyRwdClaimedCounter.at(quest.questID);
    Report(fmt::format("Mono_Daily_quest_{}", quest.questID + 1));
}

MonopolySpecialCard::Step MonopolySpecialCard::StepAhead(int ahead) const {
    const int claims = Progress().dailyMission.specialRwdClaimedCounter;
    const int at = claims + ahead;
    const int turn = at % 2;
    const auto kind = static_cast<RwdKind>(turn);
    // The kinds take turns, so of the claims still to come before this one, every second is of its kind.
    const int paidBefore = SpecialClaimsPaidIn(kind) + ahead / 2;
    // The rest falls after the claim that makes the count a multiple of four.
    const bool afterRest = ahead > 0 && (claims / kSpecialClaimsBeforeRest != at / kSpecialClaimsBeforeRest ||
                                         Progress().dailyMission.HasClaimed(kSpecialClaimId));
    // With three claims made (dice, coins, dice), one step ahead gives at = 4: a target of 500 and
    // dice again. Two dice claims are paid, so the value is 20 + 2 * 2 = 24, and it falls after
    // the rest since 3 / 4 and 4 / 4 differ.
    return {initTargetDice * (at + 1), kind, initRwdValue.at(turn) + rwdStep.at(turn) * paidBefore, afterRest};
}

MonopolyMissionCard::Status MonopolySpecialCard::GetStatus() const {
    const Step step = StepAhead(0);
    // Compares the running total, not the day's, and a claim takes nothing off it: the dice that
    // met a target of 100 count towards 200 as well.
    return {kSpecialClaimId, Progress().totalDiceUsed, step.target, step.rwdType, step.rwdValue};
}

void MonopolySpecialCard::CountClaim() {
    MonopolyDailyMission& missions = Progress().dailyMission;
    // Must come before the shared count goes up. That count decides the kind, so raising it first
    // would credit the claim to the other kind.
    ++SpecialClaimsPaidIn(GetStatus().rwdType);
    if (++missions.specialRwdClaimedCounter % kSpecialClaimsBeforeRest == 0) {
        missions.ClaimedRwdMission(kSpecialClaimId);
    }
    Report("Mono_Special_quest_done");
}

void MonopolyMissionPanel::OnEnable() {
    ShowDailyPanel();
    CheckNotify();
}

bool MonopolyMissionPanel::AnyClaimable() const {
    return CanClaimAny(dailyMissions) || CanClaimAny(specialMissions);
}

void MonopolyMissionPanel::CheckNotify() {
    dailyBtnNotify->SetActive(CanClaimAny(dailyMissions));
    specialBtnNotify->SetActive(CanClaimAny(specialMissions));
}

void MonopolyMissionPanel::ShowUpcoming() {
    for (int i = 0; i < kUpcomingSteps; ++i) {
        // Step 0 is what the card itself shows, so the rows begin one claim later.
        const MonopolySpecialCard::Step step = specialCard->StepAhead(i + 1);
        const UpcomingRow& row = upcomingRows.at(i);
        row.name->SetText(fmt::format("Use total of {} dice", step.target));
        row.slot->Show(IconOf(PrizeOf(step.rwdType, step.rwdValue)), ShortText(step.rwdValue));
        row.tomorrow->SetActive(step.afterRest);
    }
}

void MonopolyMissionPanel::ShowTab(int tab, const Cards& shown, const Cards& hidden) {
    tabs->Select(tab);
    upcoming->SetActive(tab == 1);
    // Filled again at each opening of the tab, since the rows hold plain text and do not follow
    // the saved progress by themselves.
    if (tab == 1) ShowUpcoming();
    for (const auto& card : hidden) card->SetActive(false);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        shown[i]->SetActive(true);
        SpringIn(shown[i], 0.6f, static_cast<float>(i) * 0.1f);
    }
}

}  // namespace wt::board
