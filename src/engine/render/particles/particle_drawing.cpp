/*
 * Turns a system's particles into textured quads that all go into one flat draw of the queue.
 * Submit places, sizes and colours each particle, reading the curves over its life through Sample
 * and the quad's directions from Axes. The draw is added at the first visible particle, so a
 * system out of view adds nothing.
 */
#include <algorithm>
#include <cmath>

#include "engine/render/particles/particle_system.h"
#include "engine/render/pictures/shapes.h"
#include "engine/render/render_queue.h"
#include "engine/scene/object.h"

namespace wt {
namespace {

constexpr float kFlutterRadiansPerSecond = 3;
constexpr float kLargestPicturePixels = 256;

template <class T>
T Sample(const std::vector<T>& keys, float t, T whenEmpty) {
    if (keys.empty()) return whenEmpty;
    // Keys are spread evenly over 0 to 1: with three of them, t = 0.75 gives 1.5, halfway between
    // the second and the third. At t = 1 the index is the last key, and the min below keeps its
    // neighbour in range.
    const float at = Clamp01(t) * (keys.size() - 1);
    const auto index = static_cast<std::size_t>(at);
    return Lerp(keys[index], keys[std::min(index + 1, keys.size() - 1)], at - index);
}

/// The right and up of a particle's picture.
std::pair<Vec3, Vec3> Axes(ParticleFacing facing, const View& view, Vec3 velocity, float degrees) {
    if (facing == ParticleFacing::Velocity) {
        const Vec3 right = Normalized(glm::cross(velocity, view.Forward()));
        // A velocity of zero or straight along the view has no sideways direction, so it falls
        // through to the view's own axes.
        if (right != kZero) return {right, glm::cross(view.Forward(), right)};
    }
    const bool level = facing == ParticleFacing::Up;
    const Vec3 right = level ? kRight : view.Right(), up = level ? kForward : view.Up();
    const float cos = std::cos(degrees * kDegToRad), sin = std::sin(degrees * kDegToRad);
    return {right * cos + up * sin, up * cos - right * sin};
}

}  // namespace

void ParticleSystem::Submit(RenderQueue& queue) {
    if (particles_.empty()) return;
    static const Sprite glow = Shapes::Glow();
    const Mat4 toWorld = settings.worldSpace ? Mat4(1) : Owner().WorldMatrix();
    const float scale = Scale();
    const Vec3 anchor = Owner().Position();

    FlatDraw* draw = nullptr;
    TextureRegion region;
    for (const Particle& particle : particles_) {
        const float life = particle.age / particle.lifetime;
        const float sway = particle.phase + particle.age * kFlutterRadiansPerSecond;
        const Vec3 center = Vec3(toWorld * Vec4(particle.position, 1)) +
                            Vec3(std::sin(sway), 0, std::cos(sway * 0.7f)) * settings.flutter * scale;
        const float half =
            particle.size * Sample(settings.sizeOverLife, life, 1.0f) * (settings.worldSpace ? 1 : scale) / 2;
        // Half the width plus half the stretched height is never less than the distance to a
        // corner, so no visible quad is culled.
        if (half <= 0 || !queue.IsVisible(center, half * (1 + settings.stretch))) continue;

        if (!draw) {
            // The first visible particle picks the picture's resolution for all, from the largest
            // starting size, because one draw has one texture.
            const float pixels = settings.size.high * scale * queue.view.PixelsPerUnit(queue.view.DistanceTo(center));
            region = (settings.sprite ? settings.sprite : glow).Resolve(Vec2(std::min(pixels, kLargestPicturePixels)));
            draw = &queue.AddFlat(region.texture, anchor, {sortingOrder, settings.alwaysOnTop});
        }
        const Vec3 velocity = Vec3(toWorld * Vec4(particle.velocity, 0)) + settings.drift;
        const auto [right, up] =
            Axes(settings.facing, queue.view, velocity, particle.rotation + particle.spin * particle.age);
        const Vec3 x = right * half, y = up * half * settings.stretch;
        const Color color = particle.color * Sample(settings.colorOverLife, life, kWhite) * tint;
        draw->AddQuad({center - x - y, center - x + y, center + x + y, center + x - y}, region,
                      Premultiplied(color, settings.additive));
    }
}

}  // namespace wt
