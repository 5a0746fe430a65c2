#pragma once

#include "engine/render/view/camera.h"

namespace wt {

/// A camera's pose, lens and surroundings at one moment.
struct View {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    IVec2 pixels{1, 1};
    bool orthographic = false;
    /// Half the height of the view: in world units when orthographic, else at a distance of 1.
    float halfHeight = 0.5f;
    float nearClip = 0.3f;
    float farClip = 200;

    Backdrop backdrop = Backdrop::Sky;
    Color clearColor = kWhite;
    Atmosphere atmosphere;
    Lighting lighting;

    Vec3 Right() const { return rotation * kRight; }
    Vec3 Up() const { return rotation * kUp; }
    Vec3 Forward() const { return rotation * kForward; }
    float Aspect() const { return static_cast<float>(pixels.x) / static_cast<float>(pixels.y); }

    /// From the world to clip space.
    Mat4 Matrix() const;
    /// How far in front of the camera the point is.
    float DistanceTo(Vec3 point) const { return glm::dot(point - position, Forward()); }
    /// How many pixels one world unit covers at that distance.
    float PixelsPerUnit(float distance) const;
    /// Pixels from the bottom left; z is the distance in front of the camera, negative behind it.
    Vec3 ToScreen(Vec3 point) const;
};

}  // namespace wt
