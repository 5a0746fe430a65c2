/*
 * Simulates the pieces as plain structs in one vector and paints each as a spinning sprite. Bursts
 * and the steady rate both add to `owed_`, which `Update` turns into pieces before it moves them
 * and drops the expired ones; `Paint` and `Covered` only read the result. A burst therefore shows
 * after the next update, not at once.
 */
#include "engine/ui/graphics/particles.h"

#include "engine/core/run/runtime.h"
#include "engine/core/run/time.h"
#include "engine/math/random.h"

namespace wt::ui {

void Particles::OnEnable() {
    // Pieces from an earlier showing would otherwise carry on beside the new burst.
    particles_.clear();
    Play();
}

void Particles::Play() {
    owed_ += static_cast<float>(burst);
}

void Particles::Emit() {
    auto& random = Runtime::Get<RandomStream>();
    const auto pick = [&](Vec2 range) { return random.Range(range.x, range.y); };
    const Area area = Owner().Get<Rect>().LocalArea();
    const float angle = pick(direction) * kDegToRad;
    // `colors` needs at least one entry, as `at` throws outside its range. The spin is in radians
    // a second, either way round.
    particles_.push_back({{pick({area.min.x, area.max.x}), pick({area.min.y, area.max.y})},
                          Vec2(std::cos(angle), std::sin(angle)) * pick(speed),
                          colors.at(random.Range(0, static_cast<int>(colors.size()))),
                          pick(size),
                          pick({-6, 6}),
                          pick(seconds)});
}

void Particles::Update() {
    constexpr float kDragPerSecond = 1.2f;
    const float delta = Time::RealDelta();
    // The fraction left over carries to later frames, so slow rates work too: 1.5 owed lets one
    // piece go and keeps 0.5.
    for (owed_ += rate * delta; owed_ >= 1; --owed_) Emit();
    for (Particle& particle : particles_) {
        particle.age += delta;
        particle.velocity -= (particle.velocity * kDragPerSecond + Vec2(0, gravity)) * delta;
        particle.position += particle.velocity * delta;
    }
    // Done after ageing, so that every piece painted has an age below its life and `Left` never
    // divides by a life of 0.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

/// How much of its size a piece keeps as it ages: it shrinks away over the last third of its life.
float Particles::Left(const Particle& particle) {
    // With a life of 1.2 seconds it is whole until 0.8, and at 0.9 it has 0.75 of its size.
    return Clamp01(3 * (1 - particle.age / particle.life));
}

std::vector<Area> Particles::Covered() const {
    std::vector<Area> covered;
    for (const Particle& particle : particles_) {
        const Vec2 half(particle.size * Left(particle) / 2);
        if (half.x > 0) covered.push_back({particle.position - half, particle.position + half});
    }
    return covered;
}

void Particles::Paint(const Brush& brush) {
    for (const Particle& particle : particles_) {
        const float left = Left(particle);
        const float turn = particle.spin * particle.age;
        const Vec2 x = Vec2(std::cos(turn), std::sin(turn)) * (particle.size * left / 2);
        // `x` turned a quarter anticlockwise. Both are half sides of equal length, so the piece
        // stays square as it turns.
        const Vec2 y(-x.y, x.x);
        const Vec2 p = particle.position;
        brush.list.AddSprite(
            {brush.Point(p - x - y), brush.Point(p - x + y), brush.Point(p + x + y), brush.Point(p + x - y)}, sprite,
            brush.Faded(particle.color * color));
    }
}

}  // namespace wt::ui
