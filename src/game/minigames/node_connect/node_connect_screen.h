#pragma once

#include <vector>

#include "game/minigames/node_connect/node_board.h"
#include "game/ui/kit/fwd.h"

namespace wt {

namespace nodes {

/// The picture of one cell of the board.
class Node : public Component {
public:
    Ref<ui::Button> btn;
    Ref<ui::Image> base_Img;
    Ref<Object> turntable;
    std::vector<Ref<Object>> pipes;
    std::vector<Ref<ui::Box>> pipe_Imgs;
    Ref<ui::Image> staticCore;
    Ref<ui::Box> dynamicCore;

    kit::Widget Layout();

    /// Shows a cell as a level begins with it.
    void Nodes_Init(const NodeBoard::Cell& cell);
    void ShowPower(const NodeBoard::Cell& cell, bool solved);
};

}  // namespace nodes

/// The pipe puzzle that opens a laser barrier. It starts afresh each time it is shown.
class NodeConnectScreen : public Component {
public:
    std::vector<Ref<nodes::Node>> nodeViews;  ///< In the board's order.
    Ref<ui::Image> titleImg;
    Ref<ui::Text> progressText;
    Ref<Object> tapToCloseText;

    kit::Widget Layout();

    /// A level that does not exist gives the nearest that does.
    void InitLevel(Action onWin, int levelID);
    void ReloadLevel();
    void Rotate(int index);
    void OnClick_Close();
    const nodes::NodeBoard& Board() const { return board_; }

private:
    void OnEnable() override { ReloadLevel(); }
    void OnDisable() override;

    void OnTurned(int index);
    void ShowBoard();
    void GameFinishHandle();

    nodes::NodeBoard board_;
    int level_ = 0;
    bool finished_ = false;
    Action onWin_;
};

}  // namespace wt
