/*
 * Holds the rules of a hexagonal pipe puzzle: which cells touch, which pipes meet and where the
 * power flows. Links are the working state of each pass: `AllNodeGetNodeAround` fills them, and
 * the two recursive walks spend them. A turn takes two calls: `Rotate` cuts the power and moves
 * the pipes, and `AllNodeConnect` lets the power flow again from the cells that have it.
 */
#include "game/minigames/node_connect/node_board.h"

#include <algorithm>

#include "engine/math/random.h"
#include "game/core/data/tables/table.h"

namespace wt::nodes {
namespace {

// Directions run clockwise from up. From row 1, column 2, direction 1 leads to row 1, column 3;
// there the odd row of the table applies, and direction 4 leads back.
constexpr int kColumnStep[kDirections] = {0, 1, 1, 0, -1, -1};
/// For an even column, then an odd one.
constexpr int kRowStep[2][kDirections] = {{-1, 0, 1, 1, 1, 0}, {-1, -1, 0, 1, 0, -1}};

int Opposite(int direction) {
    return (direction + kDirections / 2) % kDirections;
}

void LightPipe(NodeBoard::Cell& cell, int direction, bool lit) {
    // Pipes are found by direction, but their light is stored by pipe, so it stays with a pipe
    // when the cell turns.
    if (cell.pipes[direction] >= 0) cell.pipesStatus[cell.pipes[direction]] = lit;
}

}  // namespace

const std::vector<NodeLevels>& Levels() {
    static const auto levels = LoadTable<NodeLevels>("node_levels");
    return levels;
}

std::vector<int> GetRandomPipeID() {
    std::vector<int> directions{0, 1, 2, 3, 4, 5};
    Random::Shuffle(directions);
    directions.resize(Random::Range(1, kDirections));
    return directions;
}

int NodeBoard::Cell::LitPipes() const {
    return static_cast<int>(std::ranges::count(pipesStatus, true));
}

NodeBoard::NodeBoard(const NodeLevels& level) {
    for (const NodeData& node : level.configNode) {
        Cell& cell = cells_.at(IndexOf(node.row, node.col));
        cell.shown = true;
        cell.isOriginal = cell.hasElectric = node.nodeType == NodeType::Static;
        cell.pipeCount = static_cast<int>(node.pipeIDs.size());
        // At the start each pipe points in the direction of its own number. The numbers must
        // differ within a node: a repeated one raises `pipeCount` but not the lit count, so the
        // node could never be completed.
        for (const int pipe : node.pipeIDs) cell.pipes.at(pipe) = pipe;
    }
    AllNodeGetNodeAround();
    AllNodeConnect();
}

int NodeBoard::Neighbour(int index, int direction) const {
    const int col = index / ROW + kColumnStep[direction];
    const int row = index % ROW + kRowStep[index / ROW % 2][direction];
    const bool exists = col >= 0 && col < COL && row >= 0 && row < ROW && cells_[IndexOf(row, col)].shown;
    return exists ? IndexOf(row, col) : -1;
}

void NodeBoard::AllNodeGetNodeAround() {
    for (int index = 0; index < ROW * COL; ++index) {
        for (int d = 0; d < kDirections; ++d) cells_[index].links[d] = cells_[index].shown && Neighbour(index, d) >= 0;
    }
}

// Call only for a link that is set, as `Neighbour` would otherwise give -1. Clearing both ends
// before the walk moves on is what makes the recursion end.
void NodeBoard::Unlink(int index, int direction) {
    cells_[index].links[direction] = cells_[Neighbour(index, direction)].links[Opposite(direction)] = false;
}

// Follows links whether or not pipes meet there, so the cut also spreads past closed joints.
void NodeBoard::InConnectAroundHandle(int index) {
    Cell& cell = cells_[index];
    for (int d = 0; d < kDirections; ++d) {
        if (!cell.links[d]) continue;
        cell.hasElectric = cell.isOriginal;
        LightPipe(cell, d, false);
        LightPipe(cells_[Neighbour(index, d)], Opposite(d), false);
        Unlink(index, d);
        InConnectAroundHandle(Neighbour(index, d));
    }
}

void NodeBoard::ConnectAroundHandle(int index) {
    Cell& cell = cells_[index];
    for (int d = 0; d < kDirections; ++d) {
        if (!cell.links[d]) continue;
        Cell& other = cells_[Neighbour(index, d)];
        // The link is kept, so a later visit can still use it once one side has power.
        if (!cell.hasElectric && !other.hasElectric) continue;
        // Power crosses only where both cells have a pipe at the joint; the link is spent either
        // way.
        if (cell.pipes[d] >= 0 && other.pipes[Opposite(d)] >= 0) {
            LightPipe(cell, d, true);
            LightPipe(other, Opposite(d), true);
            cell.hasElectric = other.hasElectric = true;
        }
        cell.coreLit = cell.hasElectric;
        other.coreLit = other.hasElectric;
        Unlink(index, d);
        ConnectAroundHandle(Neighbour(index, d));
    }
}

void NodeBoard::Rotate(int index) {
    // The last pass spent links, so they are filled again for the cut, and once more below for the
    // next connect.
    AllNodeGetNodeAround();
    InConnectAroundHandle(index);
    // Moves every entry up one direction, the last to the front: pipes at 0 and 2 now point to 1
    // and 3. The cut comes first because it finds the pipes by their old directions.
    std::ranges::rotate(cells_.at(index).pipes, cells_[index].pipes.end() - 1);
    AllNodeGetNodeAround();
}

void NodeBoard::AllNodeConnect() {
    for (int index = 0; index < ROW * COL; ++index) {
        if (cells_[index].hasElectric) ConnectAroundHandle(index);
    }
}

int NodeBoard::StaticNodes() const {
    return static_cast<int>(std::ranges::count_if(cells_, &Cell::isOriginal));
}

int NodeBoard::CompletedStaticNodes() const {
    return static_cast<int>(
        std::ranges::count_if(cells_, [](const Cell& c) { return c.isOriginal && c.IsCompleted(); }));
}

}  // namespace wt::nodes
