#pragma once

#include "engine/engine.h"
#include "engine/render/particles/particle_settings.h"

namespace wt {

class ParticleSystem;

/// The layers that effects are put together from. Sizes suit a monster somewhat under a unit tall.
namespace fx {

using Colors = std::vector<Color>;
using Layers = std::vector<ParticleSettings>;

/// What an element throws about.
struct ElementLook {
    Sprite piece;
    Sprite accent;
    Color color;
    Colors colors;
};
ElementLook LookOf(int element);

/// A brief light.
ParticleSettings Flash(Color color, float size);
/// A ring that grows and fades: facing the camera, or lying on the ground.
ParticleSettings Wave(Color color, float size, ParticleFacing facing = ParticleFacing::Up, float delay = 0);
/// One picture that pops up and shrinks away.
ParticleSettings Stamp(Sprite sprite, Color color, float size, float seconds);
/// Pieces flung all round, which slow down and fall.
ParticleSettings Burst(Sprite sprite, Colors colors, int count, float speed, float size);
/// Thin lines that shoot outwards.
ParticleSettings Streaks(Color color, int count, float speed);
/// A cloud that billows out.
ParticleSettings Puffs(Colors colors, int count, float speed, float size);
/// Pieces that float up around a body for a while.
ParticleSettings Rising(Sprite sprite, Colors colors, float rate, float size, float seconds);

ParticleSettings Raised(ParticleSettings layer, float height);

/// A new child that holds the layers, and is silent until played.
ParticleSystem& AddEmitter(Object& parent, std::string name, const Layers& layers, Vec3 position = kZero);
/// An effect that plays each time it is shown.
Template<> Effect(std::string name, std::function<Layers()> layers);

}  // namespace fx
}  // namespace wt
