/*
 * Turns a camera's pose and lens into a clip-space matrix and into pixel positions, both by first
 * undoing the camera's translation and rotation.
 */
#include "engine/render/view/view.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace wt {

Mat4 View::Matrix() const {
    const Vec2 half = Vec2(Aspect(), 1) * halfHeight;
    const Mat4 lens = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                   : glm::perspectiveLH_NO(2 * std::atan(halfHeight), Aspect(), nearClip, farClip);
    return lens * glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position);
}

float View::PixelsPerUnit(float distance) const {
    // Keeps a point level with the camera from dividing by zero.
    constexpr float kNearest = 1e-4f;
    // With 1080 pixels of height and a halfHeight of 0.5, a unit at distance 10 covers 1080 / (2 *
    // 0.5 * 10) = 108 pixels.
    return pixels.y / (2 * halfHeight * (orthographic ? 1 : std::max(std::abs(distance), kNearest)));
}

Vec3 View::ToScreen(Vec3 point) const {
    const Vec3 local = glm::conjugate(rotation) * (point - position);
    return {Vec2(pixels) / 2.0f + Vec2(local) * PixelsPerUnit(local.z), local.z};
}

}  // namespace wt
