#pragma once

#include <limits>

#include "engine/math/math.h"

namespace wt {

/// An axis-aligned box. It starts empty and grows around what is added.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return IsEmpty() ? kZero : (min + max) * 0.5f; }
    Vec3 Size() const { return IsEmpty() ? kZero : max - min; }

    void Add(Vec3 point);
    void Add(const Bounds& other);
    /// Larger by `margin` on every side.
    Bounds Expanded(float margin) const;
    /// The box around this one after it is moved by `matrix`.
    Bounds Transformed(const Mat4& matrix) const;
    /// Boxes that only touch overlap; an empty one overlaps nothing.
    bool Overlaps(const Bounds& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.z <= other.max.z && other.min.z <= max.z &&
               min.y <= other.max.y && other.min.y <= max.y;
    }
    /// Whether the segment from `from` to `to` passes through the box or starts inside it.
    bool IsCrossedBy(Vec3 from, Vec3 to) const;
};

}  // namespace wt
