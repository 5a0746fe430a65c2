#pragma once

#include "game/ui/kit/fwd.h"

namespace wt {

class FloorRewards;

/// The result of a tower fight. Showing a win is what clears the floor and pays it.
class EndTower : public Component {
public:
    kit::Widget Layout();

    void ShowWinUI();
    void ShowLoseUI();

    void OnClickClaimX3();
    void OnClickClaim_Win();
    void OnClick_Back();
    void OnClick_Update();

private:
    struct ScoreRow {
        Ref<Object> line;  ///< Shown only for a monster that fought.
        Ref<kit::ItemSlot> portrait;
        std::vector<Ref<kit::Meter>> bars;  ///< Dealt, taken, healed.
    };

    void OnDisable() override;
    kit::Widget ScoreTable();
    void Show(bool won);
    void SetDameDetail();

    std::vector<Ref<Object>> winUI, loseUI;
    Ref<ui::Text> floorCur;
    Ref<FloorRewards> rewards_;
    std::array<ScoreRow, 5> rows_;
};

}  // namespace wt
