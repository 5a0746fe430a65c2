#pragma once

#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/pictures/sprite.h"

namespace wt {

struct Sprite::Source {
    std::string name;
    Vec2 nativeSize{0};
    Painter paint;
    bool slowToPaint = false;  ///< Smaller sizes are then shrunk from the largest picture so far.
    bool scalable = true;      ///< Else painting it above its native size gains nothing: a bitmap, a soft SVG.
    TextureRegion region;      ///< In place of `paint`.
    mutable std::optional<Bitmap> outline;  ///< Once asked for.
};

/// Paints sprites at the sizes asked for and packs them into shared textures. One for each run.
///
/// Slow pictures share a slice of each frame's time, so that a screen that fills with them comes in over a few
/// frames instead of stalling one. Until its turn comes, such a picture is drawn from another size of it, or not at
/// all. Those that are about to come into view are painted ahead in what is left of the slice.
class SpriteAtlas {
public:
    TextureRegion Resolve(const std::shared_ptr<const Sprite::Source>& source, Vec2 pixels);
    /// Asks for a picture that is not in view yet. The nearest to view, in pixels, are painted first.
    void PaintAhead(const std::shared_ptr<const Sprite::Source>& source, Vec2 pixels, float distance);
    /// Paints a picture that is not in view yet, unless it has that size already, outside the frame's slice.
    void PaintNow(const std::shared_ptr<const Sprite::Source>& source, Vec2 pixels);
    /// Spends what the frame has left of its slice on the pictures asked for ahead, as far as the time that the frame
    /// can spare allows, and forgets the rest of them.
    void PaintAheadNow(double spareMs);
    /// Spent on painting since the frame began.
    double PaintedMs() const { return paintMsThisFrame_; }
    /// Between frames: gives the next one its slice, or all the time it needs for a still picture, and starts afresh
    /// once too much has piled up, the pictures kept to shrink from included. Regions handed out stay good.
    void NextFrame(bool still = false);

    struct Usage {
        std::size_t sprites = 0;
        std::size_t pictures = 0;    ///< Sizes painted, over all sprites.
        std::size_t texels = 0;      ///< Packed since the last fresh start.
        std::size_t keptTexels = 0;  ///< Of the largest pictures kept to shrink from.
        std::size_t slowPaints = 0;  ///< Slow pictures painted afresh rather than shrunk, since the last fresh start.
    };
    Usage Measure() const;

private:
    struct Entry {
        std::map<int, TextureRegion> byLongSide;
        Bitmap largest;
    };
    struct Wish {
        std::shared_ptr<const Sprite::Source> source;
        int longSide = 0;
        float distance = 0;
    };

    /// True when a picture of that size can be had without the studio, or the frame's slice allows it.
    bool MayPaint(const Sprite::Source& source, const Entry& entry, int longSide) const;
    TextureRegion PaintAndPack(const Sprite::Source& source, Entry& entry, int longSide);
    /// Another size of the picture, or a clear texel.
    TextureRegion StandIn(const Entry& entry);
    Bitmap Paint(const Sprite::Source& source, Entry& entry, int longSide);
    TextureRegion Pack(const Bitmap& bitmap);
    IVec2 Reserve(IVec2 size);

    std::unordered_map<std::shared_ptr<const Sprite::Source>, Entry> entries_;
    TexturePtr page_;
    std::map<int, IVec2> shelves_;  // The next free spot of the open shelf of each height.
    int pageUsedHeight_ = 0;
    std::size_t texels_ = 0;
    std::size_t keptTexels_ = 0;
    std::size_t slowPaints_ = 0;
    TextureRegion clear_;
    double paintMsThisFrame_ = 0;
    bool still_ = false;
    std::vector<Wish> wishes_;
};

}  // namespace wt
