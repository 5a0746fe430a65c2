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

constexpr int kSpecialClaimId = -1;
constexpr int kSpecialClaimsBeforeRest = 4;

Prize PrizeOf(RwdKind kind, int value) {
    return kind == RwdKind::Dice ? DicePrize(value) : MoneyPrize(BagAssetType::WinterCoin, value);
}

bool CanClaimAny(const MonopolyMissionPanel::Cards& cards) {
    return std::ranges::any_of(cards, [](const auto& card) { return card->CanClaim(); });
}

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
    if (!CanClaim()) return;
    const Status status = GetStatus();
    const Prize prize = PrizeOf(status.rwdType, status.rwdValue);
    Grant(prize);
    ShowPrizes({prize});
    CountClaim();
    MonopolyGUI::Instance()->missionPanel->CheckNotify();
    InitCard();
}

MonopolyMissionCard::Status MonopolyDailyCard::GetStatus() const {
    const MonopolyDailyMission& missions = Progress().dailyMission;
    return {quest.questID, missions.totalDiceUsedToday, quest.initTargetDice, quest.missionRwdType,
            quest.initRwdValue + quest.rwdStep * missions.dailyRwdClaimedCounter.at(quest.questID)};
}

void MonopolyDailyCard::OnClick_Claim() {
    AudioManager::Instance()->PlaySoundBtnClick();
    MonopolyMissionCard::OnClick_Claim();
}

void MonopolyDailyCard::CountClaim() {
    Progress().dailyMission.ClaimedRwdMission(quest.questID);
    ++Progress().dailyMission.dailyRwdClaimedCounter.at(quest.questID);
    Report(fmt::format("Mono_Daily_quest_{}", quest.questID + 1));
}

MonopolyMissionCard::Status MonopolySpecialCard::GetStatus() const {
    const int claims = Progress().dailyMission.specialRwdClaimedCounter;
    const int turn = claims % 2;
    const auto kind = static_cast<RwdKind>(turn);
    return {kSpecialClaimId, Progress().totalDiceUsed, initTargetDice * (claims + 1), kind,
            initRwdValue.at(turn) + rwdStep.at(turn) * SpecialClaimsPaidIn(kind)};
}

void MonopolySpecialCard::CountClaim() {
    MonopolyDailyMission& missions = Progress().dailyMission;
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

void MonopolyMissionPanel::ShowTab(int tab, const Cards& shown, const Cards& hidden) {
    tabs->Select(tab);
    for (const auto& card : hidden) card->SetActive(false);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        shown[i]->SetActive(true);
        SpringIn(shown[i], 0.6f, static_cast<float>(i) * 0.1f);
    }
}

}  // namespace wt::board
