#pragma once

#include "engine/engine.h"
#include "game/ui/kit/fwd.h"

namespace wt {

class LeaderBoardInfoUI;
struct PlayerInfo;

/// Plays a short search for an opponent whenever it is shown, and starts the battle against them.
class MatchFindingPanel : public Component {
public:
    Ref<LeaderBoardInfoUI> opponent, player;
    Ref<Object> opponentEmpty;
    Ref<ui::Text> text_title;
    Ref<ui::Button> cancelBtn;
    float minTimeSearching = 1.5f;  ///< Seconds.
    float maxTimeSearching = 3.5f;

    kit::Widget Layout();
    void OnClick_Cancel();

private:
    void OnEnable() override;
    void StartSearching();
    void StopSearching();
    /// Shows the opponent chosen, and hands it back.
    PlayerInfo FindSuccess();
    Routine IEFindMatch();
    Routine IEDots();

    bool isSeaching = true;
};

}  // namespace wt
