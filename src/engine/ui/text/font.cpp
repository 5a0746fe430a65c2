/*
 * Draws letters on first request into a shared distance-field atlas and gives their measures in
 * ems. A new letter is rendered at three times the atlas's scale, two distance maps tell how far
 * each pixel lies from the outline, and their average per texel is packed onto a shelf of the
 * atlas. Advances are cached apart from glyphs, so measuring text takes no atlas space. Both go
 * through the face's one glyph slot, which each load overwrites.
 */
#include "engine/ui/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <stdexcept>

#include "engine/core/run/runtime.h"
#include "engine/io/storage/content.h"

namespace wt::ui {
namespace {

constexpr const char* kFontFile = "fonts/Quicksand-Bold.ttf";
constexpr int kAtlasSide = 1024;
constexpr int kOversample = 3;
constexpr float kPixelsPerEm = Font::kTexelsPerEm * kOversample;

/// For each pixel, the distance to the nearest one that `isSeed`, found by two sweeps that pass offsets along.
template <class IsSeed>
std::vector<float> Distances(IVec2 size, const IsSeed& isSeed) {
    constexpr int kFar = 1000;
    std::vector<IVec2> nearest(size.x * size.y);
    std::vector<int> reach(nearest.size());  // The squared length of each offset.
    for (int i = 0; i < size.x * size.y; ++i) {
        const bool seed = isSeed(i % size.x, i / size.x);
        nearest[i] = IVec2(seed ? 0 : kFar);
        reach[i] = seed ? 0 : 2 * kFar * kFar;
    }
    // An offset points from a pixel to its seed, so a neighbour's offer is its own offset plus the
    // step to it. Two right of and one below a lone seed gives (-2, -1), a distance of about 2.24.
    const auto adopt = [&](int at, int from, IVec2 step) {
        const IVec2 offer = nearest[from] + step;
        const int squared = offer.x * offer.x + offer.y * offer.y;
        if (squared < reach[at]) {
            nearest[at] = offer;
            reach[at] = squared;
        }
    };
    // The first pass carries seeds down and the second up. Each row builds on the finished row
    // before it, then spreads right and left.
    for (const int step : {1, -1}) {
        for (int y = step > 0 ? 0 : size.y - 1; y >= 0 && y < size.y; y += step) {
            const int row = y * size.x;
            const int before = (y - step) * size.x;
            const bool hasRowBefore = y - step >= 0 && y - step < size.y;
            for (int x = 0; x < size.x; ++x) {
                if (hasRowBefore) {
                    if (x > 0) adopt(row + x, before + x - 1, {-1, -step});
                    adopt(row + x, before + x, {0, -step});
                    if (x + 1 < size.x) adopt(row + x, before + x + 1, {1, -step});
                }
                if (x > 0) adopt(row + x, row + x - 1, {-1, 0});
            }
            for (int x = size.x - 2; x >= 0; --x) adopt(row + x, row + x + 1, {1, 0});
        }
    }
    std::vector<float> distances;
    distances.reserve(reach.size());
    for (const int squared : reach) distances.push_back(std::sqrt(static_cast<float>(squared)));
    return distances;
}

std::vector<std::uint8_t> DistanceField(const FT_Bitmap& bitmap, IVec2 cell) {
    constexpr int kMargin = Font::kSpreadTexels * kOversample;
    const auto inked = [&](int x, int y) {
        // A negative coordinate wraps to a huge unsigned value, so the one comparison below makes
        // the margin blank on both sides.
        const auto column = static_cast<unsigned>(x - kMargin);
        const auto row = static_cast<unsigned>(y - kMargin);
        return column < bitmap.width && row < bitmap.rows && bitmap.buffer[row * bitmap.pitch + column] > 127;
    };
    const IVec2 size = cell * kOversample;
    const auto toInk = Distances(size, inked);
    const auto toBlank = Distances(size, [&](int x, int y) { return !inked(x, y); });

    std::vector<float> sums(cell.x * cell.y);
    for (int i = 0; i < size.x * size.y; ++i) {
        // The outline lies half a pixel from the centres beside it: +0.5 for an inked pixel next
        // to a blank one, -0.5 for the blank one.
        const float inside = toInk[i] == 0 ? toBlank[i] - 0.5f : 0.5f - toInk[i];
        sums[i / size.x / kOversample * cell.x + i % size.x / kOversample] += inside;
    }
    std::vector<std::uint8_t> field;
    field.reserve(sums.size());
    for (const float sum : sums) {
        // The outline maps to 0.5 and the 30-pixel margin spans the rest. Nine pixels averaging 6
        // outside give 0.5 - 6 / 60 = 0.4, stored as 102.
        field.push_back(static_cast<std::uint8_t>(
            std::lround(Clamp01(0.5f + sum / (kOversample * kOversample) / (2 * kMargin)) * 255)));
    }
    return field;
}

}  // namespace

Font& Font::Get() {
    return Runtime::Get<Font>();
}

Font::Font()
    : file_(Content::Read(kFontFile)), atlas_(std::make_shared<Texture>(Texture::Format::Mask, IVec2(kAtlasSide))) {
    const auto* bytes = reinterpret_cast<const FT_Byte*>(file_.data());
    // The face reads these bytes in place, so file_ must stay unchanged while the face lives.
    if (FT_Init_FreeType(&library_) ||
        FT_New_Memory_Face(library_, bytes, static_cast<FT_Long>(file_.size()), 0, &face_)) {
        throw std::runtime_error(std::string("cannot read the font ") + kFontFile);
    }
    FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(kPixelsPerEm));
}

Font::~Font() {
    // This closes the face too, before file_ is freed.
    FT_Done_FreeType(library_);
}

void Font::Load(char32_t letter, int flags) {
    FT_Load_Char(face_, FT_Get_Char_Index(face_, letter) ? letter : U'?', FT_LOAD_NO_HINTING | flags);
}

float Font::Advance(char32_t letter) {
    const auto [entry, isNew] = advances_.try_emplace(letter);
    if (isNew) {
        Load(letter, FT_LOAD_DEFAULT);
        // FreeType counts in 64ths of a pixel: 5184 is 81 pixels, or 0.5625 em.
        entry->second = static_cast<float>(face_->glyph->advance.x) / 64 / kPixelsPerEm;
    }
    return entry->second;
}

const Font::Glyph& Font::GlyphOf(char32_t letter) {
    const auto [entry, isNew] = glyphs_.try_emplace(letter);
    if (isNew) entry->second = Render(letter);
    return entry->second;
}

bool Font::DrawAhead(int count) {
    constexpr char32_t kLastPrintable = U'~';
    for (; count > 0 && nextAhead_ <= kLastPrintable; --count, ++nextAhead_) {
        Advance(nextAhead_);
        GlyphOf(nextAhead_);
    }
    return nextAhead_ <= kLastPrintable;
}

Font::Glyph Font::Render(char32_t letter) {
    Load(letter, FT_LOAD_RENDER);
    const FT_GlyphSlotRec& slot = *face_->glyph;
    if (slot.bitmap.width == 0) return {};
    // Rounded up to whole texels, plus the spread on both sides: 85 by 100 pixels take 49 by 54
    // texels.
    const IVec2 cell = (IVec2(slot.bitmap.width, slot.bitmap.rows) + kOversample - 1) / kOversample + 2 * kSpreadTexels;
    // A full shelf is closed, and the next starts below its tallest cell.
    if (pen_.x + cell.x > kAtlasSide) pen_ = {0, pen_.y + std::exchange(shelfHeight_, 0)};
    // With no height left, a letter borrows the question mark's glyph; the question mark itself
    // comes out blank.
    if (pen_.y + cell.y > kAtlasSide) return letter == U'?' ? Glyph() : GlyphOf(U'?');

    const IVec2 corner = std::exchange(pen_, pen_ + IVec2(cell.x, 0));
    shelfHeight_ = std::max(shelfHeight_, cell.y);
    atlas_->UpdateMask(corner, cell, DistanceField(slot.bitmap, cell));

    // The bitmap's offsets are from the pen, with y up. The corner moves out by the spread, so
    // that the box covers the whole cell and not just the ink.
    const Vec2 topLeft =
        Vec2(slot.bitmap_left, slot.bitmap_top) / kPixelsPerEm + Vec2(-kSpreadTexels, kSpreadTexels) / kTexelsPerEm;
    const Vec2 size = Vec2(cell) / kTexelsPerEm;
    return {{topLeft - Vec2(0, size.y), topLeft + Vec2(size.x, 0)},
            Vec2(corner) / float{kAtlasSide},
            Vec2(corner + cell) / float{kAtlasSide}};
}

}  // namespace wt::ui
