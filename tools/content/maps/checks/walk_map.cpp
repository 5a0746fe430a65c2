/*
 * Samples a layout from above into a grid of spots and floods it to find where a walker can go.
 * The constructor stamps floors as free and then obstacles as blocked, widened by the walker's
 * radius, so that a flood can treat the walker as a point. Flood works on a copy of the spots,
 * closes the given zones and returns a Reach that is then asked about points and zones. A Reach
 * keeps a pointer to its map and must not outlive it.
 */
#include "content/maps/checks/walk_map.h"

namespace wt::content {
namespace {

constexpr float kSpotsPerUnit = 8;

// A box is floor when its top is at height 0 or below: centre -0.5 with size 1 has its top at 0
// and is floor, while centre 0 with size 1 reaches 0.5 and blocks.
bool IsFloor(const MapColliderDataConfig& collider) {
    return collider.mapColliderType == MapColliderType::Box && collider.center.y + collider.size.y / 2 <= 0;
}

}  // namespace

WalkMap::WalkMap(const std::vector<MapColliderDataConfig>& colliders) {
    // A rim without floor all round, where a leak shows.
    Vec2 extent(1);
    for (const auto& collider : colliders | std::views::filter(IsFloor)) {
        extent = glm::max(extent, glm::abs(FromAbove(collider.center)) + FromAbove(collider.size) / 2.0f + 1.0f);
    }
    // The grid is centred on the origin and holds half_ spots to each side. With no floor the
    // extent stays 1, so half_ is 8 and the grid is 17 by 17.
    half_ = glm::ceil(extent * kSpotsPerUnit);
    spots_.assign((2 * half_.x + 1) * (2 * half_.y + 1), Spot::NoFloor);
    // Floors have to come first. Stamping overwrites, so a floor stamped later would free the
    // spots under an obstacle.
    for (const auto& collider : colliders | std::views::filter(IsFloor)) Stamp(collider, Spot::Free, 0);
    for (const auto& collider : colliders) {
        if (!IsFloor(collider)) Stamp(collider, Spot::Blocked, kWalkerRadius);
    }
}

void WalkMap::Stamp(const MapColliderDataConfig& collider, Spot mark, float margin) {
    const Zone shape{Vec2(0), FromAbove(collider.size) / 2.0f, collider.radius};
    const Vec2 center = FromAbove(collider.center);
    const Quat turn = Euler(collider.localEulerAngles);
    const Vec2 right = FromAbove(turn * kRight);
    const Vec2 ahead = FromAbove(turn * kForward);
    // The upright box around the turned shape: half (2, 1) after a quarter turn gives (1, 2).
    // IndicesNear widens it by kWalkerRadius, so a larger margin would miss spots.
    const Vec2 bounds = glm::abs(right) * shape.half.x + glm::abs(ahead) * shape.half.y;
    for (int index : IndicesNear({center, bounds, shape.radius})) {
        const Vec2 offset = PointAt(index) - center;
        if (shape.DistanceTo(Vec2(glm::dot(offset, right), glm::dot(offset, ahead))) <= margin) spots_[index] = mark;
    }
}

std::vector<int> WalkMap::IndicesNear(const Zone& zone) const {
    const Vec2 reach = zone.half + zone.radius + kWalkerRadius;
    const IVec2 low = glm::max(IVec2(glm::floor((zone.center - reach) * kSpotsPerUnit)), -half_);
    const IVec2 high = glm::min(IVec2(glm::ceil((zone.center + reach) * kSpotsPerUnit)), half_);
    std::vector<int> indices;
    for (Vec2 spot : CellRange{low, high}.Cells()) {
        if (zone.DistanceTo(spot / kSpotsPerUnit) <= kWalkerRadius) indices.push_back(IndexAt(spot / kSpotsPerUnit));
    }
    return indices;
}

int WalkMap::IndexAt(Vec2 point) const {
    // Points outside the grid are clamped to its edge, so each point gets a valid index.
    const IVec2 spot = glm::clamp(Grid::CellAt(point * kSpotsPerUnit), -half_, half_) + half_;
    return spot.y * (2 * half_.x + 1) + spot.x;
}

Vec2 WalkMap::PointAt(int index) const {
    const int width = 2 * half_.x + 1;
    // Undoes IndexAt: in a grid 17 wide with half_ 8, index 144 is column 8, row 8, which is the
    // origin.
    return Vec2(IVec2(index % width, index / width) - half_) / kSpotsPerUnit;
}

bool WalkMap::IsFree(Vec2 point) const {
    return spots_[IndexAt(point)] == Spot::Free;
}

bool WalkMap::IsLineFree(Vec2 from, Vec2 to) const {
    // The added 1 avoids a division by zero when both ends are equal and keeps the samples at most
    // one spot apart.
    const int steps = static_cast<int>(glm::distance(from, to) * kSpotsPerUnit) + 1;
    for (int step = 0; step <= steps; ++step) {
        if (!IsFree(glm::mix(from, to, static_cast<float>(step) / steps))) return false;
    }
    return true;
}

WalkMap::Reach WalkMap::Flood(Vec2 start, const std::vector<Zone>& closed,
                              const std::vector<Crossing>& crossings) const {
    std::vector<Spot> spots = spots_;
    for (const Zone& zone : closed) {
        // Leaves a rim, so that a closed trigger can still be seen to be touched.
        for (int index : IndicesNear(zone)) {
            if (zone.DistanceTo(PointAt(index)) <= 0) spots[index] = Spot::Blocked;
        }
    }

    Reach reach;
    reach.map_ = this;
    reach.reached_.assign(spots.size(), false);
    std::vector<int> open;
    const auto visit = [&](int index) {
        // A spot without floor is marked and kept as the drop, but the flood does not spread from
        // it. A blocked start gives an empty Reach.
        if (reach.reached_[index] || spots[index] == Spot::Blocked) return;
        reach.reached_[index] = true;
        if (spots[index] == Spot::Free) return open.push_back(index);
        reach.drop = PointAt(index);
    };

    const int width = 2 * half_.x + 1;
    for (visit(IndexAt(start)); !open.empty();) {
        const int index = open.back();
        open.pop_back();
        // There is no test for the grid's edge here. It relies on the outermost spots not being
        // free, which is what the rim around the floors is for.
        for (int step : {1, -1, width, -width}) visit(index + step);
        // Crossings are tried only once walking has run dry. One that reaches new ground refills
        // the list, and the flood ends when none does.
        if (!open.empty()) continue;
        for (const Crossing& crossing : crossings) {
            if (reach.Has(crossing.from)) visit(IndexAt(crossing.to));
        }
    }
    return reach;
}

bool WalkMap::Reach::Has(Vec2 point) const {
    return reached_[map_->IndexAt(point)];
}

std::vector<Vec2> WalkMap::Reach::SpotsTouching(const Zone& zone) const {
    std::vector<Vec2> spots;
    for (int index : map_->IndicesNear(zone)) {
        if (reached_[index]) spots.push_back(map_->PointAt(index));
    }
    return spots;
}

}  // namespace wt::content
