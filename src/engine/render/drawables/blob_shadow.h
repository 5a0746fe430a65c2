#pragma once

#include "engine/render/drawables/drawable.h"

namespace wt {

/// Of shadows on the ground: under everything else that is see-through, and so all together in one draw call.
inline constexpr int kShadowSortingOrder = -1000;

/// A soft, level shadow at its owner's position, which grows with the owner's scale. All of them are one draw call.
class BlobShadow : public Drawable {
public:
    BlobShadow() = default;
    explicit BlobShadow(float shadowRadius) : radius(shadowRadius) {}

    float radius = 0.3f;
    float stretch = 1;  ///< Length along the owner's forward over width.
    float opacity = 1;

    void Submit(RenderQueue& queue) override;
};

}  // namespace wt
