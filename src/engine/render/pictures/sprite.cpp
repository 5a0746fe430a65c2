/*
 * Finds, builds and shares the sources behind sprites. A `Sprite` is a light handle: a shared
 * source plus borders of its own. A source either has a painter, whose pictures come from the
 * `SpriteAtlas` at the size asked for, or a texture region that is ready to use. Names and SVG
 * texts go through one cache, while bitmaps, painters and textures make a new source on each call.
 * A sprite without a source is valid, and its methods return empty results.
 */
#include "engine/render/pictures/sprite.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/core/diagnostics/log.h"
#include "engine/core/run/runtime.h"
#include "engine/io/storage/content.h"
#include "engine/render/pictures/sprite_atlas.h"

namespace wt {
namespace {

using SourcePtr = std::shared_ptr<const Sprite::Source>;

/// The numbers in an attribute of the root element.
std::vector<float> RootNumbers(std::string_view svg, const std::string& attribute) {
    const std::size_t start = svg.find("<svg");
    if (start == std::string_view::npos) return {};
    std::string root(svg.substr(start, svg.find('>', start) - start));
    // Line breaks and commas become spaces, so that the search below finds an attribute on a new
    // line and `strtof` can read `0,0,64,64`.
    std::ranges::replace_if(
        root, [](unsigned char c) { return std::isspace(c) || c == ','; }, ' ');
    // The leading space keeps `width` from matching inside `stroke-width`.
    const std::size_t at = root.find(' ' + attribute + '=');
    if (at == std::string::npos) return {};

    std::vector<float> numbers;
    // The 3 skips the space, the equals sign and the opening quote.
    const char* text = root.c_str() + std::min(root.size(), at + attribute.size() + 3);
    for (char* end = nullptr;; text = end) {
        const float number = std::strtof(text, &end);
        // Reading ends at the first thing that is no number, such as the closing quote or a unit:
        // `64px` gives 64. A percentage is no size, so `100%` gives nothing and `SvgSize` falls
        // back on the view box.
        if (end == text || *end == '%') return numbers;
        numbers.push_back(number);
    }
}

Vec2 SvgSize(std::string_view svg) {
    const auto width = RootNumbers(svg, "width"), height = RootNumbers(svg, "height"),
               box = RootNumbers(svg, "viewBox");
    Vec2 size{0};
    if (box.size() == 4) size = {box[2], box[3]};
    // A declared width and height win over the view box, but only as a pair.
    if (!width.empty() && !height.empty()) size = {width[0], height[0]};
    if (size.x <= 0 || size.y <= 0) throw std::runtime_error("the SVG declares no size");
    return size;
}

SourcePtr Share(Sprite::Source source) {
    // At least one unit each way, since `ToBitmap` divides by this size.
    source.nativeSize = glm::max(source.nativeSize, Vec2(1));
    return std::make_shared<const Sprite::Source>(std::move(source));
}

/// A glow or a fan of rays has no edge to keep sharp, so its root says `data-soft="true"`: it is painted no larger
/// than the size it declares and stretched beyond, which saves painting a large soft gradient when a screen opens.
bool IsSoft(std::string_view svg) {
    const std::string_view root = svg.substr(0, svg.find('>', svg.find("<svg")));
    return root.find(R"(data-soft="true")") != std::string_view::npos;
}

SourcePtr SvgSource(std::string_view name, std::string svg) {
    // The size and the softness must be read before the next line moves the text into the painter.
    Sprite::Source source{.name = std::string(name), .nativeSize = SvgSize(svg), .scalable = !IsSoft(svg)};
    source.paint = [svg = std::move(svg)](IVec2 pixels) { return Bitmap::FromSvg(svg, pixels); };
    return Share(std::move(source));
}

SourcePtr BitmapSource(std::string_view name, Bitmap bitmap) {
    Sprite::Source source{.name = std::string(name), .nativeSize = bitmap.Size(), .scalable = false};
    // The painter owns the full bitmap and resizes from it each time, so quality does not suffer
    // from an earlier, smaller painting.
    source.paint = [bitmap = std::move(bitmap)](IVec2 pixels) { return bitmap.Resized(pixels); };
    return Share(std::move(source));
}

std::optional<std::string> FindFile(std::string_view name) {
    // The first match wins: `icons/` before the root, and within each folder SVG before PNG.
    for (const char* folder : {"icons/", ""}) {
        for (const char* extension : {".svg", ".png"}) {
            std::string path = folder + std::string(name) + extension;
            if (Content::Exists(path)) return path;
        }
    }
    return std::nullopt;
}

SourcePtr LoadSource(std::string_view name) {
    const auto path = FindFile(name);
    if (!path) throw std::runtime_error("there is no such picture");
    std::string bytes = Content::Read(*path);
    return path->ends_with(".svg") ? SvgSource(name, std::move(bytes)) : BitmapSource(name, Bitmap::FromPng(bytes));
}

/// Sources never change, so every run shares them. A failure is logged each time, and gives null.
template <class Make>
SourcePtr Cached(std::string_view key, Make make) {
    static std::mutex mutex;
    static std::map<std::string, SourcePtr, std::less<>> cache;
    // Held while the source is made, so two threads cannot load the same picture twice. `make`
    // must not come back to `Cached`, because this mutex cannot be locked again by its holder.
    const std::scoped_lock lock(mutex);
    if (const auto found = cache.find(key); found != cache.end()) return found->second;
    try {
        // When `make` throws, nothing is stored, so the next request tries again. What is stored
        // stays for the rest of the program.
        return cache.emplace(key, make()).first->second;
    } catch (const std::exception& error) {
        // Cut to 60 characters, because the key of an SVG is its whole text.
        Log::Error("sprite \"{:.60}\": {}", key, error.what());
        return nullptr;
    }
}

}  // namespace

Sprite::Sprite(std::string_view name) {
    if (!name.empty()) source_ = Cached(name, [&] { return LoadSource(name); });
}

bool Sprite::Exists(std::string_view name) {
    return FindFile(name).has_value();
}

Sprite Sprite::From(std::shared_ptr<const Source> source) {
    Sprite sprite;
    sprite.source_ = std::move(source);
    return sprite;
}

Sprite Sprite::FromSvg(std::string_view svg) {
    return From(Cached(svg, [&] { return SvgSource("svg", std::string(svg)); }));
}

Sprite Sprite::FromBitmap(Bitmap bitmap) {
    return From(BitmapSource("bitmap", std::move(bitmap)));
}

Sprite Sprite::FromPainter(std::string name, Vec2 nativeSize, Painter paint) {
    // Marked as slow, which makes `Outline` return an empty picture rather than paint it.
    return From(
        Share({.name = std::move(name), .nativeSize = nativeSize, .paint = std::move(paint), .slowToPaint = true}));
}

Sprite Sprite::FromTexture(TexturePtr texture) {
    return FromRegion({std::move(texture)});
}

Sprite Sprite::FromRegion(TextureRegion region) {
    if (!region.texture) return {};
    // A mirrored region has its corners swapped, hence the absolute value. From 0.25 to 0.75 of a
    // 256 pixel texture is 128.
    const Vec2 size = glm::abs(region.uvBottomRight - region.uvTopLeft) * Vec2(region.texture->Size());
    return From(Share({.name = "texture", .nativeSize = size, .region = std::move(region)}));
}

const std::string& Sprite::Name() const {
    static const std::string kNone;
    return source_ ? source_->name : kNone;
}

Vec2 Sprite::NativeSize() const {
    return source_ ? source_->nativeSize : Vec2(0);
}

Sprite Sprite::WithBorders(SpriteBorders borders) const {
    // The copy shares the source; only the handle's borders differ.
    Sprite sprite = *this;
    sprite.borders_ = borders;
    return sprite;
}

TextureRegion Sprite::Resolve(Vec2 pixels) const {
    if (!source_) return {};
    // A ready region is returned as it is, whatever size was asked for.
    return source_->paint ? Runtime::Get<SpriteAtlas>().Resolve(source_, pixels) : source_->region;
}

void Sprite::PaintAhead(Vec2 pixels, float distance) const {
    if (source_ && source_->paint) Runtime::Get<SpriteAtlas>().PaintAhead(source_, pixels, distance);
}

void Sprite::PaintNow(Vec2 pixels) const {
    if (source_ && source_->paint) Runtime::Get<SpriteAtlas>().PaintNow(source_, pixels);
}

Bitmap Sprite::ToBitmap(IVec2 size) const {
    if (!source_ || !source_->paint) return Bitmap(size.x, size.y);
    // The smaller ratio keeps the proportions: 64 by 32 in a room of 48 by 48 gives 0.75 and so 48
    // by 24. The result may thus be smaller than `size`, but never below one pixel.
    const Vec2 room = Vec2(size) / source_->nativeSize;
    return source_->paint(glm::max(IVec2(glm::round(source_->nativeSize * std::min(room.x, room.y))), IVec2(1)));
}

const Bitmap& Sprite::Outline() const {
    static constexpr int kOutlineSide = 48;  // Pixels of the longer side.
    static const Bitmap kNone;
    if (!source_ || !source_->paint || source_->slowToPaint) return kNone;
    // Painted on first use and kept in the source, so all sprites that share it share the outline.
    // The reference lasts as long as the source does.
    if (!source_->outline) source_->outline = ToBitmap(IVec2(kOutlineSide));
    return *source_->outline;
}

}  // namespace wt
