#pragma once

#include <vector>

#include "engine/ui/graphics/graphic.h"

namespace wt::ui {

/// Confetti and sparks over the interface. They start anywhere in its rectangle, and run on real time.
class Particles : public Graphic {
public:
    Particles() { blocksHits = false; }

    Sprite sprite;
    std::vector<Color> colors{kWhite};
    int burst = 24;  ///< Let go each time it is shown or played.
    float rate = 0;  ///< More each second, for as long as it is shown.
    // Each of these is a range, from x to y.
    Vec2 seconds{0.8f, 1.4f};
    Vec2 speed{300, 900};
    Vec2 size{24, 48};
    Vec2 direction{0, 360};  ///< Degrees anticlockwise from the right.
    float gravity = 900;

    void Play();
    void Paint(const Brush& brush) override;
    /// The squares that the pieces in flight cover, in its own coordinates.
    std::vector<Area> Covered() const;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Color color;
        float size;
        float spin;
        float life;
        float age = 0;
    };

    static float Left(const Particle& particle);
    void OnEnable() override;
    void Update() override;
    void Emit();

    std::vector<Particle> particles_;
    float owed_ = 0;
};

}  // namespace wt::ui
