#pragma once

#include "game/ui/popups/base_panel.h"

namespace wt::race {

/// One track's pip.
struct LevelProgress {
    Ref<Object> levelHolder;
    Ref<ui::Image> levelFilter;  ///< Full once the track has been reached.
    Ref<ui::Text> levelText;
};

/// The track's number, and where it stands in its row of tracks.
class MonsterRaceLevelProgress : public Component {
public:
    static constexpr int kPips = 5;

    float delayProgressUpdateTime = 0.5f;
    float updateProgressDuration = 0.4f;
    Ref<ui::Text> levelText;
    Ref<kit::Meter> progressBar;
    std::array<LevelProgress, kPips> levelProgress;

    kit::Widget Layout();
    void Init(int level);
};

class MonsterRaceIntroPanel : public BasePanel {
public:
    Ref<MonsterRaceLevelProgress> levelProgress;
    Ref<ui::Group> groupCountdown;
    Ref<ui::Text> textCountdown;
    Ref<Object> btnStart, btnQuit;

    kit::Widget Layout();
    void Init(int level) { _level = level; }
    void OnClickButton_StartGame();
    void OnClickButton_QuitRace();

private:
    void OnPreShow() override;
    void ShowControls(bool shown);
    void PrimeCountdown(const char* number);

    int _level = 0;
};

}  // namespace wt::race
