#pragma once

#include <vector>

#include "engine/engine.h"
#include "game/ui/kit/fwd.h"

namespace wt {

namespace ui {
class RecyclingList;
}
struct PlayerInfo;

/// Someone's flag, name and points, and where there is room their place: a row, a podium step or a side of a match.
class LeaderBoardInfoUI : public Component {
public:
    static constexpr float kRowHeight = 104;

    Ref<ui::Image> avatar;
    Ref<ui::Text> nameTxt, rankPointTxt;
    Ref<ui::Text> rankTxt;  ///< Only in a row, like `skin`.
    Ref<kit::Skin> skin;
    Ref<Object> medal;  ///< Only on the podium.

    enum class Shape { Row, Podium, Duelist };
    /// `place` is the podium's, from 0.
    kit::Widget Layout(Shape shape = Shape::Row, int place = 0);

    void Init(const PlayerInfo& data);
};

/// The player's rank and their way to the next. It pays the rank rewards.
class PvPRewardPanel : public Component {
public:
    Ref<ui::Image> rankIcon;
    Ref<ui::Text> rankNameTxt, iconRankTxt, rankingPointTxt, rewardAmountTxt;
    Ref<Object> rewardObj;
    Ref<kit::Meter> fillBar;

    kit::Widget Layout();
    void Init();
};

/// The hundred best, with the player's own row pinned under them until it scrolls into view.
class LeaderBoardPanel : public Component {
public:
    static constexpr float kListFoot = 6;  ///< Under the list, in canvas units, while the player's row is in it.
    static constexpr float kRowGap = 10;

    Ref<ui::RecyclingList> list;
    Ref<LeaderBoardInfoUI> playerInfo;  ///< The pinned row.
    Ref<PvPRewardPanel> pvpRewardPanel;
    std::vector<Ref<LeaderBoardInfoUI>> topFrameUI;  ///< By place.

    kit::Widget Layout();

    /// Brings the board up to date, and shows it.
    void Init();
    /// Builds the rows that the first showing needs, while the screen is hidden.
    void BuildAhead();
    /// Starts a season: no board, no points and no rewards claimed.
    void ResetLeaderBoardData();

private:
    void OnEnable() override { Init(); }
    void Update() override;
    void Pin(bool pinned);
    /// Stretches the rows a little, so that the list shows whole ones at rest: the pinned row then lies under the
    /// last of them rather than under a sliver of the next. Canvas units.
    void FitRows(float height);
    void FitRowsToRoom();
    float Pitch() const;
    static void SetCell(Object& row, int index);
    Routine IEShowMedals();

    int ownIndex_ = -1;       // The player's row, if they are on the board.
    float fittedHeight_ = 0;  // Of the room that the list and the pinned row share.
};

}  // namespace wt
