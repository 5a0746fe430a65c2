/*
 * Turns a drawn map of characters into cells centred on the origin and answers what lies at a
 * position, inside the drawing or beyond it. Parse checks the text and stores its rows from the
 * south up, the order on which the index calculation relies.
 */
#include "content/maps/source/grid.h"

#include "content/source.h"
#include "game/world/maps/layout/map_catalogue_data.h"

namespace wt::content {

// A range whose min exceeds its max on either axis yields no cells.
std::vector<IVec2> CellRange::Cells() const {
    std::vector<IVec2> cells;
    for (int z = min.y; z <= max.y; ++z) {
        for (int x = min.x; x <= max.x; ++x) cells.emplace_back(x, z);
    }
    return cells;
}

Grid Grid::Parse(std::string_view text, const std::string& file) {
    // Must list each character of Cell, since whatever passes is cast to it unchecked.
    constexpr std::string_view kKnownCells = ".,*_:+=s~Thfo^A";
    std::vector<std::string_view> rows;
    while (!text.empty()) {
        const std::string_view row = text.substr(0, text.find('\n'));
        // The last row may lack its line break, hence the min.
        text.remove_prefix(std::min(text.size(), row.size() + 1));
        rows.push_back(row);
        const Location where{file, static_cast<int>(rows.size())};
        if (row.size() != rows[0].size()) where.Fail("this row has {} cells, the first {}", row.size(), rows[0].size());
        if (const auto odd = row.find_first_not_of(kKnownCells); odd != std::string_view::npos) {
            where.Fail("'{}' is no kind of cell; these are: {}", row[odd], kKnownCells);
        }
    }
    // Empty text has 0 rows, which is even, so rows[0] is not touched.
    if (rows.size() % 2 == 0 || rows[0].size() % 2 == 0) {
        Location{file, 1}.Fail("a grid has an odd number of rows and of columns, so that one cell is its middle");
    }

    Grid grid;
    // 7 columns and 5 rows give (3, 2): x from -3 to 3, z from -2 to 2.
    grid.half_ = IVec2(rows[0].size() / 2, rows.size() / 2);
    // A new grid already holds one ground cell, which would shift every index by one.
    grid.cells_.clear();
    for (std::string_view row : rows | std::views::reverse) {
        for (char cell : row) grid.cells_.push_back(static_cast<Cell>(cell));
    }
    return grid;
}

Cell Grid::At(IVec2 at) const {
    const Cell cell = cells_[Index(glm::clamp(at, -half_, half_))];
    if (Range().Contains(at)) return cell;
    return IsOneOf(cell, "hfo") ? Cell::Woods : cell == Cell::Deck ? Cell::Water : cell;
}

void Grid::Set(IVec2 at, Cell cell) {
    if (Range().Contains(at)) cells_[Index(at)] = cell;
}

float Grid::HeightAt(IVec2 at) const {
    switch (At(at)) {
        case Cell::Cliff: return kCliffHeight;
        case Cell::Peak: return 2 * kCliffHeight;
        case Cell::Water:
        case Cell::Surf: return kWaterLevel;
        default: return 0;
    }
}

}  // namespace wt::content
