/*
 * Lists the achievement records as rows and pays out their rewards. Opening the screen adds the
 * missing rows, sorts the record pointers, writes them into the rows and plays the intro. entries_
 * and rows_ are matched by index, and sorting moves only the records, so a Refresh must follow
 * before the rows show the new order. Both ways of claiming read the current step's reward, raise
 * reciveReward and end in OnClaimedReward.
 */
#include "game/events/achievements/achievement_screen.h"

#include "engine/ui/ui.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/core/time/timer.h"
#include "game/core/util/game_utils.h"
#include "game/events/reward.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/gui_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/tutorial/tut_ui.h"

namespace wt {
namespace {

using Record = AchievementDataRuntime;

Reward RewardOf(const Record& record) {
    const AchievementQuestDataConfig& step = record.CurrentStep();
    return {step.rewardType, step.rewardID, step.rewardAmmountOrExpired};
}

bool HasCompletedItsStep(const Record* record) {
    return record->completion >= record->CurrentStep().completeValue;
}

// For equipment the amount is a duration in minutes, so 1500 reads "1d 1h 0m ", and zero or less
// shows no text.
std::string AmountText(const Reward& reward) {
    if (reward.kind != BagAssetType::Equipment) return std::to_string(reward.amount);
    return reward.amount > 0 ? GameUtils::GetTimeLeft(TimeSpan::FromMinutes(reward.amount)) : "";
}

/// Keeps rewards of one kind together, in the order that the kinds were first met, and sums each currency.
void Collect(std::vector<Reward>& rewards, const Reward& reward) {
    // The search runs from the back, to find the last reward of this kind.
    const auto last =
        std::find_if(rewards.rbegin(), rewards.rend(), [&](const Reward& r) { return r.kind == reward.kind; });
    if (last == rewards.rend()) {
        rewards.push_back(reward);
    } else if (reward.IsCurrency()) {
        last->amount += reward.amount;
    } else {
        // The base of a reverse iterator is the place just after its element, so the reward lands
        // behind its own kind: A, B plus another A gives A, A, B.
        rewards.insert(last.base(), reward);
    }
}

Action Say(const char* message) {
    // The lambda keeps the pointer and not the text, so the message must outlive the button, as a
    // string literal does.
    return [message] {
        AudioManager::Instance()->PlaySoundBtnClick();
        GuiManager::Instance()->ShowNotifyText(message);
    };
}

}  // namespace

kit::Widget AchievementQuestContainer::Layout() {
    using namespace kit;
    const auto sized = [](const Widget& button) { return button.Size(220, theme::kTap); };
    // The three buttons share the row's end, and Init decides by the record's state which of them
    // show.
    return Card(Row(Slot().Into(rewardSlot),
                    Column(Label("", 42).Wide().Align(Anchor::Left).Into(textName),
                           Note("").Wide().Align(Anchor::Left).Into(textDescription),
                           Bar(theme::kGold).Into(completeAmmount))
                        .Gap(6)
                        .Wide(),
                    sized(Button("Claim"))
                        .OnClick(this, &AchievementQuestContainer::OnButtonClick_ClaimReward)
                        .Into(buttonClaimReward),
                    sized(ButtonOf(theme::kCream, Icon("check", 80)))
                        .Name("Claimed")
                        .OnClick(Say("You already claim this reward!"))
                        .Into(buttonClaimed),
                    sized(ButtonOf(theme::kMuted, Icon("lock", 76)))
                        .Name("NotComplete")
                        .OnClick(Say("You have to complete this achievement for reward!"))
                        .Into(buttonCannotClaimed))
                    .Wide())
        .Wide()
        .Into(background);
}

void AchievementQuestContainer::Init(Record& record) {
    // The row keeps the address, which a later claim uses, so the record must stay in place. After
    // a sort the same row may be given another record.
    dataRuntime = &record;
    const AchievementQuestDataConfig& step = record.CurrentStep();
    rewardSlot->Show(RewardOf(record).Icon(), AmountText(RewardOf(record)));
    textName->SetText(record.Config().name);
    // The pattern comes from the config, so it is only checked at run time. Argument 0 is the
    // condition value and argument 1 the value to reach.
    textDescription->SetText(
        fmt::format(fmt::runtime(record.Config().description), step.conditionValue, step.completeValue));
    completeAmmount->SetCount(record.completion, step.completeValue);

    // Reaching the current step's value is not enough, as its reward may still be waiting.
    const bool finished = HasCompletedItsStep(&record) && record.IsAllClaimed();
    buttonClaimed->SetActive(finished);
    buttonClaimReward->SetActive(record.IsClaimable());
    buttonCannotClaimed->SetActive(!HasCompletedItsStep(&record));
    background->SetColor(finished               ? theme::kSand
                         : record.IsClaimable() ? theme::Pale(theme::kGold, 0.65f)
                                                : theme::kPaper);
}

void AchievementQuestContainer::OnButtonClick_ClaimReward() {
    AudioManager::Instance()->PlaySoundBtnClick();
    // The reward has to be read before the counter goes up. The callback comes last, because it
    // leads to a Refresh that fills this row again from the changed record.
    GrantAndShow({RewardOf(*dataRuntime)});
    ++dataRuntime->reciveReward;
    onClaimed();
}

kit::Widget AchievementScreen::Layout() {
    using namespace kit;
    return Page({.title = "Achievements", .color = theme::kOrange, .onBack = [this] { OnClick_Back(); }},
                Panel(ScrollList().Into(list, "Content")).Grow(),
                Button("menu_achievement", "Claim all")
                    .OnClick(this, &AchievementScreen::OnClick_CollectAll)
                    .Into(claimAllBtn));
}

void AchievementScreen::OnEnable() {
    // The order matters: Sort needs the full list, and Refresh needs the sorted one.
    BuildRows();
    Sort();
    Refresh();
    PlayIntro();
}

void AchievementScreen::BuildRows() {
    // Starting at the current size makes repeated calls cheap and free of duplicates. Both lists
    // grow by one in each round, which keeps them equally long for Refresh.
    for (int id = std::ssize(entries_); id < std::ssize(DataManager::AchievementDataConfigs()); ++id) {
        entries_.push_back(&DataManager::InstanceAchievementData().GetAchievementCompleteDataRuntime(id));
        rows_.emplace_back(kit::TemplateOf<AchievementQuestContainer>().Instantiate(list))->onClaimed = [this] {
            OnClaimedReward();
        };
    }
}

// Moves the claimable ones towards the top, and the finished ones towards the end.
void AchievementScreen::Sort() {
    const int count = static_cast<int>(entries_.size());
    // A swap brings another record to place i, so each test repeats until that one can stay.
    // Records of equal standing may change their order. A claimable record at the start has
    // completed its step too, so it is first sent back and fetched later: C, N, N becomes N, N, C
    // at i = 0 and C, N, N again at i = 2.
    for (int i = 0, front = 0, back = count - 1; i < count; ++i) {
        while (entries_[i]->IsClaimable() && front < i) std::swap(entries_[front++], entries_[i]);
        while (HasCompletedItsStep(entries_[i]) && back > i) std::swap(entries_[back--], entries_[i]);
    }
}

void AchievementScreen::Refresh() {
    for (std::size_t i = 0; i < rows_.size(); ++i) rows_[i]->Init(*entries_[i]);
    const bool anyClaimable = std::ranges::any_of(entries_, &Record::IsClaimable);
    claimAllBtn->SetActive(anyClaimable);
    // Kept outside the screen, so this flag is only as fresh as the last Refresh.
    DataManager::InstanceOtherDataRuntime().notifyAchievement = anyClaimable;
}

void AchievementScreen::PlayIntro() {
    for (float delay = 0; const auto& row : rows_) {
        // An intro that is still running would go on scaling the row against the new one.
        Tweens::Kill(row->Owner());
        row->Owner().SetLocalScale(0);
        // The exchange hands over the old delay and stores the next, so the rows start at 0, 0.05,
        // 0.1 seconds and so on.
        Tweens::Scale(row, 1, 0.35f).Ease(Ease::OutBack).Delay(std::exchange(delay, delay + 0.05f));
    }
}

// The rows hold still while the next thing to claim is near the top.
void AchievementScreen::OnClaimedReward() {
    // Records still in progress are skipped. If a claimable one comes before any that is fully
    // claimed, the order stays; otherwise the list is sorted and the intro plays again.
    const auto first =
        std::ranges::find_if(entries_, [](const Record* r) { return r->IsAllClaimed() || r->IsClaimable(); });
    if (first == entries_.end() || (*first)->IsAllClaimed()) {
        Sort();
        PlayIntro();
    }
    // Needed without a sort as well, since the claim has changed the record that a row shows.
    Refresh();
}

void AchievementScreen::OnClick_CollectAll() {
    AudioManager::Instance()->PlaySoundBtnClick();
    std::vector<Reward> rewards;
    // One pass claims a single step of each record. Raising reciveReward can make the next step
    // claimable, so passes repeat until none is left.
    while (std::ranges::any_of(entries_, &Record::IsClaimable)) {
        for (Record* record : entries_ | std::views::filter(&Record::IsClaimable)) {
            Collect(rewards, RewardOf(*record));
            ++record->reciveReward;
        }
    }
    // Granting after the loop puts the rewards of all passes into one call, already grouped and
    // summed by Collect.
    GrantAndShow(rewards);
    OnClaimedReward();
}

void AchievementScreen::ShowTut(Action done) {
    tutDone_ = std::move(done);
    // The wait is in scaled time and runs on the gameplay manager, so hiding this screen does not
    // stop it. The button is therefore tested when the time is up: the screen may have closed by
    // then, or there may be nothing to claim.
    Timer::Schedule(GameplayManager::Instance(), 0.5f, [this] {
        if (claimAllBtn->IsActiveAndEnabled())
            GuiManager::Instance()->tut->Show(claimAllBtn, {}, "You can claim all", 0.85f);
    });
}

void AchievementScreen::OnClick_Back() {
    GuiManager::Instance()->BaseOnClickBack();
    // The callback is cleared before it runs, so one ShowTut leads to at most one call, and the
    // callback may set a new one.
    if (const Action done = std::exchange(tutDone_, nullptr)) done();
}

}  // namespace wt
