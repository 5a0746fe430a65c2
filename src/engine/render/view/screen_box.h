#pragma once

#include "engine/render/draw_list.h"

namespace wt {

class Camera;
class Object;

/// The box on the screen, in pixels from the bottom left, around what the object and its children draw as `camera`
/// shows them; empty when they draw nothing or some of it lies behind the camera.
Area ScreenBoxOf(const Camera& camera, Object& object);

}  // namespace wt
