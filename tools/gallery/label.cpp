/*
 * Draws a line of text with FreeType. Label measures the text, draws it glyph by glyph through
 * Inked, and narrows the result if it exceeds the room.
 */
#include "gallery/label.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace wt::gallery {
namespace {

constexpr Color kInk = Color::Hex(0x2B2D4A);
constexpr float kFontShare = 0.7f;
constexpr float kBaselineShare = 0.75f;

Bitmap Inked(const FT_Bitmap& glyph) {
    Bitmap bitmap(glyph.width, glyph.rows);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x)
            bitmap.Set(x, y, kInk.WithAlpha(glyph.buffer[y * glyph.pitch + x] / 255.0f));
    }
    return bitmap;
}

}  // namespace

Bitmap Label(std::string_view text, IVec2 room) {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    // Closing the library also frees its faces, so the face needs no owner of its own, even when
    // the throw below leaves early.
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library, FT_Done_FreeType);
    FT_Face face = nullptr;
    if (FT_New_Face(library, WILDTRAIL_LABEL_FONT, 0, &face))
        throw std::runtime_error("cannot read " WILDTRAIL_LABEL_FONT);
    FT_Set_Pixel_Sizes(face, 0, RoundToInt(room.y * kFontShare));

    const auto advance = [&](char letter) {
        // Advances come in 64ths of a pixel.
        return FT_Load_Char(face, letter, FT_LOAD_RENDER) ? 0 : static_cast<int>(face->glyph->advance.x / 64);
    };
    // Starts at 1, so that empty text still has a bitmap.
    int width = 1;
    for (const char letter : text) width += advance(letter);

    Bitmap line(width, room.y);
    IVec2 pen(0, room.y * kBaselineShare);
    for (const char letter : text) {
        // Loads the glyph into the face's single slot, so it must come before the drawing that
        // reads it.
        const int step = advance(letter);
        // `bitmap_top` counts upwards from the baseline, while y runs downwards.
        line.Draw(Inked(face->glyph->bitmap), pen + IVec2(face->glyph->bitmap_left, -face->glyph->bitmap_top));
        pen.x += step;
    }
    return line.Resized({std::min(width, room.x), room.y});
}

}  // namespace wt::gallery
