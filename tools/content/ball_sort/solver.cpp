/*
 * Searches ball-sort positions for a solution or a dead end. Solve and HasDeadEnd both turn the
 * level into a Position and rely on Search, which expands the least disordered position first.
 * ForEachMove supplies the legal moves, and KeyOf stops a position from being queued again under
 * another order of tubes. HasDeadEnd runs a whole Search from each position it reaches, so its
 * cost grows fast with the level.
 */
#include "content/ball_sort/solver.h"

#include <algorithm>
#include <queue>
#include <string>
#include <unordered_set>

namespace wt::ballsort {
namespace {

// Tested between expansions, so the last one may go a little beyond it.
constexpr std::size_t kMostPositions = 20000;

/// One letter a ball, bottom first.
using Position = std::vector<std::string>;

Position StartOf(const LevelJson& level) {
    // Tubes that the level does not list stay empty. Colour 0 becomes 'a', colour 2 becomes 'c'.
    Position tubes(level.cotCount);
    for (std::size_t i = 0; i < std::min(tubes.size(), level.cots.size()); ++i) {
        for (const int color : level.cots[i].hoops) tubes[i] += static_cast<char>('a' + color);
    }
    return tubes;
}

/// The same for positions that differ only in the order of their tubes.
std::string KeyOf(Position tubes) {
    std::ranges::sort(tubes);
    std::string key;
    // The bar keeps tubes apart: "ab", "c" gives "ab|c|", while "a", "bc" gives "a|bc|".
    for (const std::string& tube : tubes) key += tube + '|';
    return key;
}

/// A guess at the work that is left; 0 when it is sorted.
int Disorder(const Position& tubes, int capacity) {
    int disorder = 0;
    for (const std::string& tube : tubes) {
        if (tube.empty()) continue;
        // A tube of one colour finds no other ball and gets npos, which min turns into its size.
        // At capacity 4, "aaba" has 2 settled and scores 2 * 2 + 1 = 5, "aa" scores 1 and "aaaa"
        // 0.
        const int settled = static_cast<int>(std::min(tube.find_first_not_of(tube.front()), tube.size()));
        disorder += 2 * (static_cast<int>(tube.size()) - settled) + (settled < capacity);
    }
    return disorder;
}

template <class Visit>
void ForEachMove(const Position& tubes, int capacity, Visit visit) {
    for (int from = 0; from < std::ssize(tubes); ++from) {
        if (tubes[from].empty()) continue;
        const char ball = tubes[from].back();
        for (int to = 0; to < std::ssize(tubes); ++to) {
            // A ball goes onto its own colour or into an empty tube. A tube with room would also
            // accept its own top ball, hence the test of `to == from`.
            const bool fits = tubes[to].empty() || (tubes[to].back() == ball && std::ssize(tubes[to]) < capacity);
            if (to == from || !fits) continue;
            Position next = tubes;
            next[from].pop_back();
            next[to].push_back(ball);
            visit(Move{from, to}, std::move(next));
        }
    }
}

std::optional<std::vector<Move>> Search(const Position& start, int capacity) {
    struct Node {
        Position tubes;
        int parent;
        Move move;
    };
    // Node 0 is the start. Parents are indices, which stay valid as the vector grows, and the walk
    // back ends at 0.
    std::vector<Node> nodes{{start, 0, {}}};
    std::unordered_set<std::string> seen{KeyOf(start)};
    using Ranked = std::pair<int, int>;  // Disorder, node.
    std::priority_queue<Ranked, std::vector<Ranked>, std::greater<>> open;
    open.emplace(Disorder(start, capacity), 0);

    while (!open.empty() && nodes.size() < kMostPositions) {
        const int best = open.top().second;
        // A start that is already sorted returns an empty list of moves, which is not the same as
        // nothing.
        if (open.top().first == 0) {
            std::vector<Move> moves;
            for (int node = best; node != 0; node = nodes[node].parent) moves.push_back(nodes[node].move);
            std::ranges::reverse(moves);
            return moves;
        }
        open.pop();
        // Expands a copy, because the push_back below may move the nodes while ForEachMove is
        // still reading the position.
        ForEachMove(Position(nodes[best].tubes), capacity, [&](Move move, Position next) {
            if (!seen.insert(KeyOf(next)).second) return;
            // nodes.size() is the index the new node is about to get, so this comes before the
            // push_back, which also empties `next`.
            open.emplace(Disorder(next, capacity), static_cast<int>(nodes.size()));
            nodes.push_back({std::move(next), best, move});
        });
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<Move>> Solve(const LevelJson& level, int capacity) {
    return Search(StartOf(level), capacity);
}

bool HasDeadEnd(const LevelJson& level, int capacity) {
    std::vector<Position> open{StartOf(level)};
    std::unordered_set<std::string> seen;
    while (!open.empty()) {
        const Position tubes = std::move(open.back());
        open.pop_back();
        // Search also gives nothing when it reaches kMostPositions, so a position too hard for it
        // counts as a dead end.
        if (!Search(tubes, capacity)) return true;
        ForEachMove(tubes, capacity, [&](Move, Position next) {
            if (seen.insert(KeyOf(next)).second) open.push_back(std::move(next));
        });
    }
    return false;
}

}  // namespace wt::ballsort
