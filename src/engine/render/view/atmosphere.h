#pragma once

#include "engine/math/color.h"

namespace wt {

/// A gradient all around, with a band of clouds over the horizon.
struct Sky {
    Color top = Color::Hex(0x3D9BF2);
    Color horizon = Color::Hex(0xCDEFFF);
    Color bottom = Color::Hex(0xB4E2F7);
    Color clouds = kWhite;  ///< Alpha 0 for none.
};

/// Haze that thickens between two distances from the camera.
struct Fog {
    bool enabled = false;
    Color color = Color::Hex(0xCDEFFF);
    float start = 14;
    float end = 60;
};

struct Atmosphere {
    Sky sky;
    Fog fog;

    /// That of every screen camera that has none of its own.
    static Atmosphere& World();
};

}  // namespace wt
