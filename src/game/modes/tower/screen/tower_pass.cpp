/*
 * Shows a tower's pass as a scrolling list with free rewards on one side, premium on the other and
 * a numbered badge between. Layout builds the fixed parts and stores references to them, so it has
 * to run before Show fills them in. Show picks the tower and calls RefreshPass, which builds the
 * rows anew from the saved claim counts. A click on a waiting reward or on the button leads to the
 * same claim, after which the rows are rebuilt and the popup lists what was granted.
 */
#include "engine/ui/ui.h"
#include "game/core/data/asset_manager.h"
#include "game/core/data/data_manager.h"
#include "game/modes/tower/rules/tower_config.h"
#include "game/modes/tower/rules/tower_rules.h"
#include "game/modes/tower/screen/tower_look.h"
#include "game/modes/tower/screen/tower_rewards.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/gui_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/rewards/collect_reward_popup.h"

namespace wt {

using namespace kit;

namespace {

constexpr int kSlotsPerLine = 3;
constexpr float kRowGap = 46;
constexpr float kEndMargin = 45;
constexpr float kLineWidth = 22;
constexpr float kBadgeColumn = 116;

float HeightOf(const RewardPassDataFloor& row) {
    // The fuller track decides for both, so that they stay level: three rewards fit one line and
    // give 225, a fourth starts a second line and gives 385.
    return std::max(row.freeReward.size(), row.premiumReward.size()) > kSlotsPerLine ? 385 : 225;
}

/// From the middle of the first row to the middle of row `index`.
float DistanceTo(const std::vector<RewardPassDataFloor>& rows, int index) {
    float distance = 0;
    // Each step is half of both neighbouring rows plus the gap: from a row of 225 to one of 385 it
    // is 305 + 46 = 351. An index of 0 or -1 gives 0, and the largest allowed is the last row,
    // since rows[i + 1] is read.
    for (int i = 0; i < index; ++i) distance += (HeightOf(rows[i]) + HeightOf(rows[i + 1])) / 2 + kRowGap;
    return distance;
}

Sprite GetSpriteIcon(const RewardPassData& reward) {
    // Must come first, because BagEntryOf throws for a pet. The icon lookup is given the level
    // less one.
    if (reward.type == RewardTower::Pet) return AssetManager::GetMonsterIcon(reward.idPet, reward.amount - 1);
    const auto [kind, id] = towers::BagEntryOf(reward.type);
    return AssetManager::GetRewardIcon(kind, id);
}

}  // namespace

Widget TowerPass::Layout() {
    const auto close = [this] {
        AudioManager::Instance()->PlaySoundBtnClose();
        SetActive(false);
    };
    const Widget banner = Card(
        Row(Icon({}, 220).Into(spritePass),
            Column(Title("").Into(textPass), Caption("").Into(textPassDetail), Bar().Into(passProgress)).Gap(8).Wide())
            .Wide());
    // The fill sits inside the muted line and is anchored to its top, so setting its height makes
    // it grow downwards from the first row.
    const Widget line = Plate(theme::kMuted, kLineWidth / 2)
                            .Width(kLineWidth)
                            .With(Plate(theme::kGo, kLineWidth / 2).Width(kLineWidth).At(Anchor::Top).Into(lineFill_));
    const Widget rows =
        Column(line.At(Anchor::Top).Into(line_), Column().Gap(kRowGap).Pad(0, kEndMargin).Wide().Into(rows_));
    // The space between the two headings is as wide as the badge column in each row, which keeps
    // Free and Premium above their own tracks.
    return Page(
        {.color = theme::kNight, .onBack = close}, banner.Wide().Into(bgPassTop),
        Panel(Row(Amount("gift", "Free").Wide(), Space(kBadgeColumn), Amount("crown", "Premium").Wide()).Wide(),
              ScrollList(rows.Wide()).Into(scrollRectPass))
            .Gap(8)
            .Pad(10, 24)
            .Grow(),
        Button("gift", "Claim all").Width(520).OnClick(this, &TowerPass::OnClickClaimRewardPassAll).Into(btnClaimPass));
}

Widget TowerPass::RewardSlot(const RewardPassData& reward, bool isReached, bool isClaimed) {
    const bool isPet = reward.type == RewardTower::Pet;
    const Widget slot = Slot(GetSpriteIcon(reward), fmt::format("{}{}", isPet ? "Lv." : "", reward.amount), 128)
                            .Tint(isPet ? theme::kGold : theme::kPaper);
    // Tested before isReached, since a claimed row is normally reached as well and must show the
    // tick instead of the dot. Claimed slots and those still ahead take no click.
    if (isClaimed) return slot.With(Plate(theme::kGlass, 28).Fill().With(Icon("check", 76)));
    return isReached ? slot.With(Dot()).OnClick(this, &TowerPass::OnClickClaimRewardPassAll) : slot;
}

Widget TowerPass::Track(const std::vector<RewardPassData>& rewards, bool isReached, bool isClaimed, Color color) {
    const int count = static_cast<int>(rewards.size());
    const auto line = [&](int index) {
        const int first = index * kSlotsPerLine;
        const auto slot = [&](int i) { return RewardSlot(rewards[first + i], isReached, isClaimed); };
        return Row(Each(std::min(count - first, kSlotsPerLine), slot)).Gap(6);
    };
    // Rounds the line count up: four rewards give (4 + 2) / 3 = 2 lines, the second starting at
    // reward 3 with a single slot. An empty track gives no lines and leaves the bare plate.
    return Plate(color).Grow().With(Column(Each((count + kSlotsPerLine - 1) / kSlotsPerLine, line)).Fill());
}

void TowerPass::Show(TowerType type) {
    type_ = type;
    const TowerLook& look = LookOf(type);
    textPass->SetText(look.passName);
    textPassDetail->SetText(look.passDetail);
    spritePass->sprite = look.picture;
    bgPassTop->SetColor(look.color);
    const int floors = TowerConfig::FloorCount(type);
    // Capped so that the label cannot read more levels than the tower has floors.
    const int level = std::min(towers::FloorsCleared(type), floors);
    passProgress->SetValue(InverseLerp(0, floors, level));
    passProgress->label->SetText(fmt::format("Level: {}/{}", level, floors));
    RefreshPass();

    const auto& rows = TowerConfig::GetRewardPassData(type);
    // Row indexes start at 0, so the last reached row is one less than the count. With none
    // reached this is -1, and the distance is 0.
    const float reached = DistanceTo(rows, towers::PassRowsReached(type) - 1);
    const float whole = DistanceTo(rows, std::ssize(rows) - 1);
    line_->SetHeight(whole);
    // Puts the top of the line at the middle of the first row: for a row of 225 that is 45 + 112.5
    // = 157.5 below the top edge. The pass must have a row for front() to be valid.
    line_->Pin({0.5f, 1}, {0, -kEndMargin - HeightOf(rows.front()) / 2});
    lineFill_->SetHeight(reached);
    SetActive(true);
    // Position 1 is the top of the list and 0 the bottom, so a reached distance of 0 starts at the
    // first row and a full one at the last. The division needs a pass of at least two rows,
    // otherwise the whole distance is 0.
    scrollRectPass->SetNormalizedPosition({0, 1 - reached / whole});
}

void TowerPass::RefreshPass() {
    const UserDataRuntime& user = DataManager::InstanceUserData();
    const auto& rows = TowerConfig::GetRewardPassData(type_);
    const int reached = towers::PassRowsReached(type_);
    const int free = user.indexFloorPassFreeClaimed[TowerIndex(type_)];
    const int premium = user.indexFloorPassPremiumClaimed[TowerIndex(type_)];
    for (Object* old : rows_->Children()) old->SetActive(false);
    rows_->DestroyChildren();
    for (int i = 0; i < std::ssize(rows); ++i) {
        using enum FloorBadge::State;
        // Current marks the newest reached row while its free reward still waits. With 5 reached
        // and 3 claimed, row 4 is Current, rows 0 to 3 are Cleared and row 5 onwards is Ahead;
        // once all 5 are claimed, row 4 turns Cleared too.
        const auto state = i >= reached ? Ahead : i == reached - 1 && i >= free ? Current : Cleared;
        const Widget badge = Make<FloorBadge>(80).Do([=](Object& made) { made.Get<FloorBadge>().Show(i + 1, state); });
        Row(Track(rows[i].freeReward, i < reached, i < free, theme::kSand), Stack(badge).Size(kBadgeColumn),
            Track(rows[i].premiumReward, i < reached, i < premium, theme::Pale(theme::kAd, 0.55f)))
            .Gap(4)
            .Height(HeightOf(rows[i]))
            .Wide()
            .BuildIn(rows_);
    }
    btnClaimPass->interactable = towers::CanClaimPass(type_);
}

void TowerPass::OnClickClaimRewardPassAll() {
    AudioManager::Instance()->PlaySoundBtnClick();
    std::vector<CollectRewardPopup::Item> items;
    // ClaimPass has already put the rewards into the saved data when it returns. The items
    // gathered here are for display, so they must not be granted again.
    for (const RewardPassData& reward : towers::ClaimPass(type_)) {
        if (reward.type == RewardTower::Pet) {
            items.push_back({true, reward.idPet, reward.amount - 1});
        } else {
            const auto [kind, id] = towers::BagEntryOf(reward.type);
            items.push_back({false, id, reward.amount, kind});
        }
    }
    // Comes after the claim, so that the ticks and the button are drawn from the new counts before
    // listeners and the popup take over.
    RefreshPass();
    claimed.Emit();
    GuiManager::Instance()->collectionPopup->Show(items);
}

}  // namespace wt
