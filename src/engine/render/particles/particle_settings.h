#pragma once

#include <vector>

#include "engine/render/pictures/sprite.h"

namespace wt {

/// A number that each particle draws for itself: `0.5f` or `{0.3f, 0.8f}`.
struct Between {
    Between(float value = 0) : low(value), high(value) {}
    Between(float from, float to) : low(from), high(to) {}

    float low;
    float high;
};

/// Where particles start, and which way they set off. Up is the owner's y.
enum class EmitterShape {
    Sphere,      ///< Inside a ball, outwards.
    Hemisphere,  ///< Its upper half.
    Cone,        ///< On a level disc, upwards within `coneAngle`.
    Ring,        ///< On a level circle, outwards.
    Box,         ///< Inside `boxSize`, upwards.
};

enum class ParticleFacing {
    Camera,
    Velocity,  ///< Its top points the way that it flies: sparks, rain.
    Up,        ///< Lying level: ripples, shock waves.
};

/// One kind of particle: `{.sprite = Shapes::Star(), .burst = 12, .speed = {2, 4}, .gravity = 6}`.
/// Lengths are world units and grow with the owner's scale; times are seconds.
struct ParticleSettings {
    Sprite sprite;  ///< A soft glow when empty.
    bool additive = false;

    int burst = 0;              ///< At the start of each cycle.
    float rate = 0;             ///< Each second.
    float ratePerDistance = 0;  ///< For each unit that the owner moves.
    float delay = 0;
    float duration = 1;  ///< Of one cycle.
    bool loop = false;
    bool prewarm = false;  ///< A loop starts as if it had long been running.

    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    float coneAngle = 25;  ///< Degrees from the axis.
    Vec3 boxSize{1};
    Vec3 offset{0};

    Between lifetime = 0.6f;
    Between speed = 1;  ///< Negative draws particles inwards.
    Between size = 0.2f;
    Between rotation = 0;  ///< Degrees.
    Between spin = 0;      ///< Degrees a second.

    Vec3 drift{0};      ///< A velocity that all have besides their own.
    float gravity = 0;  ///< Units a second squared; negative rises.
    float drag = 0;     ///< How quickly their own speed dies away, per second.
    float orbit = 0;    ///< Degrees a second around the emitter's up.
    float flutter = 0;  ///< How far they sway from their path.

    std::vector<Color> colors;  ///< Each takes one at random; white when there are none.
    /// Both are spread evenly over a particle's life, and multiply what it started with.
    std::vector<Color> colorOverLife = {kWhite, kWhite, kWhite, kWhite.WithAlpha(0)};
    std::vector<float> sizeOverLife;

    ParticleFacing facing = ParticleFacing::Camera;
    float stretch = 1;       ///< Height over width.
    bool worldSpace = true;  ///< Else they move with the owner.
    bool unscaledTime = false;
    bool alwaysOnTop = false;
    int maxParticles = 300;
};

}  // namespace wt
