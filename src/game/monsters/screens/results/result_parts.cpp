/*
 * Builds and runs the two parts that the result panels share: a reward row and a counter for rank
 * points. A row holds an item and an amount, pays them into the player's data when it is
 * initialised as claimed, and shows its state through a check mark or a "Free" badge. A gift-box
 * row pays nothing itself and passes its tap to the trainer panel above it. The counter is pure
 * display: the panel that starts it changes the stored points.
 */
#include "game/monsters/screens/results/result_parts.h"

#include "game/core/data/asset_manager.h"
#include "game/core/data/data_manager.h"
#include "game/core/time/timer.h"
#include "game/monsters/screens/battle_purchases.h"
#include "game/monsters/screens/battle_widgets.h"
#include "game/monsters/screens/results/result_panels.h"

namespace wt {

using namespace kit;

namespace {

constexpr float kCountSeconds = 2;
constexpr float kFinalScale = 1.5f;

std::string PointsText(int points) {
    return fmt::format("<sprite=0>{}", points);
}

// The sign comes from `gained` and not from the number, which shrinks to 0 during the count. A
// loss keeps its red minus to the end: -120 reads "-120" and 0 reads "-0".
std::string ChangeText(int change, bool gained) {
    return fmt::format("<color={}>{}{}</color>", gained ? "green" : "red", gained ? "+" : "-", std::abs(change));
}

}  // namespace

Widget EndgameRewardPanel::Layout(const char* icon, bool giftBox) {
    // The tap is chosen once, when the row is built. The button starts hidden and is shown by
    // Refresh while the row is unclaimed.
    const auto onTap = [this, giftBox] { giftBox ? OpenBox() : OnClick_Btn(); };
    return Stack(Disc(theme::kSand, 168).At(Anchor::Top), Icon(icon, 140).At(Anchor::Top, 0, -12).Into(itemIcon),
                 Caption("1", 56).Size(176, 64).At(Anchor::Bottom).Into(countTxt),
                 Icon("check", 56).At(Anchor::TopRight).Into(claimedTxt),
                 Icon("ad", 56).Name("AdMark").At(Anchor::TopRight).Into(adsIcon).Hidden(),
                 Chip("Free", theme::kGo).Name("Badge").At(Anchor::TopRight, 24, 6).Into(getNowTxt).Hidden(),
                 TapArea(onTap).Into(btn).Hidden())
        .Size(176, 236)
        .PopIn(0.3f);
}

// A ball brings its own icon, while food and coins keep the one given to Layout. Each call with
// `isClaimed` true pays the amount again.
void EndgameRewardPanel::Init(int item, int amount, bool isClaimed) {
    itemID = item;
    count = amount;
    claimed = isClaimed;
    if (DataManager::IsBallItem(item)) itemIcon->sprite = AssetManager::GetItemAsset(item).icon;
    countTxt->SetText(std::to_string(count));
    Refresh();
    if (claimed) ClaimReward();
}

void EndgameRewardPanel::Grant(int item, int amount) {
    SetActive(amount > 0);
    if (amount > 0) Init(item, amount, true);
}

// Only a trainer's box is left unclaimed, and Continue opens it for nothing: its badge says so, with no mark of an ad.
void EndgameRewardPanel::Refresh() {
    claimedTxt->SetActive(claimed);
    getNowTxt->SetActive(!claimed);
    adsIcon->SetActive(false);
    btn->SetActive(!claimed);
}

// Does not look at `claimed`, so guarding against a double payment is up to the caller. Whatever
// is neither food nor coins goes into the bag under its item ID.
void EndgameRewardPanel::ClaimReward() {
    UserDataRuntime& user = DataManager::InstanceUserData();
    if (itemID == kFood) return user.AddFood(count, kCountUpSeconds, "End_battle");
    if (itemID == kCoins) return user.AddCoin(count, kCountUpSeconds, "End_battle");
    user.bag.AddItem(itemID, count);
}

void EndgameRewardPanel::OnClick_Btn() {
    // Init sets `claimed`, so a second tap pays nothing more.
    if (!claimed) Init(itemID, count, true);
}

void EndgameRewardPanel::OnClick_GetGiftBox() {
    if (claimed) return;
    claimed = true;
    Refresh();
    GetGiftBox();
}

// The row's "Free" badge promises the box itself: a tap opens it, as Continue does, and the panel's own button beside
// the row offers more.
void EndgameRewardPanel::OpenBox() {
    // The panel is looked up among the parents, so a row placed outside a TrainerWinPanel does
    // nothing here.
    if (TrainerWinPanel* panel = Owner().FindInParents<TrainerWinPanel>()) panel->OnClick_Continue();
}

void EndgameRewardPanel::GetGiftBox() {
    if (TrainerWinPanel* panel = Owner().FindInParents<TrainerWinPanel>()) panel->OnClick_GetGiftBox();
}

Widget RankPointCounter::Layout() {
    return Row(WithSprite(Label("", 60), "rank_points").Into(curPointTxt), Label("", 60).Into(addedPointTxt))
        .Gap(48)
        .Height(110);
}

void RankPointCounter::Show(int points, int change, float delaySeconds) {
    curPointTxt->SetText(PointsText(points));
    // An earlier count leaves the text enlarged, so it goes back to 1 before a new one. With no
    // change there is no count, and the final size is set directly.
    curPointTxt->Owner().SetLocalScale(change == 0 ? kFinalScale : 1);
    addedPointTxt->SetActive(change != 0);
    if (change == 0) return;
    addedPointTxt->SetText(ChangeText(change, change > 0));
    Timer::Schedule(
        this, delaySeconds, [this, points, change] { CountUp(points, change); }, true);
}

// Two counts run side by side for the same time, so the numbers always add up to the new total:
// for 1000 and +400, the text at 1200 stands beside "+200".
void RankPointCounter::CountUp(int points, int change) {
    const Tween pulse = Tweens::Scale(curPointTxt, 1.1f, 0.2f).Loops(kLoopForever).Target(this);
    Tweens::Value(this, points, points + change, kCountSeconds,
                  [this](int now) { curPointTxt->SetText(PointsText(now)); });
    Tweens::Value(this, change, 0, kCountSeconds, [this, change](int left) {
        addedPointTxt->SetText(ChangeText(left, change > 0));
    }).OnComplete([this, pulse] {
        // The pulse loops forever on the same scale, so it has to stop before the text grows to
        // its final size, or the two would pull against each other.
        pulse.Kill();
        Tweens::Scale(curPointTxt, kFinalScale, 1).Target(this);
        addedPointTxt->SetActive(false);
    });
}

void RankPointCounter::OnDisable() {
    // Ends the pulse as well, which has this object as its target, so no count goes on behind a
    // hidden panel.
    Tweens::Kill(this);
}

}  // namespace wt
