#pragma once

#include <optional>

#include "engine/render/drawables/material.h"
#include "engine/render/geometry/mesh.h"
#include "engine/render/view/light.h"

namespace wt {

class Camera;
class Object;

/// How the studio frames its subject, which it fits into the picture.
struct StudioShot {
    IVec2 size{256, 256};
    /// Degrees around the subject: 0 looks at the side that faces +z, 180 at the side that faces -z.
    float yaw = 30;
    float pitch = 12;             ///< Degrees above the level; 90 looks straight down.
    float fieldOfView = 22;       ///< 0 is orthographic.
    float margin = 0.06f;         ///< Of the picture, left free on each side.
    std::optional<Bounds> frame;  ///< World space to fit in place of the subject, to hold a series of pictures still.
    Color background = kClear;
    std::optional<Lighting> lighting;  ///< By default from above the camera's left shoulder.
    float outline = 0;                 ///< Pixels of ink around the silhouette.
    Color outlineColor = Color::Hex(0x2B2D4A);
    int supersample = 2;
};

/// Takes still pictures, with or without a window. It needs a runtime.
namespace Studio {

/// The object and what is below it, alone. The object itself may be switched off; children that are, are left out.
Bitmap Photograph(Object& subject, const StudioShot& shot = {});
Bitmap Photograph(MeshPtr mesh, const StudioShot& shot = {}, const Material& material = {});
/// The world-space box around the object's vertices as they are posed now; empty if it draws nothing.
Bounds PosedBounds(Object& subject);
/// All that the camera sees, with its own backdrop, light and fog.
Bitmap Capture(const Camera& camera, IVec2 size, int supersample = 1);

}  // namespace Studio
}  // namespace wt
