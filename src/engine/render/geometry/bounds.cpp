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
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
    return {center - reach, center + reach};
}

}  // namespace wt
