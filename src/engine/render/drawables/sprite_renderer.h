#pragma once

#include "engine/render/drawables/drawable.h"
#include "engine/render/pictures/sprite.h"

namespace wt {

/// Which way a flat picture in the world is turned.
enum class Facing {
    Owner,    ///< In the owner's xy plane, read from -z.
    Camera,   ///< Always square to the view.
    Upright,  ///< Towards the camera, but standing straight.
    Up,       ///< Lying in the owner's xz plane, its top towards +z.
};

/// A picture in the world.
class SpriteRenderer : public Drawable {
public:
    SpriteRenderer() = default;
    SpriteRenderer(Sprite picture, Vec2 worldSize, Facing turned = Facing::Owner);

    Sprite sprite;
    Vec2 size{1};  ///< World units, before the owner's scale. A sprite with borders keeps its corners' shape.
    Facing facing = Facing::Owner;
    Vec2 pivot{0.5f};  ///< (0, 0) puts the bottom left corner at the owner.
    Color color = kWhite;
    float borderScale = 0.01f;  ///< World units for each unit of the sprite's borders.
    bool additive = false;
    bool alwaysOnTop = false;

    void Submit(RenderQueue& queue) override;
};

}  // namespace wt
