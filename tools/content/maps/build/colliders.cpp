/*
 * Builds the collision shapes of a place: a floor and walls, then the bodies of its props. A room
 * gets four plain walls; elsewhere Outline traces the border of the open cells in short stretches,
 * Joined merges those in line, and AddWalls makes a box of each result. The outline is kept in
 * half units, so that points between cells are whole numbers and can be compared exactly.
 */
#include "content/maps/build/layout_builder.h"
#include "content/maps/build/outline.h"

namespace wt::content {
namespace {

constexpr float kWallHeight = 3;
constexpr float kWallThickness = 0.3f;
constexpr float kFloorThickness = 2;

// Centred at half its height, so it stands on the ground and reaches up to 3.
MapColliderDataConfig Box(Vec2 center, Vec2 size, float yaw = 0) {
    return {.localEulerAngles = {0, yaw, 0},
            .center = OnGround(center, kWallHeight / 2),
            .size = OnGround(size, kWallHeight)};
}

// Centred 1 below the ground and 2 thick, so its top is at 0.
MapColliderDataConfig Floor(Vec2 size) {
    return {.center = {0, -kFloorThickness / 2, 0}, .size = OnGround(size, kFloorThickness)};
}

/// A stretch of outline in half units, with the open side on its right.
struct Stretch {
    IVec2 from, to;
};

/// The outline runs between the cells and cuts every corner at 45 degrees, so that a walker slides round it.
template <class IsOpen>
std::vector<Stretch> Outline(CellRange range, const IsOpen& isOpen) {
    // West, north, east, south: adding a turn goes round clockwise.
    const IVec2 sides[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
    std::vector<Stretch> stretches;
    // Starts one cell before the range, so that the corners on its lower borders are visited too.
    for (IVec2 at : CellRange{range.min - 1, range.max}.Cells()) {
        for (const auto [shape, turn] : Junction::NorthEastOf(at, isOpen).Pieces()) {
            // The corner north-east of cell (2, 3) is (5, 7) in half units, and its side 0 without
            // a turn is (4, 7).
            const auto side = [&, turn = turn](int index) { return at * 2 + 1 + sides[(index + turn) % 4]; };
            // Without a turn, a Corner has just the south-west cell open, an Edge the two southern
            // ones, and a Notch all but the north-east.
            if (shape == Junction::Shape::Corner) stretches.push_back({side(0), side(3)});
            if (shape == Junction::Shape::Edge) stretches.push_back({side(0), side(2)});
            if (shape == Junction::Shape::Notch) stretches.push_back({side(1), side(2)});
        }
    }
    return stretches;
}

/// Joins the stretches that go straight on, so that no seam catches a walker.
std::vector<Stretch> Joined(const std::vector<Stretch>& stretches) {
    std::set<std::array<int, 4>> unused;
    for (const auto& [from, to] : stretches) unused.insert({from.x, from.y, to.x, to.y});
    std::vector<Stretch> joined;
    for (auto [from, to] : stretches) {
        // Neighbours join only if they have this same step, so (0, 1)-(2, 1) and (2, 1)-(4, 1)
        // become one, but a straight stretch and a diagonal do not.
        const IVec2 step = to - from;
        const auto take = [&](IVec2 start) {
            // Erasing both tests and claims a stretch, so none ends up in two walls.
            return unused.erase({start.x, start.y, start.x + step.x, start.y + step.y});
        };
        if (!take(from)) continue;
        while (take(to)) to += step;
        while (take(from - step)) from -= step;
        joined.push_back({from, to});
    }
    return joined;
}

template <class IsOpen>
void AddWalls(CellRange range, const IsOpen& isOpen, float thickness, std::vector<MapColliderDataConfig>& colliders) {
    for (const auto& [from, to] : Joined(Outline(range, isOpen))) {
        // From half units to units: (1, 1) to (5, 1) is 2 long, with its middle at (1.5, 0.5).
        const Vec2 span = Vec2(to - from) / 2.0f;
        const Vec2 left = glm::normalize(Vec2(-span.y, span.x));
        // Moved by half the thickness to the closed side, so the wall's face lies on the outline
        // and takes no walking room.
        const Vec2 center = Vec2(from + to) / 4.0f + left * (thickness / 2);
        // Only two turns are used, so that all walls share two holders.
        const bool diagonal = span.x != 0 && span.y != 0;
        // At 45 degrees the box's z axis runs where x and z grow together, and its x axis across
        // that. The other diagonal is thus made by swapping the sides, not by another turn.
        const bool alongZ = diagonal ? span.x * span.y > 0 : span.x == 0;
        const float length = glm::length(span);
        colliders.push_back(Box(center, alongZ ? Vec2(thickness, length) : Vec2(length, thickness), diagonal ? 45 : 0));
    }
}

void AddLandscape(const Grid& grid, std::vector<MapColliderDataConfig>& colliders) {
    const CellRange range = grid.Range();
    // From -5 to 5 there are 11 cells; the floor is 14 wide, 1.5 more on either side.
    colliders.push_back(Floor(Vec2(range.max - range.min) + 4.0f));
    const auto isLand = [&](IVec2 at) { return grid.IsWalkable(at); };
    // The range is tested before At, since Outline also asks about cells outside it.
    const auto isSurf = [&](IVec2 at) { return range.Contains(at) && grid.At(at) == Cell::Surf; };
    AddWalls(range, isLand, kWallThickness, colliders);
    // A surfing lane's wall reaches into the shore, where it must take little room.
    AddWalls(range, isSurf, kWallThickness / 6, colliders);
}

void AddRoomShell(Vec2 size, std::vector<MapColliderDataConfig>& colliders) {
    colliders.push_back(Floor(size + 2.0f));
    for (Vec2 side : kNeighbours) {
        // In a room 8 wide and 6 deep the east wall is centred at 4.5 and 1 thick, so its face is
        // at 4. It is 8 long, and the extra 2 closes the corners.
        colliders.push_back(Box(side * (size + 1.0f) / 2.0f, side.x != 0 ? Vec2(1, size.y + 2) : Vec2(size.x + 2, 1)));
    }
}

void AddBody(const PlacedProp& prop, const PropKind& kind, std::vector<MapColliderDataConfig>& colliders) {
    const Vec2 footprint = kind.footprint * prop.scale;
    if (kind.body == Body::Round) {
        // Sunk by its radius, so that its side is upright at the ground.
        const float radius = footprint.x / 2;
        // With radius 0.5 the capsule is 4 high, from -0.5 to 3.5, and its straight part runs from
        // 0 to 3.
        colliders.push_back({.mapColliderType = MapColliderType::Capsule,
                             .center = OnGround(prop.at, kWallHeight / 2),
                             .radius = radius,
                             .height = kWallHeight + 2 * radius,
                             .capsuleDirection = 1});
    } else if (kind.body == Body::Box || kind.body == Body::Building) {
        // A box looks the same after half a turn, so the yaw is brought into 0 to 180: -90 becomes
        // 90. Adding 360 keeps fmod from returning a negative angle for yaws down to -360.
        colliders.push_back(Box(prop.at, footprint, std::fmod(prop.yaw + 360, 180.0f)));
    } else {
        // Leaves before the flag below, which would otherwise mark whatever collider was added
        // last.
        return;
    }
    colliders.back().isFromDecor = true;
}

}  // namespace

std::vector<MapColliderDataConfig> BuildColliders(const Place& place, const MapKit& kit) {
    std::vector<MapColliderDataConfig> colliders;
    if (place.kind == PlaceKind::Room) {
        AddRoomShell(place.room.size, colliders);
    } else {
        AddLandscape(place.grid, colliders);
    }
    // Throws if a prop's key is not in the kit.
    for (const PlacedProp& prop : place.props) AddBody(prop, kit.props.at(prop.key), colliders);
    return colliders;
}

}  // namespace wt::content
