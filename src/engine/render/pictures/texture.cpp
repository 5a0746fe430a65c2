/*
 * Keeps a picture's texels in main memory and stamps each row with the revision that last wrote
 * it, so that a reader who remembers a revision can fetch just the rows changed since. Colour and
 * mask updates both end in one checked write. A render texture holds no bytes here and only
 * changes its size.
 */
#include "engine/render/pictures/texture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/io/storage/content.h"

namespace wt {
namespace {

constexpr float kFitStepsPerOctave = 4;
constexpr int kFitSteps = 8;

int BytesPerTexel(Texture::Format format) {
    return format == Texture::Format::Color ? 4 : format == Texture::Format::Mask ? 1 : 0;
}

}  // namespace

// The byte and row counts use the clamped `size_`, which is declared before them and so is set
// first.
Texture::Texture(Format format, IVec2 size, TextureOptions options)
    : format_(format),
      size_(glm::max(size, IVec2(1))),
      options_(options),
      bytes_(static_cast<std::size_t>(size_.x) * size_.y * BytesPerTexel(format)),
      rowRevisions_(size_.y) {}

TexturePtr Texture::FromBitmap(const Bitmap& bitmap, TextureOptions options) {
    auto texture = std::make_shared<Texture>(Format::Color, bitmap.Size(), options);
    texture->Update({0, 0}, bitmap);
    return texture;
}

TexturePtr Texture::Load(std::string_view contentPath, TextureOptions options) {
    const std::string bytes = Content::Read(contentPath);
    return FromBitmap(contentPath.ends_with(".svg") ? Bitmap::FromSvg(bytes) : Bitmap::FromPng(bytes), options);
}

void Texture::Update(IVec2 corner, const Bitmap& bitmap) {
    std::vector<std::uint8_t> premultiplied(bitmap.pixels.size() * 4);
    auto out = premultiplied.begin();
    for (const std::uint32_t pixel : bitmap.pixels) {
        const std::uint32_t alpha = pixel >> 24;
        // Adding 127 rounds to the nearest value: a channel of 200 at alpha 128 gives 25727 / 255
        // = 100.
        for (const int shift : {0, 8, 16}) *out++ = ((pixel >> shift & 255) * alpha + 127) / 255;
        *out++ = alpha;
    }
    Write(Format::Color, corner, bitmap.Size(), premultiplied);
}

void Texture::UpdateMask(IVec2 corner, IVec2 size, std::span<const std::uint8_t> values) {
    Write(Format::Mask, corner, size, values);
}

void Texture::Write(Format format, IVec2 corner, IVec2 size, std::span<const std::uint8_t> bytes) {
    const std::size_t texel = BytesPerTexel(format);
    const bool inside = std::min({corner.x, corner.y, size.x, size.y}) >= 0 && corner.x + size.x <= size_.x &&
                        corner.y + size.y <= size_.y;
    // Checked before anything is touched, so an update that throws leaves the texels and revisions
    // as they were.
    if (format != format_ || !inside || bytes.size() < texel * size.x * size.y) {
        throw std::invalid_argument("the update does not fit the texture");
    }
    ++revision_;
    for (int y = 0; y < size.y; ++y) {
        std::ranges::copy(bytes.subspan(texel * size.x * y, texel * size.x),
                          bytes_.begin() + texel * (size_.x * (corner.y + y) + corner.x));
        rowRevisions_[corner.y + y] = revision_;
    }
}

// Trims unchanged rows from both ends, so unchanged rows in between are included: of 8 rows with 2
// and 5 changed, it gives {2, 6}. With no change both values equal the height, an empty range.
IVec2 Texture::RowsChangedSince(std::uint32_t revision) const {
    IVec2 rows{0, size_.y};
    while (rows.x < rows.y && rowRevisions_[rows.x] <= revision) ++rows.x;
    while (rows.x < rows.y && rowRevisions_[rows.y - 1] <= revision) --rows.y;
    return rows;
}

void Texture::Resize(IVec2 size) {
    size_ = glm::max(size, IVec2(1));
    rowRevisions_.assign(size_.y, revision_);
}

void RenderTexture::FitTo(Vec2 pixels) {
    // The more demanding side decides, so that both are covered. At full size 512, 200 pixels are
    // a share of 0.39, which gives 5 steps down and a side of 215.
    const float share = std::max(pixels.x / fullSize_.x, pixels.y / fullSize_.y);
    // The most steps down whose size still covers the pixels; the small slack keeps an exact step from rounding up.
    const float stepsDown = share > 0 ? std::floor(-std::log2(share) * kFitStepsPerOctave + 1e-3f) : kFitSteps;
    const int wanted = static_cast<int>(std::clamp(stepsDown, 0.0f, static_cast<float>(kFitSteps)));
    // From step 5, a wanted 4 is taken at once, a 6 is ignored and a 7 is taken.
    if (wanted < step_ || wanted >= step_ + 2) step_ = wanted;
    Resize(IVec2(glm::round(Vec2(fullSize_) * std::exp2(-step_ / kFitStepsPerOctave))));
}

}  // namespace wt
