#include "engine/platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "engine/render/screen.h"

namespace wt {
namespace {

const IVec2 kSmallestSize{180, 320};
const IVec2 kHiddenSize{16, 16};
/// Leaves room for the title bar.
constexpr float kLargestDesktopShare = 0.94f;

/// With no display, SDL falls back on a driver that shows nothing. That is fine only when it was asked for.
bool FellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

/// Wayland cannot work without a runtime folder, and its library would print a complaint of its own.
void SkipHopelessDrivers() {
    if (std::string_view(SDL_GetPlatform()) == "Linux" && !SDL_getenv("XDG_RUNTIME_DIR")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");
    }
}

IVec2 FittedToDesktop(IVec2 size) {
    SDL_Rect desktop;
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") return size;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || size.y <= desktop.h) return size;
    return Vec2(size) * (desktop.h * kLargestDesktopShare / size.y);
}

}  // namespace

Window::~Window() {
    Close();
}

void Window::Open(const std::string& title, IVec2 size) {
    if (videoStarted_) throw std::logic_error("the window must be opened before anything is drawn");
    SkipHopelessDrivers();
    videoStarted_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!videoStarted_ || FellBackToNoDisplay()) {
        Close();
        throw std::runtime_error("there is no display to open a window on");
    }
    Create(title, FittedToDesktop(size), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(window_, kSmallestSize.x, kSmallestSize.y);
    SDL_GL_SetSwapInterval(1);
    open_ = true;
    RefreshSize();
}

void Window::RefreshSize() {
    if (!open_) return;
    IVec2 pixels;
    SDL_GL_GetDrawableSize(window_, &pixels.x, &pixels.y);
    Screen::SetWindowSize(pixels);
}

Vec2 Window::PointerToScreen(Vec2 windowPoint) const {
    IVec2 points = Screen::WindowSize();
    if (open_) SDL_GetWindowSize(window_, &points.x, &points.y);
    return Screen::FromWindow(windowPoint * Vec2(Screen::WindowSize()) / Vec2(glm::max(points, IVec2(1))));
}

void Window::RequireContext() {
    if (context_) return;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // A tool that only takes pictures must still die on Ctrl+C.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    videoStarted_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
    if (!videoStarted_) throw std::runtime_error(std::string("cannot draw without a window: ") + SDL_GetError());
    Create("", kHiddenSize, SDL_WINDOW_HIDDEN);
}

void Window::Present() {
    if (open_) SDL_GL_SwapWindow(window_);
}

void Window::Create(const std::string& title, IVec2 size, unsigned flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // Frames are drawn elsewhere and only copied to the window.
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               flags | SDL_WINDOW_OPENGL);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (context_) return;
    const std::string reason = SDL_GetError();
    Close();
    throw std::runtime_error("cannot start OpenGL ES 3: " + reason);
}

void Window::Close() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    context_ = window_ = nullptr;
    videoStarted_ = open_ = false;
}

}  // namespace wt

#ifdef __SANITIZE_ADDRESS__
// The graphics driver never frees some of its tables. The leak check can excuse them only while it is still loaded.
extern "C" int dlclose(void*) noexcept {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL_mesa.so\nleak:libGLX_mesa.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif
