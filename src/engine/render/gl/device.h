#pragma once

#include <span>

#include "engine/render/gl/resources.h"
#include "engine/render/render_queue.h"
#include "engine/render/renderer.h"

namespace wt::gl {

/// Turns queues and draw lists into pictures. One for each run; making it brings up the context.
/// Everything is drawn upside down, so that a target's first row is its top, as in any other texture.
class Device {
public:
    Device();

    RenderStats stats;

    /// Draws the views over one another into `target`, which they replace.
    void DrawViews(std::span<const RenderQueue> queues, const TexturePtr& target, bool multisampled);
    void DrawOverlay(const DrawList& list, const TexturePtr& target);
    void Fill(const TexturePtr& target, Color color);
    /// Makes what drawing views into `target` needs, and waits until it is ready.
    void Prepare(const TexturePtr& target, bool multisampled);

    /// Copies `picture` into the middle of the window.
    void CopyToWindow(const TexturePtr& picture, IVec2 windowSize, Color surround);
    /// The pixels as they are stored: premultiplied.
    Bitmap Read(const TexturePtr& target);
    void WaitUntilDrawn();
    void DropUnused() { resources_.DropUnused(); }

private:
    /// The lowest view lies on a clear of its backdrop's colour.
    void DrawView(const RenderQueue& queue, bool lowest);
    void DrawSeeThrough(const RenderQueue& queue);
    /// Down to `reach` of the target's height only.
    void DrawSky(const View& view, float reach);
    void DrawMesh(const MeshDraw& draw, const View& view);
    void DrawTriangles(SubMesh run, int copies = 1);
    void DrawInstances(SubMesh run, std::span<const Mat4> poses);
    void DrawFlat(FlatMode mode, const TexturePtr& texture, std::span<const FlatVertex> vertices,
                  std::span<const std::uint32_t> indices);
    void BindTarget(GLuint framebuffer, IVec2 size);

    Resources resources_;
    Mat4 viewProjection_{1};
    IVec2 targetSize_{0};
    GLuint flatArray_ = 0;
    GLuint flatBuffers_[2] = {};
    GLuint instanceBuffer_ = 0;
    MeshPtr skyDome_;
    TexturePtr clouds_;
};

/// How far down from the top of the view, as a share of its height, its sky may show more than the sky's bottom
/// colour, which clearing paints for far less than drawing the dome does. The rows below look too far down.
float SkyReach(const View& view);
/// Turns clip space over, for drawing upside down.
Mat4 UpsideDown(const Mat4& viewProjection);
/// Scaled time for shaders. It wraps where every motion that is a multiple of 0.001 a second has come full circle.
float ShaderTime();

}  // namespace wt::gl
