#include "engine/render/pictures/sprite_atlas.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/diagnostics/log.h"

namespace wt {
namespace {

constexpr int kPageSize = 1024;
constexpr int kLargestPacked = 400;
constexpr int kShelfStep = 8;
constexpr std::size_t kTexelBudget = 16 << 20;

constexpr float kSmallestSide = 16;
constexpr float kLargestSide = 2048;
constexpr int kSmallestSlowSide = 128;
/// A few more texels than pixels keep a picture crisp when it sits between pixels.
constexpr float kOversampling = 1.2f;
/// Of each frame, for painting. Quick pictures in view are painted whatever they take, but count; one slow one is
/// painted in every frame that asks, however long it takes.
constexpr double kSlowMsPerFrame = 4;
/// What a painting counts for at least, so that a coarse clock cannot let a frame paint without end.
constexpr double kLeastPaintMs = 0.01;

double NowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

float LongSide(Vec2 size) {
    return std::max(size.x, size.y);
}

/// Sizes go in steps of the square root of two, so a sprite that grows on screen is painted only a few times.
int LongSideFor(const Sprite::Source& source, Vec2 pixels) {
    const float native = LongSide(source.nativeSize);
    float wanted = native * LongSide(glm::abs(pixels) / source.nativeSize);
    if (wanted < kLargestPacked) wanted *= kOversampling;
    wanted = std::min(std::max(kSmallestSide, wanted), kLargestSide);
    const float stepped = std::exp2(std::ceil(std::log2(wanted) * 2) / 2);
    return RoundToInt(source.scalable ? stepped : std::min(stepped, native));
}

IVec2 SizeFor(const Sprite::Source& source, int longSide) {
    return glm::max(IVec2(glm::round(source.nativeSize * (longSide / LongSide(source.nativeSize)))), IVec2(1));
}

/// Repeats the outermost pixels once, so that filtering never reaches a neighbour.
Bitmap WithBorder(const Bitmap& bitmap) {
    Bitmap result(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < result.height; ++y) {
        const int row = std::clamp(y - 1, 0, bitmap.height - 1) * bitmap.width;
        for (int x = 0; x < result.width; ++x) {
            result.pixels[y * result.width + x] = bitmap.pixels[row + std::clamp(x - 1, 0, bitmap.width - 1)];
        }
    }
    return result;
}

}  // namespace

TextureRegion SpriteAtlas::Resolve(const std::shared_ptr<const Sprite::Source>& source, Vec2 pixels) {
    const int longSide = LongSideFor(*source, pixels);
    Entry& entry = entries_[source];
    if (const auto found = entry.byLongSide.find(longSide); found != entry.byLongSide.end()) return found->second;
    if (!MayPaint(*source, entry, longSide)) return StandIn(entry);
    return PaintAndPack(*source, entry, longSide);
}

void SpriteAtlas::PaintAhead(const std::shared_ptr<const Sprite::Source>& source, Vec2 pixels, float distance) {
    wishes_.push_back({source, LongSideFor(*source, pixels), distance});
}

void SpriteAtlas::PaintNow(const std::shared_ptr<const Sprite::Source>& source, Vec2 pixels) {
    const int longSide = LongSideFor(*source, pixels);
    Entry& entry = entries_[source];
    if (!entry.byLongSide.contains(longSide)) PaintAndPack(*source, entry, longSide);
}

void SpriteAtlas::PaintAheadNow(double spareMs) {
    // Room is kept for one more slow picture, so that painting ahead never makes the frame late.
    const double limit = std::min(kSlowMsPerFrame, spareMs - kSlowMsPerFrame);
    std::ranges::stable_sort(wishes_, {}, &Wish::distance);
    for (const Wish& wish : wishes_) {
        if (paintMsThisFrame_ >= limit) break;
        Entry& entry = entries_[wish.source];
        if (!entry.byLongSide.contains(wish.longSide)) PaintAndPack(*wish.source, entry, wish.longSide);
    }
    wishes_.clear();
}

void SpriteAtlas::NextFrame(bool still) {
    if (texels_ + keptTexels_ > kTexelBudget) *this = {};
    paintMsThisFrame_ = 0;
    still_ = still;
    wishes_.clear();
}

bool SpriteAtlas::MayPaint(const Sprite::Source& source, const Entry& entry, int longSide) const {
    const bool needsStudio = source.slowToPaint && LongSide(entry.largest.Size()) < longSide;
    return !needsStudio || still_ || paintMsThisFrame_ < kSlowMsPerFrame;
}

TextureRegion SpriteAtlas::PaintAndPack(const Sprite::Source& source, Entry& entry, int longSide) {
    const double start = NowMs();
    Bitmap bitmap;
    Log::Guarded("sprite " + source.name, [&] { bitmap = Paint(source, entry, longSide); });
    paintMsThisFrame_ += std::max(NowMs() - start, kLeastPaintMs);
    return entry.byLongSide[longSide] = Pack(bitmap.pixels.empty() ? Bitmap(1, 1) : bitmap);
}

TextureRegion SpriteAtlas::StandIn(const Entry& entry) {
    if (!entry.byLongSide.empty()) return entry.byLongSide.rbegin()->second;
    if (!clear_.texture) clear_ = Pack(Bitmap(1, 1));
    return clear_;
}

SpriteAtlas::Usage SpriteAtlas::Measure() const {
    Usage usage{.sprites = entries_.size(), .texels = texels_, .keptTexels = keptTexels_, .slowPaints = slowPaints_};
    for (const auto& [source, entry] : entries_) usage.pictures += entry.byLongSide.size();
    return usage;
}

Bitmap SpriteAtlas::Paint(const Sprite::Source& source, Entry& entry, int longSide) {
    if (!source.slowToPaint) return source.paint(SizeFor(source, longSide));
    if (LongSide(entry.largest.Size()) < longSide) {
        keptTexels_ -= entry.largest.pixels.size();
        entry.largest = source.paint(SizeFor(source, std::max(longSide, kSmallestSlowSide)));
        keptTexels_ += entry.largest.pixels.size();
        ++slowPaints_;
    }
    return entry.largest.Resized(SizeFor(source, longSide));
}

TextureRegion SpriteAtlas::Pack(const Bitmap& bitmap) {
    texels_ += bitmap.pixels.size();
    if (LongSide(bitmap.Size()) > kLargestPacked) return {Texture::FromBitmap(bitmap)};
    const Bitmap bordered = WithBorder(bitmap);
    const IVec2 corner = Reserve(bordered.Size());
    page_->Update(corner, bordered);
    return {page_, Vec2(corner + 1) / Vec2(kPageSize), Vec2(corner + 1 + bitmap.Size()) / Vec2(kPageSize)};
}

IVec2 SpriteAtlas::Reserve(IVec2 size) {
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    if (!shelves_.contains(height) || shelves_[height].x + size.x > kPageSize) {
        if (!page_ || pageUsedHeight_ + height > kPageSize) {
            page_ = std::make_shared<Texture>(Texture::Format::Color, IVec2(kPageSize));
            shelves_.clear();
            pageUsedHeight_ = 0;
        }
        shelves_[height] = {0, pageUsedHeight_};
        pageUsedHeight_ += height;
    }
    const IVec2 corner = shelves_[height];
    shelves_[height].x += size.x;
    return corner;
}

}  // namespace wt
