#pragma once

#include <vector>

#include "engine/math/random.h"
#include "engine/render/drawables/drawable.h"
#include "engine/render/particles/particle_settings.h"

namespace wt {

/// Emits and draws one kind of particle. An effect of several kinds has further systems on its owner or below it:
/// `Play`, `Stop`, `Clear` and `IsAlive` cover those too. Switching it off removes its particles.
class ParticleSystem : public Drawable {
public:
    ParticleSystem() = default;
    explicit ParticleSystem(ParticleSettings look) : settings(std::move(look)) {}

    ParticleSettings settings;
    bool playOnEnable = true;
    Color tint = kWhite;

    /// Starts a cycle afresh; particles in flight stay. They appear at the end of the frame, so move the owner any
    /// time.
    void Play();
    /// Emits no more; particles in flight live on.
    void Stop();
    void Clear();
    /// Adds particles of this system alone, now.
    void Emit(int count);

    bool IsEmitting() const { return emitting_; }
    /// Emitting, or with particles in flight.
    bool IsAlive() const;
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    void Submit(RenderQueue& queue) override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float age;
        float lifetime;
        float size;
        float rotation;
        float spin;
        float phase;
    };

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void Restart();
    void Advance(float seconds);
    void Move(float seconds);
    void RunEmitter(float seconds);
    Particle Spawn();
    float Draw(Between range);
    float Scale() const;

    std::vector<Particle> particles_;
    RandomStream random_;
    Vec3 lastPosition_{0};
    float cycleTime_ = 0;
    float owed_ = 0;  // The fraction of a particle that the rates have built up.
    bool emitting_ = false;
    bool justStarted_ = false;
    bool burstDue_ = false;
};

}  // namespace wt
