/*
 * Supplies ready-made particle settings, which callers adjust and stack into effects, and turns
 * such stacks into particle systems. A layer is plain data until AddEmitter or the function inside
 * Effect adds one system for it to an object. The designated initialisers must keep the order in
 * which ParticleSettings declares its fields, and fields left out keep their defaults.
 */
#include "game/monsters/effects/particle_kit.h"

#include "engine/render/particles/particle_system.h"
#include "engine/render/pictures/shapes.h"
#include "game/core/data/ids.h"
#include "game/ui/theme.h"

namespace wt::fx {

namespace {

// Keeps a flat ring out of the plane of the ground, where the two surfaces would flicker through
// each other.
constexpr float kOffTheGround = 0.03f;

// White throughout, so that only the alpha changes and the layer keeps its own colour.
const Colors kFadeOut = {kWhite, kWhite.WithAlpha(0.8f), kWhite.WithAlpha(0)};

}  // namespace

ElementLook LookOf(int element) {
    // Read before the switch, so the element must be a valid index here; the default case does not
    // help with one out of range.
    const Color color = theme::kElements[element];
    const auto look = [&](Sprite piece, Sprite accent, std::uint32_t light, std::uint32_t deep) {
        // The element's own colour is listed twice, so an even pick gives it to half of the pieces
        // and a quarter each to the light and the deep shade.
        return ElementLook{
            std::move(piece), std::move(accent), color, {color, color, Color::Hex(light), Color::Hex(deep)}};
    };
    switch (element) {
        case Element::Grass: return look(Shapes::Leaf(), Shapes::Sparkle(), 0xD4F56A, 0x23913F);
        case Element::Fire: return look(Shapes::Flame(), Shapes::Disc(), 0xFFD23F, 0xE8382B);
        case Element::Water: return look(Shapes::Drop(), Shapes::Bubble(), 0xB5ECFF, 0x2468E0);
        case Element::Ghost: return look(Shapes::Flame(), Shapes::Star(), 0xE2C4FF, 0x5636A8);
        case Element::Ice: return look(Shapes::Shard(), Shapes::Snowflake(), 0xFFFFFF, 0x45A8E8);
        default: return look(Shapes::Bolt(), Shapes::Sparkle(), 0xFFF9C4, 0xFF9F1C);
    }
}

ParticleSettings Flash(Color color, float size) {
    return {.additive = true,
            .burst = 1,
            .lifetime = 0.22f,
            .speed = 0,
            .size = size,
            .colors = {color},
            .colorOverLife = kFadeOut,
            .sizeOverLife = {0.6f, 1, 0.8f},
            .alwaysOnTop = true};
}

ParticleSettings Wave(Color color, float size, ParticleFacing facing, float delay) {
    // A ring on the ground lasts about twice as long as one facing the camera. It grows fast and
    // then slows: at size 2 it starts at 0.3 and has reached 1.3 by the second key.
    return {.sprite = Shapes::Ring(),
            .burst = 1,
            .delay = delay,
            .offset = {0, kOffTheGround, 0},
            .lifetime = facing == ParticleFacing::Up ? 0.55f : 0.28f,
            .speed = 0,
            .size = size,
            .colors = {color},
            .colorOverLife = kFadeOut,
            .sizeOverLife = {0.15f, 0.65f, 0.88f, 1},
            .facing = facing};
}

ParticleSettings Stamp(Sprite sprite, Color color, float size, float seconds) {
    // The colour stays constant, so the picture leaves by shrinking to nothing, not by fading.
    return {.sprite = std::move(sprite),
            .burst = 1,
            .lifetime = seconds,
            .speed = 0,
            .size = size,
            .rotation = {-20, 20},
            .colors = {color},
            .colorOverLife = {kWhite},
            .sizeOverLife = {0.5f, 1, 0.85f, 0},
            .alwaysOnTop = true};
}

ParticleSettings Burst(Sprite sprite, Colors colors, int count, float speed, float size) {
    // Speed and size are upper limits: a speed of 4 and a size of 0.2 give pieces at 2 to 4, sized
    // 0.12 to 0.2. Drag takes the first rush away, and gravity then pulls them down.
    return {.sprite = std::move(sprite),
            .burst = count,
            .radius = 0.08f,
            .lifetime = {0.45f, 0.8f},
            .speed = {speed * 0.5f, speed},
            .size = {size * 0.6f, size},
            .rotation = {0, 360},
            .spin = {-300, 300},
            .drift = {0, 0.5f, 0},
            .gravity = 3.5f,
            .drag = 3,
            .colors = std::move(colors),
            .sizeOverLife = {0.6f, 1, 0.9f, 0.3f}};
}

ParticleSettings Streaks(Color color, int count, float speed) {
    // Each shard is turned along its flight and stretched, which makes a line of it.
    return {.sprite = Shapes::Shard(),
            .burst = count,
            .radius = 0.1f,
            .lifetime = {0.16f, 0.28f},
            .speed = {speed * 0.7f, speed},
            .size = {0.05f, 0.08f},
            .drag = 4,
            .colors = {color, kWhite},
            .sizeOverLife = {1, 1, 0.2f},
            .facing = ParticleFacing::Velocity,
            .stretch = 4.5f,
            .alwaysOnTop = true};
}

ParticleSettings Puffs(Colors colors, int count, float speed, float size) {
    // The hemisphere keeps the cloud from spreading into the ground, and the negative gravity lets
    // it lift. The starting radius grows with the puffs, 0.15 for a size of 0.5.
    return {.sprite = Shapes::Puff(),
            .burst = count,
            .shape = EmitterShape::Hemisphere,
            .radius = size * 0.3f,
            .lifetime = {0.4f, 0.7f},
            .speed = {speed * 0.5f, speed},
            .size = {size * 0.65f, size},
            .rotation = {0, 360},
            .spin = {-60, 60},
            .gravity = -0.5f,
            .drag = 4,
            .colors = std::move(colors),
            .sizeOverLife = {0.5f, 1, 0.9f, 0.3f}};
}

ParticleSettings Rising(Sprite sprite, Colors colors, float rate, float size, float seconds) {
    // Pieces come at a steady rate, not in one burst: 24 a second for 0.6 seconds are about 14.
    // The last can live 0.9 seconds more, so the effect must stay up for 1.5 in all, which the
    // manager's default of 2 covers.
    return {.sprite = std::move(sprite),
            .rate = rate,
            .duration = seconds,
            .shape = EmitterShape::Ring,
            .radius = 0.4f,
            .offset = {0, 0.1f, 0},
            .lifetime = {0.6f, 0.9f},
            .speed = 0,
            .size = {size * 0.65f, size},
            .drift = {0, 1, 0},
            .orbit = 90,
            .colors = std::move(colors),
            .sizeOverLife = {0.3f, 1, 1, 0.5f}};
}

ParticleSettings Raised(ParticleSettings layer, float height) {
    // Adds to the height and does not set it, so the small lift of a Wave is kept. The layer came
    // by value, and the caller's own is untouched.
    layer.offset.y += height;
    return layer;
}

ParticleSystem& AddEmitter(Object& parent, std::string name, const Layers& layers, Vec3 position) {
    Object& emitter = parent.AddChild(std::move(name), position);
    // Systems would otherwise start with their object; here the caller decides when.
    for (const ParticleSettings& layer : layers) emitter.Add<ParticleSystem>(layer).playOnEnable = false;
    // One system stands for the whole emitter, so the list must hold at least one layer.
    return emitter.Get<ParticleSystem>();
}

Template<> Effect(std::string name, std::function<Layers()> layers) {
    // The function moves into the template, which then depends on nothing of the caller's. The
    // layers are made anew each time a root is built.
    return Template<>(std::move(name), [layers = std::move(layers)](Object& root) {
        for (const ParticleSettings& layer : layers()) root.Add<ParticleSystem>(layer);
    });
}

}  // namespace wt::fx
