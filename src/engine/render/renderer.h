#pragma once

#include "engine/core/lifetime/signal.h"
#include "engine/render/pictures/bitmap.h"
#include "engine/render/pictures/texture.h"

namespace wt {

class DrawList;

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws frames on demand. Until one is asked for, nothing touches the graphics device.
namespace Renderer {

/// Raised for each frame drawn, to collect what lies over the cameras' picture, in screen pixels.
Signal<DrawList&>& PaintOverlay();

/// Draws the scene as it stands, and shows it if a window is open. Without one it waits for the picture to be done.
void DrawFrame();
/// Draws the scene as it stands into a picture of the whole window, with every picture in it painted.
Bitmap Screenshot();
/// Of the last frame drawn.
RenderStats Stats();
/// Readies a camera's render texture for drawing, which the first frame that draws into it would otherwise pay for.
/// The next frame drawn does it, so ask behind a loading screen.
void Prepare(const TexturePtr& target);

}  // namespace Renderer
}  // namespace wt
