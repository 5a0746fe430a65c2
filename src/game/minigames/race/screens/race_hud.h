#pragma once

#include "game/ui/popups/base_panel.h"

namespace wt::race {

struct MonsterRaceDataSO;

/// Sends out one kind of racer.
class MonsterRaceSwitchButton : public Component {
public:
    Ref<ui::Image> imageCountdown;
    Ref<ui::Text> textCountdown;
    Ref<ui::Group> canvasGroup;
    /// Shows at full strength around the racer who runs, whose own button fades while it does.
    Ref<Object> highlight, backing;

    kit::Widget Layout(const MonsterRaceDataSO* racer, Action onSwitch);
    void SetSelected(bool selected);
    void SetCountdown(bool isCountdown, float time = 0, float fillAmount = 0);
    void OnButtonClick_SwitchMonster();

private:
    bool _isCountdown = false;
    Action _actionOnCompleteSwitch;
};

/// The strip that shows how far each lane has come.
class MonsterRaceProgress : public Component {
public:
    Ref<Object> startPoint, finishPoint;
    std::vector<Ref<Object>> points;  ///< By lane.

    kit::Widget Layout();
    void Init();
    /// 0 at the start, 1 at the finish.
    void UpdatePoint(int lane, float interval);
};

class MonsterRaceGameplayPanel : public BasePanel {
public:
    float countdownTime = 2;  ///< Seconds after a switch in which there is no other.
    Ref<MonsterRaceProgress> raceProgress;
    Ref<Object> switchMonsterButtonHolder;

    static MonsterRaceGameplayPanel& Instance();
    kit::Widget Layout();

    void Init(const std::vector<int>& monsterRaces);
    void OnSwitchMonster(int index);
    void OnReviveMonster(int index);
    void OnButtonClick_Home();

private:
    Routine IECountdown();
    void Select(int index);
    /// Destroys the switch buttons of the last race.
    void ClearButton();
    void ClearCountdowns();

    float _timeCountdown = 0;
    int _currentSelectedMonster = 0;
    std::vector<Ref<MonsterRaceSwitchButton>> _listMonsterRaceSwitchButton;
};

}  // namespace wt::race
