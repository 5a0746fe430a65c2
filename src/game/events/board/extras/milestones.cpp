/*
 * Translates milestone reward codes into prizes, and runs the views that show and grant them. The
 * milestones popup spawns a tab for each table row; a tab compares its roll count with the
 * player's progress, and a claim is written to that progress before the prize is granted. The
 * reward popup takes the same codes for a single reward. Labels, pictures and prizes all split the
 * codes by the bounds in `Code`, so a changed bound affects all three.
 */
#include "game/events/board/extras/milestones.h"

#include <algorithm>
#include <array>

#include "engine/ui/ui.h"
#include "game/core/data/asset_manager.h"
#include "game/core/data/data_manager.h"
#include "game/events/board/scene/game_handler.h"
#include "game/ui/kit/kit.h"

namespace wt::board {

using namespace kit;

namespace {

/// The first of each three reward codes. Any code outside them is a species.
enum Code { kMoney = 100, kBoxes = 103, kBalls = 106, kEquipment = 109, kKeepsakes = 112, kEnd = 115 };

// Indexed by code minus 100, so the order is part of the table's format: 101 is coins.
constexpr std::array kCurrencies = {BagAssetType::Food, BagAssetType::Coin, BagAssetType::Diamond};
constexpr std::array kBoxNames = {"Normal box", "Rare box", "Legend box"};
// Covers two runs of codes, equipment and then keepsakes: 109 is the first entry and 114, at index
// 5, the last.
constexpr std::array kSingleNames = {"Fishing rod",     "Bicycle",    "Scooter",
                                     "Snowday comfort", "Snowmobile", "Winter darling"};
constexpr int kMinutesPerHour = 60;

bool IsSpecies(int code) {
    return code < kMoney || code >= kEnd;
}

std::string LabelOf(int code, int value) {
    // Levels are stored from zero and shown from one: a value of 4 reads "Lv.5".
    if (IsSpecies(code)) return fmt::format("{} - Lv.{}", DataManager::GetMonsterName(code, value), value + 1);
    return code < kEquipment ? fmt::format("x{}", value) : kSingleNames.at(code - kEquipment);
}

Sprite PictureOf(int code, int value) {
    // The minutes don't matter for a picture, hence the 0. Keepsakes have no prize and fall back
    // to the gift.
    const auto prize = MilestonePrize(code, value, 0);
    return prize ? IconOf(*prize) : Sprite("gift");
}

}  // namespace

// The tests run from the lowest bound up, and each relies on those before it having taken the
// smaller codes. Boxes and balls are offsets from the first item ID of their kind, so those IDs
// must stay consecutive: 104 is the item after `Normal_Chest`.
std::optional<Prize> MilestonePrize(int code, int value, int minutes) {
    if (IsSpecies(code)) return MonsterPrize(code, value);
    if (code < kBoxes) return MoneyPrize(kCurrencies.at(code - kMoney), value);
    if (code < kBalls) return ItemPrize(ItemID::Normal_Chest + code - kBoxes, value);
    if (code < kEquipment) return ItemPrize(ItemID::Ball_0 + code - kBalls, value);
    if (code < kKeepsakes) return Prize{false, code - kEquipment, minutes, BagAssetType::Equipment};
    return std::nullopt;
}

Widget MonopolyAchievementTab::Layout() {
    return Card(Ring(theme::kGold).Radius(theme::kRadius).Fill().Into(currentLine),
                Row(Label("", theme::kTextLarge).Width(110).Into(rollCountTxt), Icon({}, 110).Into(iconImg),
                    Label("").Wide().Into(quantityTxt), Icon("check", 70).Into(check),
                    Button("Claim")
                        .Size(200, 116)
                        .OnClick(this, &MonopolyAchievementTab::OnClick_ClaimReward)
                        .Into(claimBtn)
                        .With(Lock().Into(notClaimedDot)))
                    .Wide())
        .Wide();
}

void MonopolyAchievementTab::InitializeAchievement(int rollsNeeded, int code, int amount) {
    turn = rollsNeeded;
    item = code;
    value = amount;
    // Claims are remembered by roll count, not by row, so the roll counts in the table must differ
    // from each other.
    completed = std::ranges::count(Progress().achievementClaimed, turn) > 0;
    iconImg->sprite = PictureOf(item, value);
    quantityTxt->SetText(LabelOf(item, value));
    // Has to come last, as it reads the `turn` and `completed` set above.
    CheckCanClaim();
}

void MonopolyAchievementTab::CheckCanClaim() {
    const bool reached = Progress().totalStep >= turn;
    rollCountTxt->SetText(std::to_string(turn));
    // A claimed row keeps its check mark whatever the roll count says.
    if (completed) return CloseTab();
    claimBtn->interactable = reached;
    currentLine->SetActive(reached);
    notClaimedDot->SetActive(!reached);
    check->SetActive(false);
}

void MonopolyAchievementTab::CloseTab() {
    claimBtn->interactable = false;
    currentLine->SetActive(false);
    notClaimedDot->SetActive(false);
    check->SetActive(true);
}

// The claim is recorded first, then the prize is granted and shown. For equipment the value counts
// hours, so 24 becomes 1440 minutes; the other kinds of prize ignore the minutes.
void MonopolyAchievementTab::OnClick_ClaimReward() {
    completed = true;
    Progress().achievementClaimed.push_back(turn);
    if (const auto prize = MilestonePrize(item, value, value * kMinutesPerHour)) {
        Grant(*prize);
        ShowPrizes({*prize});
    }
    CheckCanClaim();
}

void XmasDailyQuest::InitQuest(bool isCompleted, bool isClaimed) {
    // Claimed outranks completed, so `isCompleted` is not looked at in that case.
    if (isClaimed) return CheckClaim();
    notCompletedBtn->SetActive(!isCompleted);
    claimableBtn->SetActive(isCompleted);
    claimedBtn->SetActive(false);
}

void XmasDailyQuest::CheckClaim() {
    notCompletedBtn->SetActive(false);
    claimableBtn->SetActive(false);
    claimedBtn->SetActive(true);
}

void EventPopup::Show(const Action& onPreShow, Action onAfterShow) {
    PlayShow(kOne, 0.7f, onPreShow, std::move(onAfterShow));
}

void EventPopup::Close(const Action& onPreClose, Action onAfterClose) {
    PlayClose(onPreClose, std::move(onAfterClose));
}

Widget MonopolyAchievementPopup::Layout() {
    return Popup(*this, {.title = "Milestones"}, Row(Icon("winter_dice"), Label("").Into(currentRollCountTxt)),
                 Stack(ScrollList().Into(content, "Content")).Height(800).Wide(),
                 Button("OK").OnClick(this, &MonopolyAchievementPopup::OnClick_ClaimReward));
}

// Expects an empty list: each call adds a tab for every row and removes none.
void MonopolyAchievementPopup::Init(const std::vector<MonopolyAchievementData>& rows) {
    currentRollCountTxt->SetText(std::to_string(Progress().totalStep));
    for (const auto& row : rows) {
        auto& tab = Pool::Spawn(TemplateOf<MonopolyAchievementTab>(), content);
        monopolyAchievementTabs.emplace_back(tab);
        tab.InitializeAchievement(row.Turn, row.Item, row.Value);
    }
}

void MonopolyAchievementPopup::OnClick_ClaimReward() {
    // Claims made in the tabs may have changed what there is to notify about, so the board checks
    // again as the popup goes.
    MonopolyGameHandler::Instance()->CheckNotify();
    Close();
}

Widget MonopolyRewardPopup::Layout() {
    return Popup(*this, {.title = "Reward", .closable = false}, Stack(Rays(480), Icon({}, 280).Into(iconImg)).Size(380),
                 Paragraph("", theme::kTextLarge).Into(quantityTxt),
                 Button("Claim").OnClick(this, &MonopolyRewardPopup::OnClick_ClaimReward));
}

void MonopolyRewardPopup::Init(int code, int amount, Action afterClose) {
    id = code;
    quantity = amount;
    onAfterClose = std::move(afterClose);
    std::string name;
    // Boxes and balls get a name in front because their label is a bare amount: code 104 with 3
    // reads "Rare box x3". Species, equipment and keepsakes are already named by `LabelOf`, and
    // money is told by its picture.
    if (id >= kBoxes && id < kBalls) name = kBoxNames.at(id - kBoxes);
    if (id >= kBalls && id < kEquipment) {
        name = AssetManager::GetRewardName(BagAssetType::Item, ItemID::Ball_0 + id - kBalls);
    }
    iconImg->sprite = PictureOf(id, quantity);
    quantityTxt->SetText(name + (name.empty() ? "" : " ") + LabelOf(id, quantity));
}

// The popup is built without a close control, so this button is where the reward is granted. The
// callback is handed to `Close` to run once the popup has gone.
void MonopolyRewardPopup::OnClick_ClaimReward() {
    if (const auto prize = MilestonePrize(id, quantity, quantity)) Grant(*prize);
    Close({}, onAfterClose);
}

}  // namespace wt::board
