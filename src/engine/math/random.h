#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "engine/math/math.h"

namespace wt {

/// A small generator that gives the same numbers for the same seed everywhere.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1) : state_(seed) {}

    std::uint32_t Next();
    /// Excludes `top`; equal bounds give `low`.
    int Range(int low, int top);
    /// Includes `top`.
    float Range(float low, float top);
    /// 0..1, both included.
    float Value();
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    std::uint64_t state_;
};

/// The one random source of the game's rules, one for each run. Mere decoration (particles) uses a stream of its own.
namespace Random {

/// Starts the run's draws afresh; a run that is not seeded draws as if seeded with 1.
void Seed(std::uint64_t seed);
RandomStream& Stream();

/// Excludes `top`; equal bounds give `low`.
int Range(int low, int top);
/// Includes `top`.
float Range(float low, float top);
/// 0..1, both included.
float Value();
Vec2 InsideUnitCircle();
Vec3 InsideUnitSphere();
Vec3 OnUnitSphere();

/// An index into a list.
template <class List>
int Index(const List& list) {
    return Range(0, static_cast<int>(std::size(list)));
}

/// One entry of a list; throws when it is empty.
template <class List>
decltype(auto) Pick(List& list) {
    if (std::empty(list)) throw std::out_of_range("random pick from an empty list");
    return list[Index(list)];
}

template <class List>
void Shuffle(List& list) {
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
}

}  // namespace Random
}  // namespace wt
