/*
 * Lays finished bitmaps out on larger ones. ContactSheet sizes its cells by the largest picture
 * and centres each picture over its label, while Strip joins frames edge to edge.
 */
#include "gallery/contact_sheet.h"

#include <algorithm>
#include <cmath>

#include "gallery/label.h"

namespace wt::gallery {
namespace {

constexpr Color kPaper = Color::Hex(0xFFF6E3);
/// Between light and dark, so that white shapes and ink outlines both show.
constexpr Color kCell = Color::Hex(0xA9CDE8);
constexpr int kGap = 8;
constexpr int kLabelHeight = 22;

}  // namespace

Bitmap ContactSheet(std::span<const SheetEntry> entries) {
    // At least one pixel, so that the pitch and the sheet keep a size even with no entries.
    IVec2 cell{1, 1};
    for (const SheetEntry& entry : entries) cell = glm::max(cell, entry.picture.Size());
    const IVec2 pitch = cell + IVec2(kGap, kGap + kLabelHeight);
    const int count = std::max(static_cast<int>(entries.size()), 1);
    // Solves columns * pitch.x = rows * pitch.y for a square sheet, with a pitch that includes the
    // gap and label.
    int columns = std::min(CeilToInt(std::sqrt(static_cast<float>(count) * pitch.y / pitch.x)), count);
    const int rows = (count + columns - 1) / columns;
    // Drops columns that the rounding left empty: 5 pictures in 4 columns take 2 rows, and 3
    // columns fill those as well.
    columns = (count + rows - 1) / rows;

    Bitmap sheet(columns * pitch.x + kGap, rows * pitch.y + kGap, kPaper);
    for (int i = 0; i < std::ssize(entries); ++i) {
        const IVec2 corner = IVec2(i % columns, i / columns) * pitch + kGap;
        sheet.Draw(Bitmap(cell.x, cell.y, kCell), corner);
        sheet.Draw(entries[i].picture, corner + (cell - entries[i].picture.Size()) / 2);
        const Bitmap label = Label(entries[i].label, {cell.x, kLabelHeight});
        sheet.Draw(label, corner + IVec2((cell.x - label.width) / 2, cell.y));
    }
    return sheet;
}

Bitmap Strip(std::span<const Bitmap> frames) {
    IVec2 size{0, 0};
    for (const Bitmap& frame : frames) size = {size.x + frame.width, std::max(size.y, frame.height)};
    Bitmap strip(size.x, size.y);
    int x = 0;
    for (const Bitmap& frame : frames) {
        // Shorter frames stand on the bottom edge.
        strip.Draw(frame, {x, size.y - frame.height});
        x += frame.width;
    }
    return strip;
}

}  // namespace wt::gallery
