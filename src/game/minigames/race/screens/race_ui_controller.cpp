/*
 * Moves a race from screen to screen: intro, race, win or wipeout, perhaps a revival, then the
 * outro. Init stores the unlock data, and WinGame or LoseGame hands it to the outro panel before
 * OutroGame shows that panel. One black sheet serves both fades.
 */
#include "game/minigames/race/screens/race_ui_controller.h"

#include "engine/ui/ui.h"
#include "game/minigames/race/race_scene.h"
#include "game/minigames/race/screens/race_end_panels.h"
#include "game/minigames/race/screens/race_hud.h"
#include "game/minigames/race/screens/race_intro.h"

namespace wt::race {
namespace {

constexpr float kFadeSeconds = 0.75f;

// OutroGame follows a win as well as a loss, so one of the two panels it closes may not be up.
void CloseIfShown(BasePanel& panel) {
    if (panel.IsActive()) panel.Close();
}

}  // namespace

MonsterRaceUIController& MonsterRaceUIController::Instance() {
    return *MonsterRaceScene::Instance()->monsterRaceUIController;
}

void MonsterRaceUIController::Init(int level, const std::vector<int>& monsterRaces, bool hasUnlock,
                                   RaceMonsterUnlockData raceMonsterData) {
    monsterRaceGameplayPanel->SetActive(false);
    monsterRaceWinPanel->SetActive(false);
    monsterRaceLosePanel->SetActive(false);
    monsterRaceOutroPanel->SetActive(false);
    monsterRaceGameplayPanel->Init(monsterRaces);
    // The level has to be set before Show, because the intro panel draws its pips from it as it
    // opens.
    monsterRaceIntroPanel->Init(level);
    monsterRaceIntroPanel->Show();
    _currentRaceMonsterData = std::move(raceMonsterData);
    _hasUnlock = hasUnlock;
    // A fade still running would go on writing the colour, so it is ended before the sheet is
    // cleared.
    Tweens::Kill(fadeImage);
    fadeImage->color = kClear;
    fadeImage->blocksHits = false;
}

void MonsterRaceUIController::StartGame() {
    CloseIfShown(*monsterRaceIntroPanel);
    monsterRaceGameplayPanel->Show();
}

void MonsterRaceUIController::WinGame() {
    monsterRaceGameplayPanel->SetActive(false);
    monsterRaceWinPanel->Show();
    monsterRaceOutroPanel->Init(true, _hasUnlock, _currentRaceMonsterData);
}

void MonsterRaceUIController::LoseGame() {
    monsterRaceGameplayPanel->SetActive(false);
    monsterRaceLosePanel->Show();
    monsterRaceOutroPanel->Init(false, _hasUnlock, _currentRaceMonsterData);
}

void MonsterRaceUIController::RevieGame(int monsterIndex) {
    monsterRaceLosePanel->Close();
    monsterRaceRevivePanel->Show();
    monsterRaceGameplayPanel->OnReviveMonster(monsterIndex);
}

void MonsterRaceUIController::OutroGame() {
    CloseIfShown(*monsterRaceWinPanel);
    CloseIfShown(*monsterRaceLosePanel);
    monsterRaceOutroPanel->Show();
}

void MonsterRaceUIController::DoFadeIn(Action onComplete) {
    // Taps are stopped before the fade begins, so nothing under the sheet can be pressed while it
    // darkens.
    fadeImage->blocksHits = true;
    Tweens::Kill(fadeImage);
    Tweens::Fade(fadeImage, 1, kFadeSeconds).OnComplete(std::move(onComplete));
}

void MonsterRaceUIController::DoFadeOut(Action onComplete) {
    Tweens::Kill(fadeImage);
    Tweens::Fade(fadeImage, 0, kFadeSeconds).OnComplete([this, onComplete = std::move(onComplete)] {
        // The callback may be empty, and taps are let through only after it has run.
        if (onComplete) onComplete();
        fadeImage->blocksHits = false;
    });
}

}  // namespace wt::race
