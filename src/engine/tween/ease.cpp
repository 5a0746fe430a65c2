/*
 * Maps linear progress to eased progress. One "in" formula per curve is enough: the out form is
 * the same curve turned half round, and the in-out form joins two half-size copies at the middle.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/math/math.h"

namespace wt {
namespace {

// In the order of `Ease`, where each has an in, an out and an in-out form.
enum class Curve { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };

// Four parabolas of one steepness. As 7.5625 is 2.75 squared, the first reaches 1 at t = 1/2.75;
// the others dip to their floor and return to 1.
float BounceOut(float t) {
    const auto arc = [t](float centre, float floor) { return 7.5625f * (t - centre) * (t - centre) + floor; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

float In(Curve curve, float t) {
    constexpr float kOvershoot = 1.70158f;
    switch (curve) {
        case Curve::Sine: return 1 - std::cos(t * kPi / 2);
        case Curve::Quad: return t * t;
        case Curve::Cubic: return t * t * t;
        case Curve::Quart: return t * t * t * t;
        case Curve::Quint: return t * t * t * t * t;
        case Curve::Expo: return std::exp2(10 * t - 10);
        case Curve::Circ: return 1 - std::sqrt(1 - t * t);
        case Curve::Elastic: return -std::exp2(10 * t - 10) * std::sin((t * 10 - 10.75f) * 2 * kPi / 3);
        case Curve::Back: return t * t * ((kOvershoot + 1) * t - kOvershoot);
        case Curve::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // Some formulas miss their ends, such as Expo, which gives 2^-10 at 0, so the ends never reach
    // them.
    if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
    // Relies on both enums keeping the same order. OutCubic is 8, so index is 7: 7 / 3 picks Cubic
    // and 7 % 3 = 1 picks the out form.
    const int index = static_cast<int>(ease) - 1;
    const auto curve = static_cast<Curve>(index / 3);
    if (index % 3 == 0) return In(curve, t);
    if (index % 3 == 1) return 1 - In(curve, 1 - t);
    return t < 0.5f ? In(curve, 2 * t) / 2 : 1 - In(curve, 2 - 2 * t) / 2;
}

}  // namespace wt
