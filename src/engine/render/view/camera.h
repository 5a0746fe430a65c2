#pragma once

#include <cstdint>
#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/geometry/bounds.h"
#include "engine/render/pictures/texture.h"
#include "engine/render/view/atmosphere.h"
#include "engine/render/view/light.h"
#include "engine/scene/component.h"

namespace wt {

struct View;

/// What a camera shows where nothing is drawn.
enum class Backdrop {
    Sky,
    Color,
    Transparent,  ///< In a texture, nothing; on the screen, what the cameras below it drew.
};

/// Looks along its owner's forward, and draws to the screen or into a texture.
class Camera : public Component {
public:
    float fieldOfView = 60;  ///< Degrees from the bottom of the view to the top.
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height of the view.
    float nearClip = 0.3f;
    float farClip = 200;
    /// On a screen narrower than 9:16 the view grows taller, so that nothing is lost at the sides.
    bool keepWidth = true;

    Backdrop backdrop = Backdrop::Sky;
    Color clearColor = Color::Hex(0x2B2D4A);
    std::uint32_t layerMask = ~0u;  ///< A bit for each layer that it sees.
    /// Of the screen cameras the highest is on top; among equals, the one enabled last.
    int depth = 0;
    /// A camera with a target costs nothing in frames that do not show the texture.
    RenderTexturePtr target;

    /// In place of the world's. A camera with a target has no fog unless it is set here.
    std::optional<Atmosphere> atmosphere;
    /// In place of the scene's light.
    std::optional<Lighting> lighting;

    /// The first enabled camera without a target, or null.
    static Camera* Main();

    /// The size of the screen or of the target.
    IVec2 PixelSize() const;
    /// Pixels from the bottom left; z is the distance in front of the camera, negative behind it.
    Vec3 WorldToScreen(Vec3 point) const;
    /// The box round those world bounds on the screen, in pixels; empty when they are empty or some of them lie
    /// behind the camera.
    Area WorldToScreen(const Bounds& bounds) const;
    /// The reverse of `WorldToScreen`.
    Vec3 ScreenToWorld(Vec3 pixelAndDistance) const;
    /// Starts on the near plane.
    Ray ScreenToRay(Vec2 pixel) const;

    /// Everything that a frame needs to know of this camera.
    View ToView() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace wt
