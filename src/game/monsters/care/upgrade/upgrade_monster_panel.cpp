/*
 * Draws the selected monster from its record and handles the buttons that do not feed. Init stores
 * a pointer to the record, and nearly everything else reads through it, so Init has to run before
 * the other methods. UpdateButtons picks what is on offer: feeding, evolving, or nothing at the
 * top level. Progress made by feeding comes back through ShowProgressMade once the record has
 * changed. Evolving pays, changes the record, then hands the show to the screen's display panel.
 */
#include "game/monsters/care/upgrade/upgrade_monster_panel.h"

#include "game/monsters/body/stage_marks.h"
#include "game/monsters/care/care_context.h"
#include "game/monsters/care/skill_popup.h"
#include "game/monsters/care/upgrade/fragmentation_panel.h"
#include "game/monsters/care/upgrade/upgrade_screen.h"
#include "game/monsters/care/upgrade_display_panel.h"
#include "game/services/analytics/firebase_manager.h"
#include "game/shop/item_shop/shop_screen.h"
#include "game/ui/kit/controls.h"
#include "game/ui/theme.h"

namespace wt {

using namespace care;

namespace {

/// By stage, then a legend's.
constexpr Color kProgressFillColors[] = {theme::kGo, theme::kInfo, theme::kAd, theme::kGold};

/// Shows `from`, and a second later counts from there.
Tween Count(const Ref<ui::Text>& text, const char* prefix, int from, int to) {
    // The tween keeps the raw prefix pointer until it ends, so pass a string literal or something
    // else that outlives it.
    const auto show = [text, prefix](int value) { text->SetText(fmt::format("{}{}", prefix, value)); };
    show(from);
    return Tweens::Value(text, from, to, 1, show).Delay(1).Ease(Ease::Linear);
}

// A cost of zero in a currency means it is not asked for, so a cost with zero in both is never
// affordable. With coin 0 and diamond 5, a player holding 7 diamonds passes on the second half
// alone.
bool CanAfford(DataManager::EvoCost cost) {
    return (cost.coin > 0 && cost.coin <= User().coin) || (cost.diamond > 0 && cost.diamond <= User().diamond);
}

}  // namespace

void UpgradeMonsterPanel::Init(UserMonsterDataRuntime& monster) {
    // Must come before data changes: feed still on its way was paid for the former monster and
    // belongs in that record, not in the new one.
    SettleFeeds();
    ResetFeedPool();
    data = &monster;
    for (const auto& bonus : statAddTxts) bonus->SetActive(false);
    levelUpEffect->SetActive(false);
    Pool::DespawnChildren(feedPos);

    nameTxt->SetText(DataManager::GetMonsterName(data->id, data->level));
    genIcon->sprite = ElementOf(data->id).icon;
    UpdateStats(false);
    UpdateTargetEvoLevel();
    UpdateProgress();
    UpdateButtons();
    Replay(statAnimator);
    UpdateSkills();
    CheckFollowButton();
    CheckFragmentationButton();
}

void UpgradeMonsterPanel::CheckFragmentationButton() {
    fragmentationButton->SetActive(User().UnlockedMonstersCount() != 1);
}

void UpgradeMonsterPanel::HideCurrentMonster() {
    Stage().EndViewMonster();
}

void UpgradeMonsterPanel::ShowCurrentMonster() {
    Stage().StartViewMonster(data->id, data->level);
}

// Counts only what has reached the record: 20 of 50 leaves 30, even with feed in the air.
// UpdateFeedButtons takes that feed into account itself.
int UpgradeMonsterPanel::GetRemainingResource() const {
    return data->MaxProgress() - data->progress;
}

int UpgradeMonsterPanel::Held() const {
    return data->IsFoodCost() ? User().food : User().coin;
}

// Both results are string literals, so the view kept in feedAllAsks_ stays valid.
const char* UpgradeMonsterPanel::CurrencyIcon() const {
    return data->IsFoodCost() ? "food" : "coin";
}

// With levelled set, the record must already hold the new level, because the old stats are looked
// up at one level below it.
void UpgradeMonsterPanel::UpdateStats(bool levelled) {
    const auto now = StatsOf(data->id, data->level);
    const auto before = levelled ? StatsOf(data->id, data->level - 1) : now;
    for (size_t i = 0; i < now.size(); ++i) {
        // A count still running from an earlier level would go on writing its own numbers over the
        // new ones.
        Tweens::Kill(statTxts[i]);
        statTxts[i]->SetText(std::to_string(now[i]));
        if (levelled) Count(statTxts[i], "", before[i], now[i]);
    }
    if (levelled) StatAddedEffect(before, now);
}

// A stat going from 12 to 15 shows +3 for a second, counts down to +1 over the next, then hides.
// An older countdown is stopped first, or it would write over this one.
void UpgradeMonsterPanel::StatAddedEffect(const std::array<int, 4>& before, const std::array<int, 4>& now) {
    for (size_t i = 0; i < now.size(); ++i) {
        const Ref<ui::Text> bonus = statAddTxts[i];
        Tweens::Kill(bonus);
        bonus->SetActive(true);
        Count(bonus, "+", now[i] - before[i], 1).OnComplete([bonus] { bonus->SetActive(false); });
    }
}

// Levels are stored from 0 and shown from 1, so an EvoLevel of 9 reads Lv.10. A negative EvoLevel
// hides the line.
void UpgradeMonsterPanel::UpdateTargetEvoLevel() {
    evoTxt->SetActive(data->EvoLevel() >= 0);
    evoTxt->SetText(fmt::format("<color=red>Lv.{}</color> to Evolve", data->EvoLevel() + 1));
}

void UpgradeMonsterPanel::UpdateProgress() {
    // The icons are set again on each redraw because the currency can differ between levels; the
    // sprite tag in the text picks the first entry of this list.
    for (const auto& text : {feedx1Txt, feedx10Txt, progressBar->label}) text->sprites = {CurrencyIcon()};
    levelTxt->SetText(std::to_string(data->level + 1));
    const int need = data->MaxProgress();
    progressBar->label->SetText(data->CanUpgrade() ? fmt::format("{}/{}<sprite=0>", data->progress, need) : "Max");
    // The ratio is worked out only while the monster can upgrade, so need is never a divisor at
    // the top level, where the bar is simply full.
    SetFill(data->CanUpgrade() ? static_cast<float>(data->progress) / need : 1);
}

// The label jumps to the final numbers while the fill glides from wherever the bar stands now. The
// tween is kept so that OnClick_Fragmentation can tell that the bar is still moving. The caller
// must pass a need above zero.
void UpgradeMonsterPanel::UpdateProgress(int progress, int need, Action done) {
    constexpr float kFillSeconds = 0.25f;
    progressBar->label->SetText(fmt::format("{}/{}<sprite=0>", progress, need));
    const float ratio = static_cast<float>(progress) / need;
    progressFillTweener = Tweens::Value(this, progressBar->Value(), ratio, kFillSeconds, [this](float now) {
                              SetFill(now);
                          }).OnComplete(std::move(done));
}

void UpgradeMonsterPanel::SetFill(float ratio) {
    progressBar->SetValue(ratio);
    // The offset is measured from the bar's middle: with a width of 760, a ratio of 0.4 gives -76,
    // an empty bar -380 and a full one 380.
    feedPos->Get<ui::Rect>().SetAnchoredPosition({(ratio - 0.5f) * kBarWidth, 0});
}

void UpgradeMonsterPanel::UpdateButtons() {
    const bool evolves = data->CanUpgrade() && data->CanEvo();
    // Set before UpdateNote, which reads this button's state to choose its words.
    evoBtn->SetActive(evolves);
    UpdateNote();
    if (data->CanUpgrade() && !evolves) return UpdateFeedButtons();

    // Reached when the monster evolves now or is at its top level; neither takes feed.
    CheckFeedButtons();
    if (!evolves) return;
    const auto cost = DataManager::GetEvoCost(data->id, data->level);
    evoCostText->sprites = {cost.coin > 0 ? "coin" : "diamond"};
    evoCostText->SetText(fmt::format("{}<sprite=0>", cost.coin > 0 ? cost.coin : cost.diamond));
    evoBtn->interactable = CanAfford(cost);
}

// The first case that applies wins: the lesson's message, then the evolution, then a level fed
// with coins. If none does, the note stays empty and its object is switched off.
void UpgradeMonsterPanel::UpdateNote() {
    std::string note = leadOn_;
    if (!note.empty()) {
        troughNote->color = theme::kInk;
    } else if (evoBtn->IsActive()) {
        const auto cost = DataManager::GetEvoCost(data->id, data->level);
        const bool paysCoins = cost.coin > 0;
        troughNote->sprites = {paysCoins ? "coin" : "diamond"};
        const int reached = data->EvoLevel() + 1;
        note = CanAfford(cost)
                   ? fmt::format("The bar is full: evolve now to reach Lv.{}.", reached)
                   : fmt::format("The bar is full: evolving to Lv.{} costs {}<sprite=0>, you have {}.", reached,
                                 paysCoins ? cost.coin : cost.diamond, paysCoins ? User().coin : User().diamond);
    } else if (data->CanUpgrade() && !data->IsFoodCost()) {
        troughNote->sprites = {"coin"};
        note = "This level is fed with coins<sprite=0>, not apples.";
    }
    // The lesson's message uses the stronger ink, so the soft one has to be put back for the other
    // notes.
    if (leadOn_.empty()) troughNote->color = theme::kInkSoft;
    troughNote->SetText(note);
    troughNote->Owner().SetActive(!note.empty());
}

void UpgradeMonsterPanel::OnRefused_Feed() {
    Gui().ShowNotifyText(data->IsFoodCost() ? ShopScreen::NOT_ENOUGH_FOOD_TEXT : ShopScreen::NOT_ENOUGH_GOLDS_TEXT);
}

void UpgradeMonsterPanel::OnRefused_Evolve() {
    const bool paysCoins = DataManager::GetEvoCost(data->id, data->level).coin > 0;
    Gui().ShowNotifyText(paysCoins ? ShopScreen::NOT_ENOUGH_GOLDS_TEXT : ShopScreen::NOT_ENOUGH_DIAMONDS_TEXT);
}

// Say 30 are missing, 10 are in the air and 20 are held: 20 + 10 covers 30, so Feed all shows and
// asks x20. With 19 held it hides, and the ad button may take its place at levels below the
// configured limit.
void UpgradeMonsterPanel::UpdateFeedButtons() {
    const int remaining = GetRemainingResource();
    for (const auto& cost : {feedx1Txt, feedx10Txt}) cost->sprites = {CurrencyIcon()};
    feedx1Btn->SetActive(true);
    feedx1Btn->interactable = Held() > 0;
    // Feed in the air has left the purse but not yet reached the bar: it must not make the player look short.
    const bool enough = Held() + User().cachedCount >= remaining;
    feedx10Btn->SetActive(enough);
    // What a tap would cost now: the feed in the air is paid for.
    feedx10Txt->SetText(fmt::format("x{}<sprite=0>", remaining - User().cachedCount));
    // Taps that go on at a steady pace after it changes currency were meant for the price that it showed before.
    if (std::exchange(feedAllAsks_, CurrencyIcon()) != CurrencyIcon()) feedx10Btn->ComeUpAnew();

    const bool offersAd = !enough && data->level < FirebaseManager::Instance()->levelToDisableAdsUpgrade;
    levelUpBtn->SetActive(offersAd);
    if (!offersAd) return;
    Analytics::LogEvent("AdsReward_ShowButton", {{"Placement", "Level_up_btn"}});
    Analytics::SendAttribution("AF_AdsReward_ShowButton", {{"Placement", "Level_up_btn"}});
}

void UpgradeMonsterPanel::CheckFeedButtons() {
    for (const auto& button : {feedx1Btn, feedx10Btn, levelUpBtn}) button->SetActive(false);
}

void UpgradeMonsterPanel::UpdateSkills() {
    const MonsterDataConfig& species = DataManager::GetMonsterDataConfig(data->id);
    const int stage = species.StageAt(data->level);
    for (int i = 0; i < std::ssize(skillButtonUI); ++i) {
        // Uses at(), so a species with fewer skills than there are buttons throws here.
        skillButtonUI[i]->InitSkill(species.skills.at(i), skillPopup, data->id);
        lockSkillImg[i]->sprite = skillButtonUI[i]->image->sprite;
        // Skill i opens once the stage is above i: at stage 1 the first skill is open and the
        // later ones stay locked.
        lockSkillImg[i]->SetActive(stage <= i);
    }
    ShowStageMark(levelIcons, stage, species.rarity != 0);
    // Any rarity other than 0 takes the colour after those of the stages, whatever the stage.
    progressBar->SetColor(kProgressFillColors[species.rarity != 0 ? kStageCount : stage]);
}

// Call it after the record has changed. Without a level gained the bar is left as it is; with one,
// it is redrawn for the new level's need and currency.
void UpgradeMonsterPanel::ShowProgressMade(bool levelled) {
    if (levelled) ShowLevelUp();
    UpdateStats(levelled);
    UpdateTargetEvoLevel();
    if (levelled) UpdateProgress();
}

void UpgradeMonsterPanel::ShowLevelUp() {
    Audio().PlayLevelUP();
    Stage().StartViewAction();
    Replay(levelUpEffect);
    Replay(statAnimator);
    Object& badge = *levelTxt->Owner().Parent();
    Tweens::Kill(&badge);
    // A shake cut short can leave the badge tilted, and the next one would start from that tilt.
    badge.SetLocalRotation(kNoRotation);
    Tweens::ShakeRotation(badge, 0.7f, {0, 0, 30});
}

void UpgradeMonsterPanel::OnClick_Evolute() {
    // Read before the record changes, so that the price paid is the one for the level being left.
    const auto cost = DataManager::GetEvoCost(data->id, data->level);
    if (!data->CanEvo() || !CanAfford(cost)) return;
    if (cost.coin > 0) User().AddCoin(-cost.coin, kCountSeconds, "Evo");
    if (cost.diamond > 0) User().AddDiamond(-cost.diamond, kCountSeconds, "Evo");
    User().UpEvoLevel(data->uniqueID);
    ShowEvolution();
}

// Changes no record, which lets TestEvolve share it. The cards in view are redrawn here, but this
// panel keeps its old numbers until ReturnUpgradeScreen runs Init again.
void UpgradeMonsterPanel::ShowEvolution() {
    UpgradeScreen& screen = *Gui().upgradeScreen;
    screen.displayPanel->SetActive(true);
    screen.displayPanel->EvoluteMonsterAction(*data);
    screen.UpdateMonsterCards();
}

void UpgradeMonsterPanel::OnClick_Follow() {
    Audio().PlaySoundBtnSelect();
    // Follows by unique id, so two monsters of one species are told apart.
    User().currentMonsterFollow = data->uniqueID;
    CheckFollowButton();
}

void UpgradeMonsterPanel::CheckFollowButton() {
    followToggle->SetActive(User().currentMonsterFollow == data->uniqueID);
}

void UpgradeMonsterPanel::OnClick_Fragmentation() {
    // Ignored while feed is in the air or the bar is filling, since the record being offered for
    // release is still about to change.
    if (feedCount > 0 || progressFillTweener.IsActive()) return;
    Audio().PlaySoundBtnClick();
    UpgradeScreen& screen = *Gui().upgradeScreen;
    // Holds the selected slot, not a card object, and is set before the panel comes up.
    screen.fragmentationPanel->monsterCard = screen.monsterSelected;
    screen.fragmentationPanel->SetActive(true);
}

}  // namespace wt
