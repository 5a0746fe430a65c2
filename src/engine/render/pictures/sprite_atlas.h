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
    /// Between frames: starts afresh once too much has piled up. Regions handed out stay good.
    void Trim();

private:
    struct Entry {
        std::map<int, TextureRegion> byLongSide;
        Bitmap largest;
    };

    static Bitmap Paint(const Sprite::Source& source, Entry& entry, int longSide);
    TextureRegion Pack(const Bitmap& bitmap);
    IVec2 Reserve(IVec2 size);

    std::unordered_map<std::shared_ptr<const Sprite::Source>, Entry> entries_;
    TexturePtr page_;
    std::map<int, IVec2> shelves_;  // The next free spot of the open shelf of each height.
    int pageUsedHeight_ = 0;
    std::size_t texels_ = 0;
};

}  // namespace wt
