/*
 * Turns render queues and draw lists into pixels through OpenGL. Views are drawn into a workspace
 * and then copied to the target's own framebuffer, while overlays, fills and reads use that
 * framebuffer directly. Flat drawing streams its data through one pair of buffers and takes its
 * matrix from viewProjection_, which has to be set beforehand. The blending set up at the start
 * expects premultiplied colours.
 */
#include "engine/render/gl/device.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/run/runtime.h"
#include "engine/core/run/time.h"
#include "engine/platform/window.h"
#include "engine/render/gl/shaders.h"

namespace wt::gl {
namespace {

void ClearColor(Color color) {
    // Premultiplied to suit the blending: white at half opacity is stored as 0.5 in all four
    // channels.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// What the lowest view lies on: a sky's bottom colour, which fills the rows that show nothing else of it.
Color BackdropUnder(const View& view) {
    if (view.backdrop == Backdrop::Color) return view.clearColor;
    return view.backdrop == Backdrop::Sky ? view.atmosphere.sky.bottom : kClear;
}

}  // namespace

Mat4 UpsideDown(const Mat4& viewProjection) {
    // Turning y over also reverses the winding seen on screen, which matters wherever faces are
    // culled.
    return glm::scale(Mat4(1), {1, -1, 1}) * viewProjection;
}

float ShaderTime() {
    // Wrapping keeps the float precise: just below 1000 it moves in steps of about 0.00006
    // seconds, but after a day they would be about 0.008.
    return static_cast<float>(std::fmod(Time::Now(), 1000.0));
}

Device::Device() {
    Runtime::Get<Window>().RequireContext();
    glDisable(GL_DITHER);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glGenBuffers(1, &instanceBuffer_);

    glGenVertexArrays(1, &flatArray_);
    glGenBuffers(2, flatBuffers_);
    glBindVertexArray(flatArray_);
    glBindBuffer(GL_ARRAY_BUFFER, flatBuffers_[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, flatBuffers_[1]);
    Attribute(0, 3, GL_FLOAT, false, sizeof(FlatVertex), offsetof(FlatVertex, position));
    Attribute(1, 2, GL_FLOAT, false, sizeof(FlatVertex), offsetof(FlatVertex, uv));
    Attribute(2, 4, GL_UNSIGNED_BYTE, true, sizeof(FlatVertex), offsetof(FlatVertex, color));
    Attribute(3, 4, GL_UNSIGNED_BYTE, true, sizeof(FlatVertex), offsetof(FlatVertex, outlineColor));
    Attribute(4, 4, GL_FLOAT, false, sizeof(FlatVertex), offsetof(FlatVertex, shape));
    Attribute(5, 1, GL_FLOAT, false, sizeof(FlatVertex), offsetof(FlatVertex, softness));
}

void Device::DrawViews(std::span<const RenderQueue> queues, const TexturePtr& target, bool multisampled) {
    const IVec2 size = target->Size();
    targetSize_ = size;
    const GLuint finished = resources_.FramebufferOf(target);
    BindTarget(resources_.Workspace(size, multisampled), size);
    // The workspace may be larger: clearing keeps to the corner drawn in.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, size.x, size.y);
    // There must be at least one queue, as the first one's view decides the clear colour.
    const View& lowest = queues.front().view;
    ClearColor(BackdropUnder(lowest));
    // Compared by address, so only the first queue counts as the lowest, even if another has an
    // equal view.
    for (const RenderQueue& queue : queues) DrawView(queue, &queue.view == &lowest);

    // Only the drawing side changes. The workspace was bound for reading as well, so the blit
    // copies from it and merges its samples if it has several.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, finished);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glDisable(GL_SCISSOR_TEST);
}

void Device::Prepare(const TexturePtr& target, bool multisampled) {
    const IVec2 size = target->Size();
    BindTarget(resources_.FramebufferOf(target), size);
    ClearColor(kClear);
    BindTarget(resources_.Workspace(size, multisampled), size);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    WaitUntilDrawn();
}

void Device::DrawOverlay(const DrawList& list, const TexturePtr& target) {
    const Vec2 size = target->Size();
    BindTarget(resources_.FramebufferOf(target), size);
    viewProjection_ = UpsideDown(glm::ortho(0.0f, size.x, 0.0f, size.y));
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    for (const DrawList::Batch& batch : list.Batches()) {
        if (batch.clip) {
            // Clamping both corners keeps the scissor within the target and shrinks a clip that
            // lies wholly outside to nothing.
            const IVec2 min = glm::round(glm::clamp(batch.clip->min, Vec2(0), size));
            const IVec2 max = glm::round(glm::clamp(batch.clip->max, Vec2(0), size));
            glEnable(GL_SCISSOR_TEST);
            // Clips count y from the bottom, but row 0 is the picture's top. In a target 600 high,
            // a clip from y 100 to 250 starts at row 350 and is 150 high.
            glScissor(min.x, target->Size().y - max.y, max.x - min.x, max.y - min.y);
        }
        DrawFlat(batch.mode, batch.texture, batch.vertices, batch.indices);
        glDisable(GL_SCISSOR_TEST);
    }
}

void Device::Fill(const TexturePtr& target, Color color) {
    BindTarget(resources_.FramebufferOf(target), target->Size());
    ClearColor(color);
}

void Device::CopyToWindow(const TexturePtr& picture, IVec2 windowSize, Color surround) {
    const GLuint source = resources_.FramebufferOf(picture);
    const IVec2 size = picture->Size();
    BindTarget(0, windowSize);
    // Only a picture of another size can leave part of the window bare.
    if (size != windowSize) ClearColor(surround);
    const IVec2 margin = (windowSize - size) / 2;
    const int top = windowSize.y - margin.y;
    // BindTarget has bound the window for reading too, so the picture has to take that side back.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    // The rows are written from `top` downwards, which turns the picture upright. A picture 720
    // high in a window 1080 high has a margin of 180 and goes from 900 down to 180.
    glBlitFramebuffer(0, 0, size.x, size.y, margin.x, top, margin.x + size.x, top - size.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

Bitmap Device::Read(const TexturePtr& target) {
    Bitmap bitmap(target->Size().x, target->Size().y);
    BindTarget(resources_.FramebufferOf(target), target->Size());
    // The first row read is the picture's top, because it was drawn upside down, so the rows need
    // no turning.
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

void Device::WaitUntilDrawn() {
    glFinish();
}

void Device::DrawFlat(FlatMode mode, const TexturePtr& texture, std::span<const FlatVertex> vertices,
                      std::span<const std::uint32_t> indices) {
    // The mode's number picks the entry, so these must stay in the order of FlatMode.
    constexpr std::array kDefines{"#define SOLID\n", "#define PICTURE\n", "#define BOX\n", "#define TEXT\n"};
    resources_.UseProgram(shaders::kFlatVertex, shaders::kFlatFragment, kDefines[static_cast<int>(mode)])
        .Set("uViewProjection", viewProjection_);
    if (texture) resources_.Bind(texture);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(flatArray_);
    // A vertex array keeps its element buffer but not the GL_ARRAY_BUFFER binding, so the upload
    // below needs this one bound again.
    glBindBuffer(GL_ARRAY_BUFFER, flatBuffers_[0]);
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
    DrawTriangles({0, static_cast<std::uint32_t>(indices.size())});
}

void Device::DrawTriangles(SubMesh run, int copies) {
    // With an element buffer bound, this pointer is read as an offset in bytes: a run that starts
    // at index 12 gives 48.
    const auto* offset = reinterpret_cast<const void*>(run.firstIndex * sizeof(std::uint32_t));
    glDrawElementsInstanced(GL_TRIANGLES, run.indexCount, GL_UNSIGNED_INT, offset, copies);
    ++stats.drawCalls;
    // Copies count as triangles but not as calls: 36 indices drawn 10 times add 120 triangles and
    // one call.
    stats.triangles += run.indexCount / 3 * copies;
}

void Device::BindTarget(GLuint framebuffer, IVec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

}  // namespace wt::gl
