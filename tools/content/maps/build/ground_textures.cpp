/*
 * Paints two square pictures texel by texel: a mottle of layered noise and a pattern of staggered
 * flagstones. Their lattices wrap round at the edges, which is what hides the seam, and their
 * variation comes from Roll, so each build gives the same pictures.
 */
#include "content/maps/build/layout_builder.h"
#include "content/maps/build/pictures.h"

namespace wt::content {
namespace {

constexpr int kTexels = 256;

/// Smooth noise in 0..1 over a square of 0..1 that wraps round.
float Noise(Vec2 at, int cells) {
    const IVec2 cell = glm::floor(at * static_cast<float>(cells));
    const Vec2 t = glm::smoothstep(0.0f, 1.0f, at * static_cast<float>(cells) - Vec2(cell));
    // With 5 cells, the right-hand corner of column 4 is (4 + 1 + 5) % 5 = 0, the one that the
    // left edge starts from.
    const auto corner = [&](int x, int y) { return Roll((cell + IVec2(x, y) + cells) % cells, cells); };
    return Lerp(Lerp(corner(0, 0), corner(1, 0), t.x), Lerp(corner(0, 1), corner(1, 1), t.x), t.y);
}

template <class ColorAt>
Bitmap Paint(const ColorAt& colorAt) {
    Bitmap picture(kTexels, kTexels);
    for (IVec2 texel : CellRange{IVec2(0), IVec2(kTexels - 1)}.Cells()) {
        picture.Set(texel.x, texel.y, colorAt((Vec2(texel) + 0.5f) / static_cast<float>(kTexels)));
    }
    return picture;
}

}  // namespace

Bitmap PaintGroundMottle() {
    constexpr Color kSunny{1, 1, 1};
    constexpr Color kShady{0.92f, 0.95f, 0.96f};
    return Paint([&](Vec2 at) {
        // Bending the lattice hides its straight lines.
        const Vec2 bent = at + (Vec2(Noise(at, 9), Noise(at, 11)) - 0.5f) * 0.07f + 1.0f;
        const float patches = 0.55f * Noise(bent, 5) + 0.3f * Noise(bent, 13) + 0.15f * Noise(bent, 29);
        // The narrow second step gives the patches a visible edge: the blend rises from about 0.34
        // at 0.5 to 0.77 at 0.54.
        return Lerp(kShady, kSunny,
                    0.6f * glm::smoothstep(0.25f, 0.75f, patches) + 0.4f * glm::smoothstep(0.49f, 0.54f, patches));
    });
}

Bitmap PaintPaving() {
    constexpr int kStones = 6;
    constexpr Color kJoint{0.85f, 0.82f, 0.79f};
    return Paint([&](Vec2 at) {
        Vec2 inStones = at * static_cast<float>(kStones);
        // Odd rows shift by half a stone, so kStones must be even for the rows to alternate across
        // the seam.
        inStones.x += 0.5f * (static_cast<int>(inStones.y) % 2);
        // A stone cut by the side edge is number 6 at one end and 0 at the other; the remainder
        // gives both parts one tone.
        const IVec2 stone = IVec2(inStones) % kStones;
        const float outside = Zone{Vec2(0.5f), Vec2(0.29f), 0.18f}.DistanceTo(glm::fract(inStones));
        const Color face = Lerp(Color{0.95f, 0.93f, 0.9f}, kWhite, Roll(stone, 0));
        return Lerp(face, kJoint, glm::smoothstep(-0.015f, 0.015f, outside));
    });
}

}  // namespace wt::content
