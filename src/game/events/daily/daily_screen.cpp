/*
 * Shows a week of seven gifts and lets the player claim the one that is due. OnEnable works out
 * each day's status from the saved week and hands it, with the table row, to that day's item. A
 * tap on the due item marks it taken, advances the week through the callback OnClaimedReward, and
 * then grants the gift. An item's status is just a copy for display: the saved week decides what
 * the next opening shows.
 */
#include "game/events/daily/daily_screen.h"

#include "engine/ui/ui.h"
#include "game/core/data/asset_manager.h"
#include "game/core/data/data_manager.h"
#include "game/core/data/tables/table.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/core/time/timer.h"
#include "game/core/util/game_utils.h"
#include "game/services/analytics/analytics.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/gui_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/tutorial/tut_ui.h"

namespace wt {
namespace {

using Status = DailyRewardItemUI::DailyRewardItemStatus;

// Maps the table's column names onto the fields of Reward and adds no data of its own, so a row
// can be passed to Init as a plain Reward.
struct DailyRewardDataConfig : Reward {
    void Fields(auto& field) {
        field("bagAssetRewardType", kind);
        field("ammountOrExpiredMinutes", amount);
        field("assetId", id);
    }
};

DailyRewardDataRuntime& Week() {
    return DataManager::InstanceDailyDataRuntime().dailyRewardDataRuntime;
}

// The flag and the count have to move together: the count makes the next day current, and the flag
// keeps that day closed. After the seventh claim the count rests at 7 until OnEnable wraps it.
void OnClaimedReward() {
    Week().hasClaimedRewardToday = true;
    ++Week().reciveCount;
    DataManager::InstanceOtherDataRuntime().notifyDaily = false;
}

const std::vector<DailyRewardDataConfig>& DailyRewards() {
    static const auto rows = LoadTable<DailyRewardDataConfig>("daily_rewards");
    return rows;
}

}  // namespace

kit::Widget DailyRewardItemUI::Layout(bool grand) {
    using namespace kit;
    const Widget picture =
        Stack(Rays(grand ? 460 : 300).Into(imageCanClaim), Icon({}, grand ? 250 : 160).Into(imageReward))
            .Size(grand ? 250 : 160);
    return Card(Chip("Day 1", grand ? theme::kAd : theme::kInfo).Into(textDay), picture,
                Label("", theme::kTextLarge).Wide().Height(56).Into(textAmmountOrExpired),
                Note("").Wide().Height(44).Into(textReward))
        .Gap(6)
        .Pad(12, 20)
        .Wide()
        .Into(skin)
        // A taken day turns mint under a wash that lets its gift show faintly, with a tick over it.
        .With(Plate(theme::Pale(theme::kGo, 0.8f).WithAlpha(0.6f), theme::kRadius - theme::kOutline)
                  .Fill(theme::kOutline)
                  .With(Icon("check", 150))
                  .Into(imageHaveClaimed))
        .OnClick(this, &DailyRewardItemUI::OnClick_ClaimItem);
}

// Runs again each time the screen is enabled, so it replaces whatever the item showed before. Days
// count from 0 here and from 1 on screen: index 2 reads "Day 3".
void DailyRewardItemUI::Init(const Reward& dayReward, Status dayStatus, int dayIndex, Action onClaimed) {
    reward_ = dayReward;
    day_ = dayIndex;
    onClaimed_ = std::move(onClaimed);
    textDay->SetText(fmt::format("Day {}", day_ + 1));
    textReward->SetText(AssetManager::GetRewardName(reward_.kind, reward_.id));
    imageReward->sprite = reward_.Icon();
    textAmmountOrExpired->SetText(reward_.kind == BagAssetType::Equipment ? GameUtils::FromMinToHrsMin(reward_.amount)
                                                                          : fmt::format("x{}", reward_.amount));
    SetStatus(dayStatus);
}

void DailyRewardItemUI::SetStatus(Status newStatus) {
    status_ = newStatus;
    imageHaveClaimed->SetActive(status_ == Status::Claimed);
    imageCanClaim->SetActive(status_ == Status::CanClaim);
    skin->SetColor(status_ == Status::CanClaim  ? theme::kGold
                   : status_ == Status::Claimed ? theme::Pale(theme::kGo, 0.55f)
                                                : theme::kPaper);
}

void DailyRewardItemUI::OnClick_ClaimItem() {
    if (status_ != Status::CanClaim) return;
    AudioManager::Instance()->PlaySoundBtnClick();
    // Closed before the gift is granted, so that a second tap is turned away by the check above.
    SetStatus(Status::Claimed);
    onClaimed_();
    GrantAndShow({reward_});
    Analytics::LogEvent(fmt::format("Dailyreward_claim_{}", day_ + 1));
}

kit::Widget DailyScreen::Layout() {
    // Read with the page, while the game loads, rather than on the tap that first opens it.
    DailyRewards();
    using namespace kit;
    const auto day = [this](int index) {
        // The last day, index 6, takes the grand layout and a row to itself.
        return Make<DailyRewardItemUI>(index == CycleLengthOfWeek - 1)
            .Name(fmt::format("Day{}", index + 1))
            .Into(dailyRewardItemUIs);
    };
    return Page({.title = "Daily Reward", .color = theme::kPink, .onBack = [this] { OnClick_Back(); }},
                Panel(Row(Icon("menu_daily", 110), Label("Come back each day for a new gift!")),
                      Row(day(0), day(1), day(2)).Wide(), Row(day(3), day(4), day(5)).Wide(), day(6))
                    .Wide(),
                Widget("DailyQuestPanel").Hidden().Into(dailyQuestPanel));
}

void DailyScreen::OnEnable() {
    const auto& rows = DailyRewards();
    DailyRewardDataRuntime& week = Week();
    // The wrap waits for the flag to be down, so a week just finished keeps its seven ticks
    // instead of starting over at once.
    if (week.reciveCount >= CycleLengthOfWeek && !week.hasClaimedRewardToday) week.reciveCount = 0;
    for (int day = 0; day < CycleLengthOfWeek; ++day) {
        // With a count of 3 and nothing claimed today, days 0 to 2 are taken, day 3 is due and
        // days 4 to 6 are closed. After the claim the count is 4, but day 4 stays closed while the
        // flag is set.
        const bool isDue = day == week.reciveCount && !week.hasClaimedRewardToday;
        const Status status = day < week.reciveCount ? Status::Claimed : isDue ? Status::CanClaim : Status::CannotClaim;
        // at() throws if the table has fewer than seven rows.
        dailyRewardItemUIs[day]->Init(rows.at(day), status, day, OnClaimedReward);
    }
}

void DailyScreen::ShowTut(Action done) {
    tutDone_ = std::move(done);
    Timer::Schedule(GameplayManager::Instance(), 0.5f, [this] {
        // The player may have left during the half second.
        if (!IsActive()) return;
        GuiManager::Instance()->tut->Show(dailyRewardItemUIs[0]->Owner().Get<ui::Button>(), {}, "Claim today's reward",
                                          0.15f);
    });
}

void DailyScreen::OnClick_Back() {
    GuiManager::Instance()->BaseOnClickBack();
    // Emptied before it runs, so that one ShowTut leads to one call, and the action may set a new
    // one.
    if (const Action done = std::exchange(tutDone_, nullptr)) done();
}

}  // namespace wt
