/*
 * Draws a floor's rewards, its numbered badge and the list of all floors in a tower.
 * TowerFloorList holds a recycling list that binds RewardDetailTower rows by index, and each row
 * passes its floor on to a FloorBadge and a FloorRewards. Rows are reused while scrolling, so
 * whatever depends on the floor is set again at every bind. While the list is open it also hides
 * the title of the page beneath.
 */
#include "game/modes/tower/screen/tower_rewards.h"

#include "engine/ui/ui.h"
#include "game/core/data/asset_manager.h"
#include "game/core/data/data_manager.h"
#include "game/modes/tower/rules/tower_config.h"
#include "game/modes/tower/rules/tower_rules.h"
#include "game/modes/tower/screen/tower_look.h"
#include "game/monsters/screens/battle_widgets.h"
#include "game/ui/audio/audio_manager.h"

namespace wt {

using namespace kit;

Widget FloorRewards::Layout(float side) {
    // Each of the three slots is added to currencies_, in the order in which Show matches them to
    // the floor's rewards.
    return Row(Each(3, [&](int) { return Slot({}, {}, side).Into(currencies_); }),
               Slot({}, {}, side).Tint(theme::kGold).Into(monster_))
        .Gap(side * 0.06f);
}

void FloorRewards::Show(const FloorData& floor, const char* amountPrefix, const char* levelPrefix) {
    for (std::size_t i = 0; i < currencies_.size(); ++i) {
        // A slot is hidden when the floor has no reward at that place or its amount is 0. The
        // bounds test comes first, so a short list is not read past its end.
        currencies_[i]->SetActive(i < floor.rewards.size() && floor.rewards[i].amount > 0);
        if (!currencies_[i]->IsActive()) continue;
        const auto [kind, amount] = floor.rewards[i];
        currencies_[i]->Show(AssetManager::GetRewardIcon(kind, 0), amountPrefix + DataManager::FormatNumber(amount));
    }
    monster_->SetActive(!floor.rewardMonsters.empty());
    // A floor has at most one reward monster, so the loop fills the single slot once or not at
    // all. Levels are shown from 1, while the icon lookup is given one less.
    for (const auto& [id, level] : floor.rewardMonsters) {
        monster_->Show(AssetManager::GetMonsterIcon(id, level - 1), levelPrefix + std::to_string(level));
    }
}

FloorBadge::State FloorBadge::StateOf(int index, int current) {
    // Compares a floor index from 0 with the number cleared: with 4 cleared, indexes 0 to 3 are
    // Cleared, 4 is Current and 5 is Ahead.
    return index < current ? State::Cleared : index == current ? State::Current : State::Ahead;
}

Widget FloorBadge::Layout(float side) {
    return Stack(Disc(theme::kInk, side), Disc(kWhite, side - 12).Into(disc_), Caption("", side * 0.46f).Into(number_),
                 Icon({}, side * 0.74f).Into(mark_))
        .Size(side);
}

void FloorBadge::Show(int number, State state, const char* mark) {
    // Indexed by State, so the order must be Cleared, Current, Ahead.
    constexpr Color kColors[] = {theme::kGo, theme::kGold, theme::kMuted};
    constexpr float kCurrentScale = 1.4f;
    disc_->color = kColors[static_cast<int>(state)];
    // Sets the scale back to 1 for the other states, because a reused badge may still be enlarged
    // from an earlier floor.
    Owner().SetLocalScale(state == State::Current ? kCurrentScale : 1);
    number_->SetText(std::to_string(number));
    number_->SetActive(!mark);
    mark_->SetActive(mark);
    if (mark) mark_->sprite = mark;
}

Widget RewardDetailTower::Layout() {
    const Widget title = WithSprite(Label("", 38), "boss").Align(Anchor::Left).Wide().Into(title_);
    return Row(Stack(Make<FloorBadge>(80).Into(badge_)).Size(120),
               Card(Row(title, Make<FloorRewards>(124).Into(rewards_)).Gap(4).Wide())
                   .Pad(22, 8, 14, 18)
                   .Grow()
                   .Into(skin_))
        .Gap(8)
        .Height(kHeight);
}

void RewardDetailTower::InitUI(TowerType type, int index) {
    const FloorData& floor = TowerConfig::GetFloor(index, type);
    const auto state = FloorBadge::StateOf(index, towers::FloorsCleared(type));
    // Also in the order of State. The null leaves the current floor with its number, while the
    // others show a tick or a lock in its place.
    constexpr const char* kMarks[] = {"check", nullptr, "lock"};
    badge_->Show(index + 1, state, kMarks[static_cast<int>(state)]);
    skin_->SetColor(state == FloorBadge::State::Current ? theme::Pale(theme::kGold, 0.5f) : theme::kPaper);
    title_->SetText(fmt::format("Floor {}{}", index + 1, floor.isBoss ? " <sprite=0>" : ""));
    rewards_->Show(floor, "", "Lv.");
}

Widget TowerFloorList::Layout() {
    const auto close = [this] {
        AudioManager::Instance()->PlaySoundBtnClose();
        SetActive(false);
    };
    // The recycling list needs a row template and one fixed row height, which must agree with the
    // height RewardDetailTower gives itself.
    const auto recycle = [](Object& view) {
        auto& list = view.Add<ui::RecyclingList>();
        list.item = TemplateOf<RewardDetailTower>();
        list.itemHeight = RewardDetailTower::kHeight;
        view.FindDeep("Content")->Get<ui::Layout>().Remove();
    };
    return Dialog({.title = "Floors", .onClose = close, .width = 1010}, Label("", theme::kTextLarge).Into(name_),
                  Bar(theme::kGold).Into(progress_),
                  Stack(ScrollList().Fill().Do(recycle).Into(scroll_)).Height(1150).Wide());
}

// The list is as tall as a short screen allows, so its ribbon lies on the page's own; the page's, wider, would peek
// out round it as cut letters and tails. The list names the tower under its ribbon instead.
void TowerFloorList::ShowTitle(bool shown) {
    // Does nothing until Show has set a title. Changing the alpha leaves the title object active.
    if (title_) title_->GetOrAdd<ui::Group>().alpha = shown ? 1 : 0;
}

void TowerFloorList::Show(TowerType type, Object& title) {
    const int floors = TowerConfig::FloorCount(type);
    const int cleared = towers::FloorsCleared(type);
    // Gives back the title hidden by an earlier Show before title_ is replaced, or that one would
    // stay invisible.
    ShowTitle(true);
    title_ = title;
    SetActive(true);
    // OnEnable does this when the list was closed, but it does not run again for a list already
    // open, so the new title is hidden here as well.
    ShowTitle(false);
    name_->SetText(LookOf(type).name);
    progress_->SetCount(std::min(cleared + 1, floors), floors);
    // Full once the last floor is the current one: with 100 floors, 99 cleared gives 99 / 99.
    progress_->SetValue(InverseLerp(0, floors - 1, cleared));

    auto& list = scroll_->Owner().Get<ui::RecyclingList>();
    // Row 0 is at the top and takes the highest floor: with 100 floors it shows index 99, and the
    // last row index 0. Type and floors are captured by value because the list calls this after
    // Show has returned.
    list.bind = [=](Object& row, int index) { row.Get<RewardDetailTower>().InitUI(type, floors - 1 - index); };
    list.SetCount(floors);
    // Position 0 is the bottom, where the first floor is. The margin of 3 at either end brings the
    // current floor near the middle: 50 cleared of 100 gives 47 / 94 = 0.5.
    scroll_->SetNormalizedPosition({0, InverseLerp(3, floors - 3, cleared)});
}

}  // namespace wt
