/*
 * Declares the component that owns the refs to a race's screens and carries the race's unlock data
 * from its start to its outro. Layout binds the refs, Init prepares a race, and the game calls
 * then switch panels.
 */
#pragma once

#include "game/minigames/race/race_catalogue.h"
#include "game/ui/kit/fwd.h"

namespace wt {
class TicketController;
}

namespace wt::race {

// Names are enough here because the refs do not need the full types; code that calls into a panel
// includes its header.
class MonsterRaceGameplayPanel;
class MonsterRaceIntroPanel;
class MonsterRaceLosePanel;
class MonsterRaceOutroPanel;
class MonsterRaceRevivePanel;
class MonsterRaceWinPanel;

/// Switches between the six panels of a race.
class MonsterRaceUIController : public Component {
public:
    Ref<MonsterRaceIntroPanel> monsterRaceIntroPanel;
    Ref<MonsterRaceGameplayPanel> monsterRaceGameplayPanel;
    Ref<MonsterRaceWinPanel> monsterRaceWinPanel;
    Ref<MonsterRaceLosePanel> monsterRaceLosePanel;
    Ref<MonsterRaceRevivePanel> monsterRaceRevivePanel;
    Ref<MonsterRaceOutroPanel> monsterRaceOutroPanel;
    Ref<ui::Box> fadeImage;
    Ref<TicketController> ticketController;

    static MonsterRaceUIController& Instance();
    kit::Widget Layout();

    void Init(int level, const std::vector<int>& monsterRaces, bool hasUnlock, RaceMonsterUnlockData raceMonsterData);
    void StartGame();
    void WinGame();
    void LoseGame();
    // The index is a place in the row of racer buttons, counted from 0, not a catalogue number.
    void RevieGame(int monsterIndex);
    void OutroGame();
    /// To black, swallowing taps until the next `Init`.
    void DoFadeIn(Action onComplete);
    void DoFadeOut(Action onComplete = {});

private:
    // Kept from Init until the race is won or lost, when the outro panel receives it.
    RaceMonsterUnlockData _currentRaceMonsterData;
    bool _hasUnlock = false;
};

}  // namespace wt::race
