#pragma once

#include <optional>

#include "engine/math/math.h"

namespace wt::detail {

/// A collider's shape in the world: a box, or everything within `radius` of a piece of its own y axis.
struct Volume {
    Vec3 center{0};
    Quat rotation = kNoRotation;
    Vec3 half{0};  ///< Of the box, or of the axis.
    float radius = 0;
    bool isBox = false;

    /// Half the size of the upright box around it.
    Vec3 Reach() const;
};

struct Contact {
    Vec3 normal;  ///< The way out.
    float depth;  ///< Negative while they are apart.
};

/// How a sphere or capsule lies in any other volume. Solved directly: the iterative solver's normals wobble on a
/// floor the size of a city, and walking must not.
Contact RoundContact(const Volume& round, const Volume& other);
bool Overlap(const Volume& a, const Volume& b);
std::optional<float> RayDistance(const Ray& ray, float length, const Volume& volume);

}  // namespace wt::detail
