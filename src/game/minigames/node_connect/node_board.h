#pragma once

#include <array>
#include <vector>

namespace wt::nodes {

inline constexpr int ROW = 3;
inline constexpr int COL = 5;
/// Clockwise from straight up.
inline constexpr int kDirections = 6;

enum class NodeType { Dynamic, Static };

/// One shown cell of a level. Row 0 is the top, and odd columns sit half a cell higher.
struct NodeData {
    int col = 0;
    int row = 0;
    NodeType nodeType = NodeType::Dynamic;
    std::vector<int> pipeIDs;

    void Fields(auto& field) {
        field("col", col);
        field("row", row);
        field("nodeType", nodeType);
        field("pipeIDs", pipeIDs);
    }
};

struct NodeLevels {
    int id = 0;
    std::vector<NodeData> configNode;

    void Fields(auto& field) {
        field("id", id);
        field("configNode", configNode);
    }
};

const std::vector<NodeLevels>& Levels();
/// One to five different directions.
std::vector<int> GetRandomPipeID();

/// The rules of the pipe puzzle: it is solved when every pipe of every static node meets a pipe of its neighbour.
class NodeBoard {
public:
    struct Cell {
        bool shown = false;
        bool isOriginal = false;  ///< Static: a source that never loses power.
        bool hasElectric = false;
        bool coreLit = false;
        int pipeCount = 0;
        std::array<int, kDirections> pipes{-1, -1, -1, -1, -1, -1};  ///< By direction, the pipe that points there.
        std::array<bool, kDirections> pipesStatus{};                 ///< By pipe, whether it is lit.
        std::array<bool, kDirections> links{};                       ///< By direction; a pass uses each up once.

        int LitPipes() const;
        bool IsCompleted() const { return LitPipes() == pipeCount; }
    };

    explicit NodeBoard(const NodeLevels& level = {});

    static int IndexOf(int row, int col) { return col * ROW + row; }
    const Cell& At(int index) const { return cells_.at(index); }

    /// Cuts the power from a node outwards, and turns it one step clockwise. Call `AllNodeConnect` when it has turned.
    void Rotate(int index);
    void AllNodeConnect();

    int StaticNodes() const;
    int CompletedStaticNodes() const;
    bool CheckGame() const { return CompletedStaticNodes() == StaticNodes(); }

private:
    /// -1 when there is none.
    int Neighbour(int index, int direction) const;
    void AllNodeGetNodeAround();
    void Unlink(int index, int direction);
    void InConnectAroundHandle(int index);
    void ConnectAroundHandle(int index);

    std::array<Cell, ROW * COL> cells_;
};

}  // namespace wt::nodes
