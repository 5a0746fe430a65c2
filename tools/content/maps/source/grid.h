#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace wt::content {

/// What a grid's characters mean.
enum class Cell : char {
    Ground = '.',
    Wild = ',',
    Flowers = '*',
    Patch = '_',
    Path = ':',
    Paving = '+',
    Deck = '=',
    Surf = 's',
    Water = '~',
    Woods = 'T',
    Hedge = 'h',
    Fence = 'f',
    Rocks = 'o',
    Cliff = '^',
    Peak = 'A',
};

inline bool IsOneOf(Cell cell, std::string_view characters) {
    return characters.find(static_cast<char>(cell)) != std::string_view::npos;
}

inline constexpr std::string_view kWalkableCells = ".,*_:+=";
inline constexpr std::string_view kWetCells = "=s~";
inline constexpr std::string_view kHighCells = "^A";

/// A rectangle of cells, both ends included.
struct CellRange {
    IVec2 min{0};
    IVec2 max{0};

    bool Contains(IVec2 at) const { return at.x >= min.x && at.y >= min.y && at.x <= max.x && at.y <= max.y; }
    /// Row by row, from the south-west.
    std::vector<IVec2> Cells() const;
};

/// Cells of one unit around the origin, with their centres on whole numbers. A position's `y` is the world's z.
class Grid {
public:
    Grid() = default;
    /// `text` holds the northmost row first.
    static Grid Parse(std::string_view text, const std::string& file);
    static IVec2 CellAt(Vec2 point) { return IVec2(glm::floor(point + 0.5f)); }

    /// Outside the drawn cells the border goes on for ever, with woods in place of anything built.
    Cell At(IVec2 at) const;
    bool Is(IVec2 at, std::string_view characters) const { return IsOneOf(At(at), characters); }
    /// Walking ends at the border.
    bool IsWalkable(IVec2 at) const { return Range().Contains(at) && Is(at, kWalkableCells); }
    void Set(IVec2 at, Cell cell);
    float HeightAt(IVec2 at) const;
    CellRange Range() const { return {-half_, half_}; }

private:
    std::size_t Index(IVec2 at) const { return (at.y + half_.y) * (2 * half_.x + 1) + at.x + half_.x; }

    IVec2 half_{0};
    std::vector<Cell> cells_{Cell::Ground};
};

inline const IVec2 kNeighbours[] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};

/// A point of the ground plane in space, and back.
inline Vec3 OnGround(Vec2 point, float height = 0) {
    return {point.x, height, point.y};
}
inline Vec2 FromAbove(Vec3 point) {
    return {point.x, point.z};
}
/// The turn about y that points +z along `direction`, in degrees.
inline float YawOf(Vec2 direction) {
    return std::atan2(direction.x, direction.y) * kRadToDeg;
}

}  // namespace wt::content
