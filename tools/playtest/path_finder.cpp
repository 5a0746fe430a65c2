/*
 * Finds a walking route with an A* search over a grid of 0.25 cells, testing for colliders at
 * waist height as cells are first reached. Search::Run takes the most promising cell from the
 * queue and offers its neighbours, whose cost is distance times toll. Solids block, and narrow
 * triggers are dear but passable. The path is then read back from the cell nearest the goal.
 */
#include "playtest/path_finder.h"

#include <algorithm>
#include <map>
#include <queue>

#include "engine/physics/physics.h"

namespace wt::playtest {
namespace {

constexpr float kCell = 0.25f;
constexpr float kClearance = 0.24f;
constexpr float kWaistHeight = 0.5f;
constexpr float kNearEnough = 1.2f;
constexpr float kTriggerCost = 30;
constexpr float kWidestAvoided = 12;  // A larger trigger, such as the camera's, is everywhere.
constexpr std::size_t kMostCells = 80'000;
// Negative, so it cannot be mistaken for a real toll, which is 1 or more.
constexpr float kBlocked = -1;

using Cell = std::pair<int, int>;

struct Visit {
    float toll = 0;
    float cost = 1e9f;
    Cell from{};
    bool done = false;
};

Vec2 Middle(Cell cell) {
    return Vec2(cell.first, cell.second) * kCell;
}

class Search {
public:
    Search(const Object& walker, Vec2 goal) : walker_(walker), goal_(goal), atGoal_(CollidersAt(goal)) {}

    std::vector<Vec2> Run() {
        const Cell start{RoundToInt(walker_.Position().x / kCell), RoundToInt(walker_.Position().z / kCell)};
        // The start is entered without a toll, so a walker that already touches a solid can still
        // step away from it.
        visits_[start].cost = 0;
        open_.emplace(0, start);
        Cell best = start;
        // A goal is at most 0.177 from the nearest cell middle, half a cell's diagonal, so 0.1875
        // is a distance that some cell meets.
        while (!open_.empty() && visits_.size() < kMostCells && Left(best) > kCell * 0.75f) {
            const Cell cell = open_.top().second;
            open_.pop();
            // A cell is queued again whenever its cost drops; the later, dearer copies are dropped
            // here.
            if (std::exchange(visits_[cell].done, true)) continue;
            if (Left(cell) < Left(best)) best = cell;
            // Covers the 3 by 3 block: i = 0 is (-1, -1) and i = 4 the cell itself, which Offer
            // refuses as done.
            for (int i = 0; i < 9; ++i) Offer(cell, {cell.first + i % 3 - 1, cell.second + i / 3 - 1});
        }
        if (Left(best) > kNearEnough) return {};
        std::vector<Vec2> path{Middle(best)};
        for (Cell cell = best; cell != start; cell = visits_[cell].from) path.push_back(Middle(cell));
        std::ranges::reverse(path);
        return path;
    }

private:
    float Left(Cell cell) const { return glm::distance(Middle(cell), goal_); }

    std::vector<Collider*> CollidersAt(Vec2 point) const {
        const Vec3 waist(point.x, walker_.Position().y + kWaistHeight, point.y);
        return Physics::OverlapSphere(waist, kClearance, Physics::kAllLayers, Physics::Triggers::Hit);
    }

    float TollAt(Cell cell) const {
        float toll = 1;
        for (Collider* collider : CollidersAt(Middle(cell))) {
            if (collider->Owner().IsInside(walker_)) continue;
            if (!collider->IsTrigger() && !dynamic_cast<CharacterController*>(collider)) return kBlocked;
            const Bounds bounds = collider->WorldBounds();
            // Triggers that also touch the goal cost nothing extra. For others, a straight step
            // costs 0.25 * 30 = 7.5, so a shorter detour wins. Several triggers do not add up.
            if (bounds.max.x - bounds.min.x < kWidestAvoided && std::ranges::count(atGoal_, collider) == 0)
                toll = kTriggerCost;
        }
        return toll;
    }

    void Offer(Cell from, Cell to) {
        const auto [entry, isNew] = visits_.try_emplace(to);
        Visit& visit = entry->second;
        if (isNew) visit.toll = TollAt(to);
        const float cost = visits_[from].cost + glm::distance(Middle(from), Middle(to)) * visit.toll;
        if (visit.done || visit.toll == kBlocked || cost >= visit.cost) return;
        visit.cost = cost;
        visit.from = from;
        // Negated because the queue gives its largest entry first. Tolls are at least 1, so the
        // straight distance left never overestimates.
        open_.emplace(-cost - Left(to), to);
    }

    // Declared before atGoal_, whose initializer calls CollidersAt and so reads walker_.
    const Object& walker_;
    Vec2 goal_;
    std::vector<Collider*> atGoal_;
    std::map<Cell, Visit> visits_;
    std::priority_queue<std::pair<float, Cell>> open_;
};

}  // namespace

std::vector<Vec2> FindPath(const Object& walker, Vec2 goal) {
    return Search(walker, goal).Run();
}

}  // namespace wt::playtest
