/*
 * Fills and settles the panels that close a battle: a wild monster caught or let go, an opponent
 * beaten, and a defeat. Base rewards are paid while a panel is being filled, and their amounts
 * stay in its count fields so that an ad can later pay just the difference. What is owed and what
 * is shown both come from the current battle state, so the panels must be filled before the player
 * goes back to the world. The button handlers then lead there through one shared exit, except that
 * a trainer's gift box sends the player to the box screen. Monsters appear on a single preview
 * stage, taken when a panel fills and given back when it is disabled.
 */
#include "game/monsters/screens/results/result_panels.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/ui/ui.h"
#include "game/core/data/asset_manager.h"
#include "game/core/data/data_manager.h"
#include "game/core/data/tables/config_tables.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/events/gift_box/gift_box_panel.h"
#include "game/monsters/battle/arena/battle_controller.h"
#include "game/monsters/battle/state/battle_events.h"
#include "game/monsters/battle/state/battle_state.h"
#include "game/monsters/body/monster_controller.h"
#include "game/monsters/screens/battle_purchases.h"
#include "game/monsters/screens/results/result_parts.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/gui_manager.h"
#include "game/ui/preview/character_view.h"

namespace wt {

namespace {

// The total after an ad, with the rewards already paid counted as one share. It is also the number
// of boxes that the trainer panel opens after an ad.
constexpr int kAdRewardFactor = 3;

/// What an element's hit does to the one that it is strong against.
constexpr float kStrongFactor = 1.5f;
/// The monster that stands on the defeat panel's stage to cheer the player on, at its first stage.
constexpr int kCheerleader = 0;

// Needs a live GameplayManager, which EndPreview checks for before it calls this.
CharacterView& PreviewStage() {
    return *GameplayManager::Instance()->characterView;
}

/// The elements strong against `element`, each in its colour: "Grass, Ice or Electric".
std::string ElementsStrongAgainst(int element) {
    // The other element goes in as the first argument, the one that hits, and `element` as the one
    // that is hit. Swapping them would list what `element` beats instead.
    std::vector<std::string> strong;
    for (int other = 0; other < Element::Count; ++other) {
        if (ConfigTables::GetCouterValue(other, element) >= kStrongFactor)
            strong.push_back(MonsterController::TypeColor(other));
    }
    // The last name is joined by "or" and the earlier ones by commas: with three names, index 1
    // gets ", " and index 2 gets " or ". A single name has no separator, and no names give an
    // empty string, which ShowAdvice tests for.
    std::string named;
    for (std::size_t i = 0; i < strong.size(); ++i) {
        if (i > 0) named += i + 1 == strong.size() ? " or " : ", ";
        named += strong[i];
    }
    return named;
}

// The monster must be on the stage before it is resized, because its own `fightScale` is read from
// the controller that the stage now shows.
void StartPreview(int id, int level) {
    constexpr float kShareOfFightSize = 0.8f;
    PreviewStage().StartViewMonster(id, level);
    PreviewStage().MinimizeMonster(PreviewStage().CurrentView()->Get<MonsterController>().fightScale *
                                   kShareOfFightSize);
}

// Disabling can also happen while the game shuts down, when the manager may already be gone, so
// both are checked before the stage is touched.
void EndPreview() {
    if (!Runtime::IsQuitting() && GameplayManager::Instance()) PreviewStage().EndViewMonster();
}

BattleRewardConfig Reward() {
    return DataManager::GetBattleRewardConfig(BattleState::Current().battleController->GetBattlePoint());
}

/// What an ad adds to rewards that have been paid once.
void PayExtra(int food, int coins, int balls, std::string_view placement) {
    // The base reward is already in the player's account, so the ad adds two more shares: for 50
    // food it pays 100, which makes 150 in all.
    constexpr int kExtra = kAdRewardFactor - 1;
    UserDataRuntime& user = DataManager::InstanceUserData();
    if (food > 0) user.AddFood(kExtra * food, kCountUpSeconds, placement);
    if (coins > 0) user.AddCoin(kExtra * coins, kCountUpSeconds, placement);
    if (balls > 0) user.bag.AddItem(ItemID::Ball_0, kExtra * balls);
}

// The world ID is raised by one for the report, so world 0 with "monster" gives
// "Map1_x2_reward_win_monster".
void ReportExtra(std::string_view opponent, const std::string& placement) {
    const int map = DataManager::InstanceTransformDataRuntime().currentWorldID + 1;
    BattleEvents::AdRewarded(fmt::format("Map{}_x2_reward_win_{}", map, opponent), placement);
}

void ReturnToWorld() {
    AudioManager::Instance()->PlaySoundBtnClick();
    GameplayManager::Instance()->ReturnFromBattle();
}

// Works from the points as they are at the time of the call, so a call before and one after a
// change of points tell whether the rank moved.
int RankIndex() {
    return DataManager::GetRankIdx(DataManager::GetRankData(DataManager::InstanceUserData().characterInfo.rankPoint));
}

}  // namespace

// One of the two halves is shown and the other hidden. A caught monster returns early, so no food
// or coins are paid for it.
void MonsterWinPanel::Show(const EnemyDataConfig* data) {
    catchedObj->SetActive(data != nullptr);
    catchFailedObj->SetActive(data == nullptr);
    if (data) {
        // The list must hold at least one monster, as back() on an empty one is undefined.
        caught_ = data->monsters.back();  // The one that was still standing.
        return ShowCaught();
    }
    foodCount = Reward().Food;
    coinCount = Reward().Coin;
    // Passing true marks the row as claimed, which makes Init pay it at once. A second Show for
    // the same battle would therefore pay again.
    foodRwd->Init(EndgameRewardPanel::kFood, foodCount, true);
    coinRwd->Init(EndgameRewardPanel::kCoins, coinCount, true);
}

void MonsterWinPanel::ShowCaught() {
    const auto [id, level] = caught_;
    StartPreview(id, level);
    PreviewStage().StartViewAction();
    nameTxt->SetText(DataManager::GetMonsterName(id, level));
    // Levels are stored from zero and shown from one, so level 0 reads "Lv.1".
    levelTxt->SetText(fmt::format("Lv.{}", level + 1));
    typeIcon->sprite = AssetManager::GetGenerationAsset(DataManager::GetMonsterType(id)).icon;
    // The cast drops the fraction instead of rounding: 12.9 is shown as 12.
    const auto write = [](ui::Text& text, float stat) { text.SetText(std::to_string(static_cast<int>(stat))); };
    write(*atkTxt, DataManager::GetAttackStat(id, level));
    write(*healthTxt, DataManager::GetHealthStat(id, level));
    write(*speedTxt, DataManager::GetSpeedStat(id, level));
    write(*critTxt, DataManager::GetCritStat(id, level));
}

void MonsterWinPanel::OnClick_AddToZephdex() {
    BattleEvents::Once(DataManager::InstanceOtherDataRuntime().Add_to_zephdex, "Add_to_zephdex");
    ReturnToWorld();
}

void MonsterWinPanel::OnClick_Continue() {
    ReturnToWorld();
}

void MonsterWinPanel::OnClick_ClaimX3() {
    // Payment, exit and report all sit in the callback, so a tap brings nothing until AskForAd
    // calls it. The zero is for balls, which this panel does not give.
    AskForAd("Win_Monster", "x3 reward", [this] {
        PayExtra(foodCount, coinCount, 0, "x3_claim");
        ReturnToWorld();
        ReportExtra("monster", "Win_Monster");
    });
}

void MonsterWinPanel::OnDisable() {
    EndPreview();
}

// RecordWin comes last because it claims the trainer's gift: the gift has to be read and noted as
// owed before that.
void TrainerWinPanel::Enable() {
    BattleState& battle = BattleState::Current();
    const OtherDataRuntime& other = DataManager::InstanceOtherDataRuntime();
    BackToMainWinPanel();
    foodCount = Reward().Food;
    coinCount = Reward().Coin;
    // A ball is given for a trainer, outside the tutorial battle and once `tutFood` is set. In
    // every other case the count is 0 and Grant hides the row.
    ballCount = !battle.isPvP && !other.tutBattle && other.tutFood ? 1 : 0;
    foodRwd->Grant(EndgameRewardPanel::kFood, foodCount);
    coinRwd->Grant(EndgameRewardPanel::kCoins, coinCount);
    ballRwd->Grant(ItemID::Ball_0, ballCount);

    // The trainer is looked at outside PvP alone, so `battle.npc` has to be set for those battles.
    const GiftType gift = battle.isPvP ? GiftType::None : battle.npc->UnclaimedGift();
    giftBoxRwd->SetActive(gift == GiftType::Box);
    giftBoxRareRwd->SetActive(gift == GiftType::Box_Rare);
    moreBoxes->SetActive(gift == GiftType::Box || gift == GiftType::Box_Rare);
    // The box rows skip Init and Grant, since those would pay them as items. Marking them
    // unclaimed gives them the "Free" badge and a working button.
    for (EndgameRewardPanel* row : {giftBoxRwd.Get(), giftBoxRareRwd.Get()}) {
        row->claimed = false;
        row->Refresh();
    }
    // The box is owed from now on, as the win that claims it is recorded: a quit before it is opened keeps it.
    if (const std::optional<int> box = GiftBoxPanel::KindOf(gift)) GiftBoxPanel::Owe(*box, 1);
    rankPoints->SetActive(battle.isPvP);
    if (battle.isPvP) AwardRankPoints();
    battle.RecordWin();
}

void TrainerWinPanel::AwardRankPoints() {
    UserDataRuntime& user = DataManager::InstanceUserData();
    const int change = Random::Range(350, 499);
    // The counter adds the change itself, so it must get the points from before the update: 1000
    // with a change of 400 counts up to 1400.
    rankPoints->Show(user.characterInfo.rankPoint, change, 2);

    const int rankBefore = RankIndex();
    user.UpdatePlayerRankPoint(change);
    // Climbing back into a rank whose reward has been claimed earns half of it again.
    const int claimed = RankIndex() > rankBefore ? user.IndexHasClaimRwdId(RankIndex()) : -1;
    // The test covers -1, which stands for no climb in rank, as well as an index past the end of
    // the list.
    if (claimed >= 0 && claimed < std::ssize(user.hasClaimPvPRewardIdListCheck)) {
        user.hasClaimPvPRewardIdListCheck[claimed] = true;
    }
}

void TrainerWinPanel::Init(bool isGetBadge, int id) {
    badgeImg->SetActive(isGetBadge);
    if (isGetBadge) PreviewStage().StartViewBadges(id);
}

void TrainerWinPanel::OnClick_Continue() {
    BattleEvents::Once(DataManager::InstanceOtherDataRuntime().Mathew_finish, "Mathew_finish");
    Leave(1);
}

void TrainerWinPanel::OnClick_Claimx3() {
    BattleEvents::Once(DataManager::InstanceOtherDataRuntime().Mathew_finish, "Mathew_finish");
    AskForAd("Win_Trainer", "x3 reward", [this] {
        PayExtra(foodCount, coinCount, ballCount, "");
        // The factor goes in as the number of boxes, so the ad also triples the trainer's box,
        // where Continue opens one.
        Leave(kAdRewardFactor);
        ReportExtra("trainer", "Win_Trainer");
    });
}

void TrainerWinPanel::OnClick_GetGiftBox() {
    AudioManager::Instance()->PlaySoundBtnClick();
    OpenGiftBoxPanel();
}

void TrainerWinPanel::OnClick_CloseGiftBox() {
    AudioManager::Instance()->PlaySoundBtnClose();
    BackToMainWinPanel();
}

void TrainerWinPanel::OpenGiftBoxPanel() {
    rewardScreen->SetActive(false);
    giftBoxPanel->SetActive(true);
}

// Enable calls this too, so the panel starts on the rewards even if it was left on the boxes.
void TrainerWinPanel::BackToMainWinPanel() {
    giftBoxPanel->SetActive(false);
    rewardScreen->SetActive(true);
}

void TrainerWinPanel::Leave(int boxCount) {
    // Whether a box row is active decides the exit, so hiding these rows earlier would skip the
    // box screen. On that screen 0 stands for the normal box and 1 for the rare one.
    if (giftBoxRwd->IsActive() || giftBoxRareRwd->IsActive()) {
        return GuiManager::Instance()->ShowOpenBoxScreen(giftBoxRwd->IsActive() ? 0 : 1, false, true, boxCount);
    }
    PreviewStage().EndViewBadges();
    ReturnToWorld();
}

void DefeatedPanel::Enable() {
    StartPreview(kCheerleader, 0);
    const std::string cheer = ConfigTables::GetDialogText("DefeatCheer");
    // The sentence comes from a table, so its placeholders are checked when it runs and not when
    // it compiles. A malformed entry throws here.
    cheerTxt->SetText(fmt::format(fmt::runtime(cheer), ConfigTables::GetMonsterName(kCheerleader, 0)));
    ShowAdvice();
    pvpRankPoint->SetActive(BattleState::Current().isPvP);
    if (!BattleState::Current().isPvP) return;

    UserDataRuntime& user = DataManager::InstanceUserData();
    const int points = user.characterInfo.rankPoint;
    // The loss is capped at what the player has: a roll of 400 against 200 points takes 200 and
    // leaves 0. With no points the loss is 0, and the counter then just shows the total.
    const int loss = std::min(Random::Range(351, 500), std::max(points, 0));
    pvpRankPoint->Show(points, -loss, 1.333f);
    if (loss > 0) user.UpdatePlayerRankPoint(-loss);
}

void DefeatedPanel::ShowAdvice() {
    const std::optional<std::array<int, 2>>& edge = BattleState::Current().foeEdge;
    // Without a recorded edge, elements did not explain the defeat, so the general advice is
    // shown.
    if (!edge) return adviceTxt->SetText(ConfigTables::GetDialogText("DefeatAdvice"));
    // Some elements, as Electric, have none that is strong against them: then there is none to name.
    const std::string bring = ElementsStrongAgainst((*edge)[0]);
    const std::string text = ConfigTables::GetDialogText(bring.empty() ? "DefeatAdviceOther" : "DefeatAdviceElements");
    // Both texts get the same three arguments. The one for elements that nothing beats can leave
    // out the last, as fmt ignores arguments that a text does not use.
    adviceTxt->SetText(fmt::format(fmt::runtime(text), MonsterController::TypeColor((*edge)[0]),
                                   MonsterController::TypeColor((*edge)[1]), bring));
}

void DefeatedPanel::OnClick_Home() {
    ReturnToWorld();
}

void DefeatedPanel::OnDisable() {
    EndPreview();
}

}  // namespace wt
