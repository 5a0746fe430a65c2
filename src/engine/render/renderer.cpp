/*
 * Draws the scene into an offscreen picture of the game area, which is then copied to the window
 * or read back as a bitmap. The overlay is collected first, because it decides whether the cameras
 * need drawing at all and how large their textures should be. Then come the textures that are on
 * show, the screen cameras' views that use them, and the overlay on top. The picture, the timing
 * and the requests to prepare textures stay in the runtime between frames.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <chrono>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/run/runtime.h"
#include "engine/platform/window.h"
#include "engine/render/gl/device.h"
#include "engine/render/pictures/sprite_atlas.h"
#include "engine/render/quality.h"
#include "engine/render/render_world.h"
#include "engine/render/screen.h"

namespace wt::Renderer {
namespace {

/// Beside the game area, and behind it when no camera draws.
constexpr Color kSurround = Color::Hex(0x1C1E36);

/// What a frame may take, at the display's usual pace.
constexpr double kFrameMs = 1000.0 / 60;

struct State {
    Signal<DrawList&> paintOverlay;
    TexturePtr picture;
    RenderStats stats;
    double drawMs = 0;  ///< The last frame's, without the painting of pictures.
    // Weak, so that a request does not keep its texture alive. Each picture drawn empties the
    // list.
    std::vector<std::weak_ptr<Texture>> toPrepare;
};

double NowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

using TextureSet = std::set<const Texture*>;

RenderQueue Gather(const Camera& camera) {
    RenderQueue queue(camera.ToView());
    Runtime::Get<RenderWorld>().Fill(queue, camera.layerMask);
    return queue;
}

/// What the screen cameras see, bottom first, leaving out those that another one covers.
std::vector<RenderQueue> GatherScreenViews() {
    // A copy, since the filtering and sorting below must not disturb the order of enabling that
    // the world's list keeps.
    std::vector<Camera*> cameras = Runtime::Get<RenderWorld>().cameras;
    std::erase_if(cameras, [](const Camera* camera) { return camera->target != nullptr; });
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    std::size_t lowest = 0;
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        // With backdrops Sky, Transparent, Color, Transparent from the bottom up, this ends at 2,
        // and only the last two cameras are gathered. If all are transparent it stays 0 and all
        // are gathered.
        if (cameras[i]->backdrop != Backdrop::Transparent) lowest = i;
    }
    std::vector<RenderQueue> queues;
    for (std::size_t i = lowest; i < cameras.size(); ++i) queues.push_back(Gather(*cameras[i]));
    return queues;
}

// The set may hold null, for draws without a texture. Its users check their own pointer for null
// before they look it up.
TextureSet TexturesShown(std::span<const RenderQueue> queues) {
    TextureSet shown;
    for (const RenderQueue& queue : queues) {
        for (const MeshDraw& draw : queue.Meshes()) shown.insert(draw.material.texture.get());
        for (const FlatDraw& draw : queue.Flats()) shown.insert(draw.texture.get());
    }
    return shown;
}

/// A camera's picture that only the interface shows is drawn at the size it is shown; one that the world shows too,
/// at its full size.
void FitPictures(const DrawList& overlay, const TextureSet& inWorld) {
    for (const Camera* camera : Runtime::Get<RenderWorld>().cameras) {
        auto* picture = dynamic_cast<RenderTexture*>(camera->target.get());
        const Vec2 shown = picture ? overlay.ShownSize(*picture) : Vec2(0);
        // Zero stands for a camera without a target as well as for a picture that the overlay does
        // not show. Neither is resized.
        if (shown == Vec2(0)) continue;
        picture->FitTo(inWorld.contains(picture) ? Vec2(picture->FullSize()) : shown);
    }
}

/// Draws the game area, and returns it. A still picture waits for every sprite to be painted.
const TexturePtr& DrawPicture(bool still = false) {
    State& state = Runtime::Get<State>();
    gl::Device& device = Runtime::Get<gl::Device>();
    const bool multisampled = Quality::Level() >= Quality::kMultisampled;
    const IVec2 size = Screen::Size();
    if (!state.picture || state.picture->Size() != size)
        state.picture = std::make_shared<RenderTexture>(size.x, size.y);
    SpriteAtlas& atlas = Runtime::Get<SpriteAtlas>();
    atlas.NextFrame(still);
    device.DropUnused();
    // The exchange empties the list, so each request is served once. Textures that have died since
    // are passed over.
    for (const std::weak_ptr<Texture>& target : std::exchange(state.toPrepare, {})) {
        if (const TexturePtr kept = target.lock()) device.Prepare(kept, multisampled);
    }

    DrawList overlay;
    state.paintOverlay.Emit(overlay);
    // The atlas gets what the last frame left over: after one of 10 ms, about 6.7 ms. The value is
    // negative after a frame that took too long.
    atlas.PaintAheadNow(kFrameMs - state.drawMs);
    // Measured between the middles of the corner pixels: 0.5 to 539.5 across a width of 540.
    const bool hidden = overlay.Hides({Vec2(0.5f), Vec2(size) - 0.5f});
    const std::vector<RenderQueue> queues = hidden ? std::vector<RenderQueue>() : GatherScreenViews();

    device.stats = {};
    TextureSet shown = TexturesShown(queues);
    // This has to come before the overlay's textures join the set, or every picture in the
    // interface would count as shown in the world and be drawn at full size.
    FitPictures(overlay, shown);
    for (const DrawList::Batch& batch : overlay.Batches()) shown.insert(batch.texture.get());
    // The copy keeps the loop valid should a camera be enabled or disabled while views are
    // gathered. Targets are drawn before the screen, whose views and overlay show them.
    for (const Camera* camera : std::vector(Runtime::Get<RenderWorld>().cameras)) {
        if (!camera->target || !shown.contains(camera->target.get())) continue;
        const RenderQueue queue = Gather(*camera);
        device.DrawViews({&queue, 1}, camera->target, multisampled);
    }
    // No queues means that the overlay hides everything or that there is no screen camera. The
    // fill then replaces what the last frame left in the picture.
    if (queues.empty()) {
        device.Fill(state.picture, kSurround);
    } else {
        device.DrawViews(queues, state.picture, multisampled);
    }
    device.DrawOverlay(overlay, state.picture);
    state.stats = device.stats;
    return state.picture;
}

}  // namespace

Signal<DrawList&>& PaintOverlay() {
    return Runtime::Get<State>().paintOverlay;
}

void DrawFrame() {
    const double start = NowMs();
    const TexturePtr& picture = DrawPicture();
    gl::Device& device = Runtime::Get<gl::Device>();
    Window& window = Runtime::Get<Window>();
    if (window.IsOpen()) {
        device.CopyToWindow(picture, Screen::WindowSize(), kSurround);
        window.Present();
    } else {
        device.WaitUntilDrawn();
    }
    // Painting is subtracted because this figure sets the next frame's painting budget; otherwise
    // time spent on painting would shrink that budget.
    Runtime::Get<State>().drawMs = NowMs() - start - Runtime::Get<SpriteAtlas>().PaintedMs();
}

Bitmap Screenshot() {
    constexpr std::uint32_t kOpaque = 0xFF000000;
    const TexturePtr& drawn = DrawPicture(true);
    Bitmap picture = Runtime::Get<gl::Device>().Read(drawn);
    // Cameras may leave alpha below full in the picture, so the top byte is set to make the
    // screenshot opaque.
    for (std::uint32_t& pixel : picture.pixels) pixel |= kOpaque;
    if (picture.Size() == Screen::WindowSize()) return picture;
    // In a window of 1920 x 1080 the game area is 810 x 1080, so it is drawn 555 pixels in, with
    // the surround on both sides.
    Bitmap window(Screen::WindowSize().x, Screen::WindowSize().y, kSurround);
    window.Draw(picture, Screen::Offset());
    return window;
}

RenderStats Stats() {
    return Runtime::Get<State>().stats;
}

void Prepare(const TexturePtr& target) {
    Runtime::Get<State>().toPrepare.push_back(target);
}

}  // namespace wt::Renderer
