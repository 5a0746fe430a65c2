/*
 * Shows the board, the podium and the player's rank, and pays rank rewards as a side effect of
 * being shown. LeaderBoardPanel::Init refreshes the saved board, places the player on it, and only
 * then fills the list, the podium, the reward panel and the pinned row, which all read the result.
 * From then on Update compares the scroll offset with the player's row and pins or unpins the copy
 * below the list. The rows read the saved board by index, so it has to stay full while they are
 * shown.
 */
#include "game/modes/pvp/screen/leaderboard_panel.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/platform/clock.h"
#include "engine/ui/ui.h"
#include "game/core/data/data_manager.h"
#include "game/modes/pvp/country/loading_region.h"
#include "game/modes/pvp/rules/leaderboard.h"
#include "game/modes/pvp/rules/season.h"
#include "game/services/analytics/analytics.h"
#include "game/services/analytics/firebase_manager.h"
#include "game/ui/gui_manager.h"
#include "game/ui/kit/controls.h"
#include "game/ui/rewards/collect_reward_popup.h"
#include "game/ui/theme.h"

namespace wt {
namespace {

constexpr float kMedalDelaySeconds = 1.2f;
constexpr float kPinnedScale = 1.02f;
constexpr float kPinSeconds = 0.25f;

constexpr int kTiers = 3;  // In each division, counted down.
constexpr std::array kDivisionIcons = {"bronze", "silver", "gold", "platinum", "diamond", "master"};
constexpr std::array kDivisionEvents = {"Bronze", "Silver", "Gold", "Platinum", "Diamon", "Master"};

// Indexes 0, 1 and 2 give tiers 3, 2 and 1, and index 3 starts the next division at 3 again. Index
// 4 is therefore silver 2.
int TierOf(int rankIndex) {
    return kTiers - rankIndex % kTiers;
}

Sprite RankIcon(int rankIndex) {
    if (rankIndex < 0) return Sprite("rank_none");
    return Sprite(fmt::format("rank_{}_{}", kDivisionIcons.at(rankIndex / kTiers), TierOf(rankIndex)));
}

/// Once in a season for each rank.
void ReportRank(int rankIndex) {
    FirebaseCached& cached = FirebaseManager::Instance()->firebaseCached;
    // The flags are made on first use, one for each rank, since the lookup below is by rank index.
    if (cached.reachedRank.empty()) cached.InitRank(static_cast<int>(DataManager::GetRankDataConfigs().size()));
    if (cached.reachedRank.at(rankIndex)) return;
    cached.reachedRank[rankIndex] = true;
    cached.Save();
    Analytics::LogEvent(
        fmt::format("PVP_Rank_{}{}", kDivisionEvents.at(rankIndex / kTiers), std::string(TierOf(rankIndex), 'I')));
}

pvp::Board& SavedBoard() {
    return DataManager::InstanceOtherDataRuntime().leaderboardDatas;
}

}  // namespace

void LeaderBoardInfoUI::Init(const PlayerInfo& data) {
    const bool isPlayer = data.playerID == pvp::kOwnPlayerId;
    // Generated players carry a country index in `avtID`, while the player's flag follows the
    // region in their profile.
    avatar->sprite =
        isPlayer ? LoadingRegion::Flag(DataManager::InstanceUserData().region) : LoadingRegion::Flag(data.avtID);
    nameTxt->SetText(data.playerName);
    rankPointTxt->SetText(std::to_string(data.rankPoint));
    if (rankTxt) rankTxt->SetText(std::to_string(data.leaderBoardRank));
    if (skin) skin->SetColor(isPlayer ? theme::Pale(theme::kGold) : theme::kPaper);
}

void PvPRewardPanel::Init() {
    UserDataRuntime& user = DataManager::InstanceUserData();
    const int points = user.characterInfo.rankPoint;
    const auto& rank = DataManager::GetRankData(points);
    const auto& next = DataManager::GetNextRank(rank);
    const int rankIndex = DataManager::GetRankIdx(rank);

    rankIcon->sprite = RankIcon(rankIndex);
    rankNameTxt->SetText(rank.Division);
    iconRankTxt->SetText(rank.DivisionDetail);
    rewardObj->SetActive(!DataManager::IsMaxRank(rank));
    if (DataManager::IsMaxRank(rank)) {
        rankingPointTxt->SetText(fmt::format("<sprite=0> {}", points));
        fillBar->SetValue(1);
    } else {
        // A rank's threshold can lie below 0, but the bar starts from 0 at the least. Between
        // ranks at 1000 and 1500, 1200 points fill 200 / 500 = 0.4 of it.
        const int floor = std::max(rank.Point, 0);
        rankingPointTxt->SetText(fmt::format("<sprite=0> {}/{}", points, next.Point));
        fillBar->SetValue(static_cast<float>(points - floor) / static_cast<float>(next.Point - floor));
        // Previews the next rank's reward by the rule of ClaimRankReward: half once it has been
        // claimed in this season.
        const bool claimed = user.IsContainHasClaimRwdId(rankIndex + 1);
        rewardAmountTxt->SetText(std::to_string(claimed ? next.Reward / 2 : next.Reward));
    }

    // The index is negative below the first rank, and ReportRank would look it up out of range.
    if (rankIndex >= 0) ReportRank(rankIndex);
    // Runs at every showing. The claim is marked before the diamonds are added, so the next
    // showing gets 0 and opens no popup.
    if (const int diamonds = pvp::ClaimRankReward(rankIndex); diamonds > 0) {
        user.AddDiamond(diamonds, 0.5f, "");
        GuiManager::Instance()->collectionPopup->Show({{false, 0, diamonds, BagAssetType::Diamond}});
    }
}

void LeaderBoardPanel::Init() {
    UserDataRuntime& user = DataManager::InstanceUserData();
    // A reference into the user data: the new entry and the rank that PlacePlayer sets are kept
    // there, where the match search reads them.
    PlayerInfo& player = user.characterInfo;
    if (player.avtID == -1) player = pvp::NewOwnEntry(user);

    pvp::Board& board = SavedBoard();
    const bool stale =
        pvp::IsBoardStale(DataManager::InstanceOtherDataRuntime()._nextTimeToResetLeaderBoard, Clock::Now());
    // A cleared board fails the size check, so a reset gets new players even within the ten
    // minutes. The new board lacks the player until PlacePlayer runs.
    if (stale || std::ssize(board) != pvp::kBoardSize) board = pvp::GenerateBoard();
    pvp::PlacePlayer(board, player);
    const auto own = std::ranges::find(board, player.playerID, &PlayerInfo::playerID);
    ownIndex_ = own == board.end() ? -1 : own->leaderBoardRank - 1;

    list->SetCount(pvp::kBoardSize);
    for (std::size_t i = 0; i < topFrameUI.size(); ++i) topFrameUI[i]->Init(board[i]);
    // A medal routine from an earlier call could otherwise show the medals before this one's delay
    // is over.
    StopAllRoutines();
    StartRoutine(IEShowMedals());
    pvpRewardPanel->Init();
    playerInfo->Init(player);
    // Starts out pinned; Update releases the row if it is already in view. A player off the board
    // stays pinned, as Update then returns early.
    Pin(true);
}

void LeaderBoardPanel::BuildAhead() {
    // Comes first because it sets the row height that the list builds with.
    FitRowsToRoom();
    list->BuildAhead();
}

void LeaderBoardPanel::ResetLeaderBoardData() {
    SavedBoard().clear();
    // Makes the next Init build a new entry with 0 points. A hidden panel leaves that to OnEnable.
    DataManager::InstanceUserData().characterInfo.avtID = -1;
    DataManager::InstanceUserData().ResetHasClaimRwdId();
    FirebaseManager::Instance()->firebaseCached.ResetRank();
    if (IsActiveAndEnabled()) Init();
}

void LeaderBoardPanel::SetCell(Object& row, int index) {
    row.Get<LeaderBoardInfoUI>().Init(SavedBoard().at(index));
}

Routine LeaderBoardPanel::IEShowMedals() {
    for (const auto& frame : topFrameUI) frame->medal->SetActive(false);
    co_await RealSeconds(kMedalDelaySeconds);
    for (const auto& frame : topFrameUI) frame->medal->SetActive(true);
}

// Worked out from the offset, since a fast fling can carry the player's row past without it ever being built.
void LeaderBoardPanel::Update() {
    FitRowsToRoom();
    if (ownIndex_ < 0) return;
    auto& view = list->Owner().Get<ui::Rect>();
    const float rowBottom = static_cast<float>(ownIndex_ + 1) * Pitch();
    // Judged against the shorter list of the pinned state, so that the change of length cannot undo the decision.
    const float pinnedHeight = view.Size().y - (playerInfo->IsActive() ? 0 : Pitch());
    // With a pitch of 100, a pinned list 600 high and the player at index 9, the row ends at 1000
    // and counts as in view from offset 400. Unpinned, the list is 700 high, and taking off one
    // pitch gives the same limit.
    const bool pinned = rowBottom > list->Owner().Get<ui::ScrollView>().Offset().y + pinnedHeight;
    if (pinned == playerInfo->IsActive()) return;
    Pin(pinned);
    if (pinned) Tweens::Scale(playerInfo, kPinnedScale, kPinSeconds).Ease(Ease::OutBack);
}

void LeaderBoardPanel::FitRowsToRoom() {
    // Measured on the parent, because pinning changes the list's own height. Rooms no taller than
    // one row are ignored, and so are changes of up to half a unit, or Update could refit at every
    // small wobble.
    const float room = list->Owner().Parent()->Get<ui::Rect>().Size().y;
    if (room > LeaderBoardInfoUI::kRowHeight && std::abs(room - fittedHeight_) > 0.5f) FitRows(room);
}

float LeaderBoardPanel::Pitch() const {
    return list->itemHeight + list->gap;
}

// The list's rows begin a gap below its top, so a list of n pitches ends right under its nth row; pinning takes one
// pitch off it, which leaves whole rows both ways.
void LeaderBoardPanel::FitRows(float height) {
    constexpr float kPitch = LeaderBoardInfoUI::kRowHeight + kRowGap;
    fittedHeight_ = height;
    const float room = height - kListFoot;
    // A height of 1000 leaves 994 for the list; 994 / 114 rounds to 9 rows, each about 100.4 high
    // with a gap of 10.
    const float rows = std::max(1.0f, std::round(room / kPitch));
    list->itemHeight = room / rows - kRowGap;
    auto& own = playerInfo->Owner().Get<ui::Rect>();
    own.SetHeight(list->itemHeight);
    own.SetAnchoredPosition({0, list->itemHeight / 2});
    list->SetCount(list->Count());
    // Comes last, since the space under the list depends on Pitch(), which reads the row height
    // set above.
    Pin(playerInfo->IsActive());
}

void LeaderBoardPanel::Pin(bool pinned) {
    list->Owner().Get<ui::Rect>().Stretch({.bottom = pinned ? kListFoot + Pitch() : kListFoot});
    // A pop from Update may still be running and would overwrite the scale set next.
    Tweens::Kill(playerInfo->Owner());
    playerInfo->Owner().SetLocalScale(Vec3(1));
    playerInfo->SetActive(pinned);
}

}  // namespace wt
