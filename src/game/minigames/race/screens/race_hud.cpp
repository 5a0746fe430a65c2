/*
 * Runs the display of a race under way: a row of racer buttons, a strip of lane markers and a Home
 * button. A tap goes from the button through its stored action to OnSwitchMonster, which tells the
 * racing controller, starts the countdown and moves the highlight. A racer is known here by its
 * place in the list given to Init, so the buttons must keep that order.
 */
#include "game/minigames/race/screens/race_hud.h"

#include "engine/ui/ui.h"
#include "game/minigames/race/race_scene.h"
#include "game/minigames/race/racing_controller.h"
#include "game/minigames/race/screens/race_ui_controller.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/kit/widget.h"

namespace wt::race {
namespace {

constexpr float kSelectedScale = 1.3f;

}  // namespace

// The racer who runs is shown whole, larger, lit and ringed in gold with a check: faded, it read as switched off.
void MonsterRaceSwitchButton::SetSelected(bool selected) {
    canvasGroup->alpha = 1;
    highlight->SetActive(selected);
    backing->SetActive(selected);
    Owner().SetLocalScale(selected ? kSelectedScale : 1);
}

// The stored flag is what makes OnButtonClick_SwitchMonster ignore taps. The text sits inside the
// dial, so hiding the dial hides both.
void MonsterRaceSwitchButton::SetCountdown(bool isCountdown, float time, float fillAmount) {
    _isCountdown = isCountdown;
    imageCountdown->SetActive(isCountdown);
    imageCountdown->fillAmount = fillAmount;
    // IECountdown lowers the time between one button and the next, so it can be under zero before
    // a pass ends; the text then stays at 0.0.
    textCountdown->SetText(fmt::format("{:.1f}", std::max(time, 0.0f)));
}

void MonsterRaceSwitchButton::OnButtonClick_SwitchMonster() {
    if (!_isCountdown) _actionOnCompleteSwitch();
}

void MonsterRaceProgress::Init() {
    for (int lane = 0; lane < kLanes; ++lane) UpdatePoint(lane, 0);
}

void MonsterRaceProgress::UpdatePoint(int lane, float interval) {
    // With the ends at -340 and 340, an interval of 0.25 puts the marker at -170.
    const auto placeOf = [](Object& end) { return end.Get<ui::Rect>().AnchoredPosition(); };
    points.at(lane)->Get<ui::Rect>().SetAnchoredPosition(Lerp(placeOf(*startPoint), placeOf(*finishPoint), interval));
}

MonsterRaceGameplayPanel& MonsterRaceGameplayPanel::Instance() {
    return *MonsterRaceUIController::Instance().monsterRaceGameplayPanel;
}

void MonsterRaceGameplayPanel::Init(const std::vector<int>& monsterRaces) {
    raceProgress->Init();
    ClearButton();
    for (int index = 0; index < std::ssize(monsterRaces); ++index) {
        const MonsterRaceDataSO& racer = MapRaceDataSO::Get().monsterRaceList.at(monsterRaces[index]);
        // The action keeps the place in the row, not the catalogue number: for the list {4, 1} the
        // first button shows entry 4 and sends 0.
        kit::Make<MonsterRaceSwitchButton>(&racer, Action([this, index] { OnSwitchMonster(index); }))
            .Name(racer.verb)
            .Into(_listMonsterRaceSwitchButton)
            .BuildIn(switchMonsterButtonHolder);
    }
    Select(0);
}

void MonsterRaceGameplayPanel::ClearButton() {
    switchMonsterButtonHolder->DestroyChildren();
    _listMonsterRaceSwitchButton.clear();
}

void MonsterRaceGameplayPanel::OnSwitchMonster(int index) {
    auto& racing = MonstersRacingController::Instance();
    // A tap on the racer who runs is dropped only while the race is playing.
    if (index == _currentSelectedMonster && racing.IsPlaying) return;
    racing.SwitchPlayerMonster(index);
    StartRoutine(IECountdown());
    Select(index);
}

void MonsterRaceGameplayPanel::OnReviveMonster(int index) {
    Select(index);
    ClearCountdowns();
}

void MonsterRaceGameplayPanel::OnButtonClick_Home() {
    MonsterRaceScene::Instance()->PauseGame();
    AudioManager::Instance()->PlaySoundBtnClick();
    // The scene starts over only when the fade has ended, so the change happens behind the black
    // sheet.
    MonsterRaceUIController::Instance().DoFadeIn([] { MonsterRaceScene::Instance()->Init(); });
}

Routine MonsterRaceGameplayPanel::IECountdown() {
    _timeCountdown = countdownTime;
    while (_timeCountdown > 0) {
        for (const auto& button : _listMonsterRaceSwitchButton) {
            button->SetCountdown(true, _timeCountdown, _timeCountdown / countdownTime);
            _timeCountdown -= Time::Delta();
            co_await NextFrame();
        }
    }
    ClearCountdowns();
}

void MonsterRaceGameplayPanel::Select(int index) {
    _currentSelectedMonster = index;
    for (int i = 0; const auto& button : _listMonsterRaceSwitchButton) button->SetSelected(i++ == index);
}

void MonsterRaceGameplayPanel::ClearCountdowns() {
    for (const auto& button : _listMonsterRaceSwitchButton) button->SetCountdown(false);
}

}  // namespace wt::race
