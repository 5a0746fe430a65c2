/*
 * Builds and runs the result sheet of a tower fight. Both outcomes live in one layout, and Show
 * switches between them through the lists winUI and loseUI after filling the score table from the
 * battle controller. A win is counted and paid as soon as it is shown, before any button is
 * tapped, so the claim buttons only leave the battle, the ad one adding two more shares first.
 * Every button goes through Leave in the end.
 */
#include "game/modes/tower/fight/end_tower.h"

#include <algorithm>

#include "engine/ui/ui.h"
#include "game/core/data/asset_manager.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/modes/tower/fight/tower_battle_controller.h"
#include "game/modes/tower/rules/tower_rules.h"
#include "game/modes/tower/screen/tower_rewards.h"
#include "game/modes/tower/screen/tower_screen.h"
#include "game/monsters/battle/state/battle_state.h"
#include "game/monsters/screens/battle_purchases.h"
#include "game/monsters/screens/results/result_parts.h"
#include "game/services/ads/ads_controller.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/ui/kit/kit.h"
#include "game/ui/overlays/title_panel.h"

namespace wt {

using namespace kit;

namespace {

// The pointer to member lets one loop total and show any column, so a new column needs only an
// entry in kColumns and a matching field in TowerScore.
struct ScoreColumn {
    const char* icon;
    const char* title;
    Color color;
    std::int64_t TowerScore::*value;
};

constexpr std::array<ScoreColumn, 3> kColumns = {{{"stat_attack", "Dealt", theme::kDanger, &TowerScore::dealt},
                                                  {"shield", "Taken", theme::kInfo, &TowerScore::taken},
                                                  {"stat_health", "Healed", theme::kGo, &TowerScore::healed}}};
constexpr float kPortrait = 112;

// Returns only while the game is still in the battle state, so a late call, such as an ad's
// callback after the battle was left, does nothing.
void Leave() {
    if (GameplayManager::Instance()->state == GameplayManager::GameState::Battle) {
        GameplayManager::Instance()->ReturnFromBattle();
    }
}

}  // namespace

Widget EndTower::ScoreTable() {
    const auto heading = [](int i) {
        return Row(Icon(kColumns[i].icon, 52), Label(kColumns[i].title, 36)).Gap(8).Wide();
    };
    const auto line = [this](int row) {
        // Bars are appended in column order, and SetDameDetail relies on that when it reads
        // bars[i] as the bar of kColumns[i].
        const auto bar = [&](int i) { return Bar(kColumns[i].color).Height(54).Into(rows_[row].bars); };
        return Row(Slot({}, {}, kPortrait).Into(rows_[row].portrait), Each(kColumns.size(), bar))
            .Gap(16)
            .Wide()
            .Name("Score")
            .Into(rows_[row].line);
    };
    // The blank space is as wide as a portrait, which keeps the headings above their bars. rows_
    // has five places, so kTowerSlotCount may not exceed that.
    return Well(Row(Space(kPortrait), Each(kColumns.size(), heading)).Gap(16).Wide(), Each(kTowerSlotCount, line))
        .Gap(10)
        .Wide();
}

Widget EndTower::Layout() {
    const Widget winButtons = Row(Button("Claim").OnClick(this, &EndTower::OnClickClaim_Win),
                                  AdButton("Claim x3").OnClick(this, &EndTower::OnClickClaimX3));
    const Widget loseButtons = Row(Button("Back", theme::kInfo).OnClick(this, &EndTower::OnClick_Back),
                                   Button("menu_upgrade", "Upgrade").OnClick(this, &EndTower::OnClick_Update));
    // Parts bound to neither list, such as the floor's name and the score table, stay for both
    // outcomes. The rewards are bound twice: to be filled and to be switched.
    const Widget sheet = Panel(Label("", theme::kTextLarge).Into(floorCur), ScoreTable(),
                               Make<FloorRewards>(170).Into(rewards_).Into(winUI),
                               Paragraph("Raise your monsters, or try another line-up!").Into(loseUI),
                               winButtons.Into(winUI), loseButtons.Into(loseUI));
    return Layer(Dim(), Rays(1300).At(Anchor::Center, 0, 560).Into(winUI),
                 Column(Make<TitlePanel>("Victory!", theme::kGold).Into(winUI),
                        Make<TitlePanel>("Defeated", theme::kNight, TitlePanel::kBannerScale,
                                         TitlePanel::kQuickEntranceSeconds, TitlePanel::Mood::Sober)
                            .Into(loseUI),
                        sheet.Width(980).PopIn())
                     .Gap(44)
                     .At(Anchor::Center));
}

void EndTower::SetDameDetail() {
    // A copy, so that sorting leaves the controller's own scores in their order. Empty places have
    // a negative id and move to the end: ids 4, -1, 7, -1, 2 become 4, 7, 2, -1, -1, and the first
    // three rows are shown. There must be at least as many scores as rows.
    auto scores = TowerBattleController::Current().scores;
    std::ranges::stable_partition(scores, [](const TowerScore& score) { return score.id >= 0; });
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        const TowerScore& score = scores[row];
        const bool fought = score.id >= 0;
        // A place that no monster took has nothing to tell: the table is as long as the team that fought.
        rows_[row].line->SetActive(fought);
        if (!fought) continue;
        rows_[row].portrait->Show(AssetManager::GetMonsterIcon(score.id, score.level));
        rows_[row].portrait->skin->SetColor(theme::kPaper);
        for (std::size_t i = 0; i < kColumns.size(); ++i) {
            const auto value = kColumns[i].value;
            std::int64_t sum = 0;
            for (const TowerScore& each : scores) sum += each.*value;
            Meter& bar = *rows_[row].bars[i];
            // Each bar shows a share of the team's total: 300, 100 and 0 dealt give 0.75, 0.25 and
            // 0. When nobody scored, as in a fight without healing, the bar stays empty instead of
            // dividing by zero.
            bar.SetValue(sum < 1 ? 0 : static_cast<float>(score.*value) / static_cast<float>(sum));
            bar.label->SetText(DataManager::FormatNumber(score.*value));
        }
    }
}

void EndTower::Show(bool won) {
    floorCur->SetText(fmt::format("Floor {}", TowerScreen::Current().floorIntCur));
    SetDameDetail();
    for (const auto& part : winUI) part->SetActive(won);
    for (const auto& part : loseUI) part->SetActive(!won);
    SetActive(true);
}

// Call it once for each win, since every call counts a cleared floor and pays again. The monsters
// are added with one less than the level in the floor's data, so level 3 is passed as 2.
void EndTower::ShowWinUI() {
    const TowerScreen& tower = TowerScreen::Current();
    const FloorData& floor = tower.Floor();
    rewards_->Show(floor);
    Show(true);
    ++towers::FloorsCleared(tower.type);
    for (const auto& [id, level] : floor.rewardMonsters) DataManager::InstanceUserData().AddMonster(id, level - 1);
    towers::PayFloor(floor, 1);
}

void EndTower::ShowLoseUI() {
    Show(false);
}

void EndTower::OnDisable() {
    // The manager may already be gone when everything is torn down, hence the check before asking
    // for it.
    if (AudioManager::CheckIfExist()) AudioManager::Instance()->audioSourceSFX.Stop();
}

void EndTower::OnClickClaimX3() {
    AudioManager::Instance()->PlaySoundBtnClick();
    AskForAd("Win_Tower", "x3 reward", [] {
        // One share was paid when the win was shown, so two more make the promised three: a reward
        // of 100 becomes 100 + 200.
        towers::PayFloor(TowerScreen::Current().Floor(), 2);
        Leave();
    });
}

void EndTower::OnClickClaim_Win() {
    AudioManager::Instance()->PlaySoundBtnClick();
    // Nothing is paid here, as ShowWinUI has done so; Leave is handed over as the callback.
    AdsController::Instance()->ShowInter(Leave, "Claim Win Tower", false, false, true);
}

void EndTower::OnClick_Back() {
    // Leaves before the click is played, because OnDisable stops audioSourceSFX and would cut
    // short a sound started there earlier.
    Leave();
    AudioManager::Instance()->PlaySoundBtnClick();
}

void EndTower::OnClick_Update() {
    // The mode is switched first, so the return from battle already runs as Trainer and no longer
    // as the tower.
    BattleState::Current().mode = BattleMode::Trainer;
    Leave();
    GuiManager::Instance()->homeScreen->OnClick_Upgrade();
}

}  // namespace wt
