#pragma once

#include "engine/math/color.h"
#include "engine/render/pictures/texture.h"

namespace wt {

enum class Shading {
    Toon,   ///< Soft bands of warm light and cool shade, with a thin rim.
    Unlit,  ///< The plain colour.
    Water,  ///< Moving glints, and foam where the vertices' `glow` is high.
};

enum class Blend { Opaque, Transparent, Additive };

/// How a surface is drawn. Vertex colour, `color`, the texture and the renderer's tint are multiplied.
struct Material {
    Shading shading = Shading::Toon;
    Blend blend = Blend::Opaque;
    Color color = kWhite;
    TexturePtr texture;
    float rim = 1;  ///< Strength of the rim light.
    bool doubleSided = false;
    bool fog = true;

    static Material Toon(Color color = kWhite) { return {.color = color}; }
    static Material Unlit(Color color = kWhite) { return {.shading = Shading::Unlit, .color = color}; }
    /// See-through when the colour's alpha is below 1.
    static Material Water(Color color = kWhite) { return {.shading = Shading::Water, .color = color}; }
    /// Unlit, seen from both sides, and as clear as its alphas make it.
    static Material Transparent(Color color = kWhite) {
        return {.shading = Shading::Unlit, .blend = Blend::Transparent, .color = color, .doubleSided = true};
    }
    /// Adds light to what is behind it.
    static Material Additive(Color color = kWhite) {
        return {.shading = Shading::Unlit, .blend = Blend::Additive, .color = color, .doubleSided = true, .fog = false};
    }
};

}  // namespace wt
