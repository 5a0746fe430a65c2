#pragma once

#include <map>
#include <memory>
#include <unordered_map>

#include "engine/render/pictures/sprite.h"

namespace wt {

struct Sprite::Source {
    std::string name;
    Vec2 nativeSize{0};
    Painter paint;
    bool slowToPaint = false;  ///< Smaller sizes are then shrunk from the largest picture so far.
    bool scalable = true;      ///< Else painting it above its native size gains nothing.
    TextureRegion region;      ///< In place of `paint`.
};

/// Paints sprites at the sizes asked for and packs them into shared textures. One for each run.
class SpriteAtlas {
public:
    TextureRegion Resolve(const std::shared_ptr<const Sprite::Source>& source, Vec2 pixels);
    /// Between frames: starts afresh once too much has piled up, the pictures kept to shrink from included.
    /// Regions handed out stay good.
    void Trim();

    struct Usage {
        std::size_t sprites = 0;
        std::size_t pictures = 0;    ///< Sizes painted, over all sprites.
        std::size_t texels = 0;      ///< Packed since the last fresh start.
        std::size_t keptTexels = 0;  ///< Of the largest pictures kept to shrink from.
    };
    Usage Measure() const;

private:
    struct Entry {
        std::map<int, TextureRegion> byLongSide;
        Bitmap largest;
    };

    Bitmap Paint(const Sprite::Source& source, Entry& entry, int longSide);
    TextureRegion Pack(const Bitmap& bitmap);
    IVec2 Reserve(IVec2 size);

    std::unordered_map<std::shared_ptr<const Sprite::Source>, Entry> entries_;
    TexturePtr page_;
    std::map<int, IVec2> shelves_;  // The next free spot of the open shelf of each height.
    int pageUsedHeight_ = 0;
    std::size_t texels_ = 0;
    std::size_t keptTexels_ = 0;
};

}  // namespace wt
