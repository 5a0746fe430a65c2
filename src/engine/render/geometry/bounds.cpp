/*
 * Grows, moves and tests axis-aligned boxes. An empty box has its min above its max, so the first
 * point added replaces both corners, and methods that would calculate with those extreme values
 * test for emptiness first.
 */
#include "engine/render/geometry/bounds.h"

namespace wt {

void Bounds::Add(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Add(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::Expanded(float margin) const {
    return IsEmpty() ? *this : Bounds{min - margin, max + margin};
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (IsEmpty()) return *this;
    const Vec3 center = matrix * Vec4(Center(), 1);
    const Vec3 half = Size() * 0.5f;
    Vec3 reach{0};
    // Signs are dropped, so each half side only widens the box: half sides of (2, 1, 1) turned 45
    // degrees about y reach (2 + 1) * 0.707 = 2.12 along x.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
    return {center - reach, center + reach};
}

bool Bounds::IsCrossedBy(Vec3 from, Vec3 to) const {
    if (IsEmpty()) return false;
    const Vec3 way = to - from;
    // The share of the way that lies between the planes of the axes looked at so far. Starting
    // from 0 to 1 leaves out hits beyond either end.
    float enter = 0;
    float leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(way[axis]) < 1e-8f) {
            if (from[axis] < min[axis] || from[axis] > max[axis]) return false;
            continue;
        }
        const float a = (min[axis] - from[axis]) / way[axis];
        const float b = (max[axis] - from[axis]) / way[axis];
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
        if (enter > leave) return false;
    }
    return true;
}

}  // namespace wt
