#pragma once

#include <string>

#include "engine/math/math.h"

struct SDL_Window;

namespace wt {

/// The window and its OpenGL ES context: `Runtime::Get<Window>()`. A run that never opens it gets a hidden context
/// when it first draws.
class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Opens a resizable window, made smaller if the desktop is, and sets the screen's size. Call it before anything
    /// is drawn. Throws, with one line for the player, when there is no display or no OpenGL ES 3.
    void Open(const std::string& title, IVec2 size);
    bool IsOpen() const { return open_; }

    /// Gives the screen the window's present size; call it when the window reports a change.
    void RefreshSize();
    /// A mouse position as SDL reports it, in screen pixels.
    Vec2 PointerToScreen(Vec2 windowPoint) const;

    /// Makes sure that there is a context to draw with. Throws when none can be made.
    void RequireContext();
    void Present();

private:
    void Create(const std::string& title, IVec2 size, unsigned flags);
    void Close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool videoStarted_ = false;
    bool open_ = false;
};

}  // namespace wt
