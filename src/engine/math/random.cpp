/*
 * Random numbers from a 64-bit state that is stepped and then mixed. The other draws all come from
 * Next, so the same seed and the same order of calls repeat the same results. The functions in
 * Random share one stream held by Runtime, where an extra draw shifts all later ones.
 */
#include "engine/math/random.h"

#include "engine/core/run/runtime.h"

namespace wt {

std::uint32_t RandomStream::Next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((bits ^ bits >> 31) >> 32);
}

int RandomStream::Range(int low, int top) {
    // In 64 bits the span of two ints cannot overflow. `top` is left out on either side: (0, 3)
    // gives 0..2 and (3, 0) gives 3..1.
    const std::int64_t span = std::int64_t{top} - low;
    if (span == 0) return low;
    const std::int64_t step = Next() % (span < 0 ? -span : span);
    return static_cast<int>(span < 0 ? low - step : low + step);
}

float RandomStream::Range(float low, float top) {
    return Lerp(low, top, Value());
}

float RandomStream::Value() {
    // 24 bits fit a float exactly, and both 0 and 1 can occur.
    return static_cast<float>(Next() >> 8) / 0xFFFFFF;
}

Vec2 RandomStream::InsideUnitCircle() {
    for (;;) {
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

Vec3 RandomStream::InsideUnitSphere() {
    for (;;) {
        // Braces fix the order of the draws from left to right. Points outside are drawn again,
        // which keeps the spread even.
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

Vec3 RandomStream::OnUnitSphere() {
    for (;;) {
        const Vec3 direction = Normalized(InsideUnitSphere());
        if (direction != kZero) return direction;
    }
}

namespace Random {

RandomStream& Stream() {
    return Runtime::Get<RandomStream>();
}

void Seed(std::uint64_t seed) {
    Stream() = RandomStream(seed);
}

int Range(int low, int top) {
    return Stream().Range(low, top);
}

float Range(float low, float top) {
    return Stream().Range(low, top);
}

float Value() {
    return Stream().Value();
}

Vec2 InsideUnitCircle() {
    return Stream().InsideUnitCircle();
}

Vec3 InsideUnitSphere() {
    return Stream().InsideUnitSphere();
}

Vec3 OnUnitSphere() {
    return Stream().OnUnitSphere();
}

}  // namespace Random
}  // namespace wt
