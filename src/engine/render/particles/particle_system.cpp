/*
 * Simulates particles on the processor, one step in each late update. `Play` only raises flags
 * through `Restart`; the next `LateUpdate` acts on them, so where the owner stands by then is
 * where the effect begins. Each step first moves and retires the particles in flight, then lets
 * the emitter add new ones through `Emit` and `Spawn`. Particles are held in world space or in the
 * owner's, as `worldSpace` says, and `Spawn` and `Move` must agree on which.
 */
#include "engine/render/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/run/runtime.h"
#include "engine/core/run/time.h"
#include "engine/scene/object.h"

namespace wt {
namespace {

constexpr float kPrewarmStepSeconds = 0.1f;
constexpr float kShortestCycleSeconds = 0.01f;
/// A longer move in one frame is a jump to another place, and leaves no particles.
constexpr float kLongestStride = 3;

/// Seeds each system differently without touching the game's random source.
struct Seeds {
    RandomStream stream;
};

struct Launch {
    Vec3 position;
    Vec3 direction;
};

// Gives a start and a unit direction in the emitter's own space, before offset, rotation and
// scale; `Spawn` applies those.
Launch DrawLaunch(const ParticleSettings& settings, RandomStream& random) {
    const float turn = random.Range(0.0f, 2 * kPi);
    const Vec3 outward(std::cos(turn), 0, std::sin(turn));
    switch (settings.shape) {
        case EmitterShape::Ring: return {outward * settings.radius, outward};
        case EmitterShape::Box:
            return {(Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * settings.boxSize, kUp};
        case EmitterShape::Cone: {
            // The root spreads starts evenly over the disc instead of crowding the middle: a draw
            // of 0.25 lands at half the radius. The same share sets the lean, so with a
            // `coneAngle` of 25 that particle tilts 12.5 degrees, while one from the centre flies
            // straight up.
            const float share = std::sqrt(random.Value());
            const float lean = settings.coneAngle * kDegToRad * share;
            return {outward * settings.radius * share, kUp * std::cos(lean) + outward * std::sin(lean)};
        }
        case EmitterShape::Sphere:
        case EmitterShape::Hemisphere: break;
    }
    Vec3 direction = random.OnUnitSphere();
    if (settings.shape == EmitterShape::Hemisphere) direction.y = std::abs(direction.y);
    // The cube root does for a ball's volume what the square root does for a disc: a draw of 0.125
    // lands at half the radius.
    return {direction * settings.radius * std::cbrt(random.Value()), direction};
}

}  // namespace

void ParticleSystem::Play() {
    for (ParticleSystem* system : Owner().FindAllInChildren<ParticleSystem>()) system->Restart();
}

void ParticleSystem::Stop() {
    // Only the emitter halts. `LateUpdate` goes on moving the particles until the last one has
    // expired.
    for (ParticleSystem* system : Owner().FindAllInChildren<ParticleSystem>()) system->emitting_ = false;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : Owner().FindAllInChildren<ParticleSystem>()) system->particles_.clear();
}

bool ParticleSystem::IsAlive() const {
    return std::ranges::any_of(Owner().FindAllInChildren<ParticleSystem>(),
                               [](ParticleSystem* system) { return system->emitting_ || system->ParticleCount() > 0; });
}

void ParticleSystem::Emit(int count) {
    // At the cap the rest of the count is dropped, not kept for later.
    for (; count > 0 && ParticleCount() < settings.maxParticles; --count) particles_.push_back(Spawn());
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    random_ = RandomStream(Runtime::Get<Seeds>().stream.Next());
    if (playOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    particles_.clear();
    emitting_ = false;
}

void ParticleSystem::Restart() {
    // Leaves `particles_` alone, so a restart adds to what is still in flight.
    emitting_ = justStarted_ = burstDue_ = true;
    cycleTime_ = owed_ = 0;
}

void ParticleSystem::LateUpdate() {
    if (!emitting_ && particles_.empty()) return;
    if (std::exchange(justStarted_, false)) {
        lastPosition_ = Owner().Position();
        // A delay is counted as negative cycle time: 0.5 starts the clock at -0.5, and
        // `RunEmitter` emits nothing until it reaches zero.
        cycleTime_ = -settings.delay;
        const bool warm = settings.prewarm && settings.loop && particles_.empty();
        // Steps through the longest lifetime, since anything born earlier would be gone by now;
        // 0.25 seconds takes three steps. These steps use up the delay too.
        for (float t = 0; warm && t < settings.lifetime.high; t += kPrewarmStepSeconds) Advance(kPrewarmStepSeconds);
    }
    Advance(settings.unscaledTime ? Time::RealDelta() : Time::Delta());
}

void ParticleSystem::Advance(float seconds) {
    // Moving first means that new particles are first seen where they were born, and that expired
    // ones have made room under `maxParticles`.
    Move(seconds);
    if (emitting_) RunEmitter(seconds);
}

void ParticleSystem::Move(float seconds) {
    // Particles live in world space or in the owner's; forces are given in world directions either way.
    const bool world = settings.worldSpace;
    // The conjugate of a unit rotation is its inverse, so it turns world directions into the
    // owner's.
    const Quat toSpace = world ? kNoRotation : glm::conjugate(Owner().Rotation());
    const float scale = world ? Scale() : 1;
    const Vec3 fall = toSpace * kUp * (-settings.gravity * scale * seconds);
    const Vec3 drift = toSpace * settings.drift * scale;
    // Exponential decay makes drag independent of the frame rate: a drag of 2 keeps about 37%
    // after half a second, in one step or in ten.
    const float kept = std::exp(-settings.drag * seconds);
    const Vec3 hub = world ? Owner().ToWorld(settings.offset) : settings.offset;
    const Quat swing = AngleAxis(settings.orbit * seconds, world ? Owner().Up() : kUp);

    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept + fall;
        // Drift is added outside the velocity, so drag never wears it down.
        particle.position += (particle.velocity + drift) * seconds;
        if (settings.orbit == 0) continue;
        particle.position = hub + swing * (particle.position - hub);
        // The velocity turns along with the position; otherwise particles would keep heading the
        // old way while being carried round.
        particle.velocity = swing * particle.velocity;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::RunEmitter(float seconds) {
    const Vec3 position = Owner().Position();
    // Runs during the delay as well, so that ground covered while waiting does not count as one
    // long stride afterwards.
    const float stride = glm::distance(std::exchange(lastPosition_, position), position);
    cycleTime_ += seconds;
    if (cycleTime_ < 0) return;

    if (std::exchange(burstDue_, false)) Emit(settings.burst);
    // Fractions carry over between frames: a rate of 40 at 0.04 seconds owes 1.6, emits 1 and
    // keeps 0.6; the next frame owes 2.2 and emits 2.
    owed_ += settings.rate * seconds + (stride < kLongestStride ? settings.ratePerDistance * stride : 0);
    const int due = FloorToInt(owed_);
    owed_ -= due;
    Emit(due);

    const bool onlyBursts = settings.rate <= 0 && settings.ratePerDistance <= 0;
    if (!settings.loop) {
        // Without any rate there is nothing left to do after the burst, so emitting ends at once,
        // whatever the duration.
        emitting_ = !onlyBursts && cycleTime_ < settings.duration;
    } else if (cycleTime_ >= settings.duration) {
        // Keeps the overshoot, so 1.03 of a 1 second cycle becomes 0.03. The lower bound avoids
        // wrapping by zero. The new cycle's burst comes with the next step.
        cycleTime_ = Repeat(cycleTime_, std::max(settings.duration, kShortestCycleSeconds));
        burstDue_ = true;
    }
}

ParticleSystem::Particle ParticleSystem::Spawn() {
    const Launch launch = DrawLaunch(settings, random_);
    const int colorCount = static_cast<int>(settings.colors.size());
    Particle particle{.position = launch.position + settings.offset,
                      .velocity = launch.direction * Draw(settings.speed),
                      .color = colorCount > 0 ? settings.colors[random_.Range(0, colorCount)] : kWhite,
                      .age = 0,
                      .lifetime = Draw(settings.lifetime),
                      .size = Draw(settings.size),
                      .rotation = Draw(settings.rotation),
                      .spin = Draw(settings.spin),
                      .phase = random_.Range(0.0f, 2 * kPi)};
    if (settings.worldSpace) {
        // From here on the particle no longer follows the owner, so rotation and scale are baked
        // in at birth.
        particle.position = Owner().ToWorld(particle.position);
        particle.velocity = Owner().Rotation() * particle.velocity * Scale();
        particle.size *= Scale();
    }
    return particle;
}

float ParticleSystem::Draw(Between range) {
    return Lerp(range.low, range.high, random_.Value());
}

float ParticleSystem::Scale() const {
    // Mirrored owners have negative scales, hence the absolute values; (1, -3, 2) gives 3.
    const Vec3 scale = glm::abs(Owner().WorldScale());
    return std::max({scale.x, scale.y, scale.z});
}

}  // namespace wt
