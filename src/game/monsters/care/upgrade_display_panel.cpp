/*
 * Plays two celebrations, an evolution and a hatching, by switching parts of one widget tree on
 * and off. The evolution is a routine paced by its waits; the hatching passes from a timer to the
 * stage's egg shake and on to Hatch. Both begin with ClearFx and write the stat and title texts
 * before Celebrate reveals them together with the Next button. Each show has its own Next handler,
 * and both handlers clear the stage through EndViews.
 */
#include "game/monsters/care/upgrade_display_panel.h"

#include "game/core/time/timer.h"
#include "game/monsters/care/care_context.h"
#include "game/monsters/care/upgrade/upgrade_monster_panel.h"
#include "game/monsters/care/upgrade/upgrade_screen.h"

namespace wt {

using namespace care;

// The same parts serve both shows, so whatever the last one left on has to go first. The skill
// holder is not in the list because Celebrate sets it either way.
void UpgradeDisplayPanel::ClearFx() {
    for (const auto& part : {evoStart, evoP1, evoP2, explosion, rainbowShower, title, nextBtn, statsPanel, eggPanel}) {
        part->SetActive(false);
    }
}

void UpgradeDisplayPanel::EvoluteMonsterAction(const UserMonsterDataRuntime& monster) {
    ClearFx();
    // Id and level go by value: the routine runs on after this call has returned, when the
    // reference may no longer hold.
    StartRoutine(ie_display2(monster.id, monster.level));
}

// Next appears after 0.5 + 2.5 + 1 = 4 seconds, and the music comes back 2 seconds later.
Routine UpgradeDisplayPanel::ie_display2(int id, int level) {
    evoStart->SetActive(true);
    Audio().TweeningBGMusicVolumn(0, 0.2f);
    Audio().PlayEvolveAudio();
    Stage().MinimizeMonster(0.5f);
    co_await Seconds(0.5f);

    Stage().StartViewAction();
    evoP1->SetActive(true);
    co_await Seconds(2.5f);

    evoP1->SetActive(false);
    explosion->SetActive(true);
    evoP2->SetActive(true);
    Gui().upgradeScreen->monsterPanel->HideCurrentMonster();
    Gui().upgradeScreen->monsterPanel->ShowCurrentMonster();
    Stage().StartViewAction();
    co_await Seconds(1);

    Audio().PlayPositiveAudio();
    ShowBonusStats(id, level);
    Celebrate(id, DataManager::GetEvolutionLevel(id, level));
    co_await Seconds(2);

    Audio().TweeningBGMusicVolumn(0.3f, 0.5f);
}

void UpgradeDisplayPanel::OpenEggAction(int id, int level, int stage, int eggItem) {
    ClearFx();
    // While it shakes the player is told what is coming; the hatchling's name replaces the line.
    titleText->SetText("Your egg is about to hatch!");
    title->SetActive(true);
    const ItemAsset& egg = AssetManager::GetItemAsset(eggItem);
    eggIcon->sprite = egg.icon;
    eggNameTxt->SetText(egg.name);
    eggPanel->SetActive(true);
    // The lambdas copy id, level and stage, since this call has returned by the time the egg
    // shakes.
    Timer::Schedule(this, displayTime, [=, this] {
        evoStart->SetActive(true);
        Audio().PlaySoundSFX("egg_crack");
        Stage().EggShake([=, this] { Hatch(id, level, stage); });
    });
}

void UpgradeDisplayPanel::Hatch(int id, int level, int stage) {
    Audio().PlaySoundSFX("egg_hatch");
    eggPanel->SetActive(false);
    explosion->SetActive(true);
    evoP2->SetActive(true);
    Stage().EndViewEgg();
    Stage().StartViewMonster(id, stage, true);
    Stage().StartViewAction();
    ShowEggStats(id, level, stage);
    Celebrate(id, stage);
}

void UpgradeDisplayPanel::Celebrate(int id, int stage) {
    skillHolder->SetActive(stage > 0);
    if (stage > 0) {
        // Skills are counted from the first evolution but names from the base form: stage 1 takes
        // skill 0 here and name 1 in ShowEggStats. Stage 0 has no skill, and the test keeps its
        // index of -1 out.
        const int skill = DataManager::GetMonsterDataConfig(id).skills.at(stage - 1);
        skillImg->sprite = AssetManager::GetSkillAsset(skill)->GetSkillIcon(id);
    }
    for (const auto& part : {rainbowShower, title, nextBtn, statsPanel}) part->SetActive(true);
}

void UpgradeDisplayPanel::ShowBonusStats(int id, int level) {
    // Level 0 has nothing below it and is compared with itself, which shows a bonus of +0.
    const int levelBefore = std::max(level - 1, 0);
    const auto before = StatsOf(id, levelBefore);
    const auto now = StatsOf(id, level);
    for (size_t i = 0; i < now.size(); ++i) {
        // Shows the old value and the gain, not the new total: 40 growing to 46 reads "40 +6".
        // There must be a label in statTxts for each stat.
        statTxts[i]->SetText(fmt::format("{}<color=green> +{}</color>", before[i], now[i] - before[i]));
    }
    titleText->SetText(
        fmt::format("Congratulations! Your <color=orange>{}</color> evolved into <color=orange>{}</color>!",
                    DataManager::GetMonsterName(id, levelBefore), DataManager::GetMonsterName(id, level)));
}

void UpgradeDisplayPanel::ShowEggStats(int id, int level, int stage) {
    const auto stats = StatsOf(id, level);
    for (size_t i = 0; i < stats.size(); ++i) statTxts[i]->SetText(std::to_string(stats[i]));
    titleText->SetText(fmt::format("Congratulations! You get a powerful <color=orange>{}</color>",
                                   DataManager::GetMonsterDataConfig(id).names.at(stage)));
}

void UpgradeDisplayPanel::EndViews() {
    Audio().PlaySoundBtnClick();
    Stage().EndViewMonster();
    Stage().EndViewEgg();
}

void UpgradeDisplayPanel::OnClick_Next() {
    EndViews();
    Audio().TweeningBGMusicVolumn(0.3f, 0.5f);  // An early tap ends the show before it has brought the music back.
    Gui().upgradeScreen->ReturnUpgradeScreen();
}

void UpgradeDisplayPanel::OnClick_Next_Egg() {
    EndViews();
    // The hatching did not lower the music, so there is nothing to fade back in.
    ShowDressedPlayer();
    SetActive(false);
}

}  // namespace wt
