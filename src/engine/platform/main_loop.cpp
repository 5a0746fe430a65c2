/*
 * Drives the program: each turn feeds the waiting SDL events to the input and window code, steps
 * the runtime by the time passed, draws, carries out display requests and sleeps until the next
 * frame is due. While minimised, the loop keeps turning but neither steps nor draws, apart from
 * one owed step. Quitting ends the loop after the current turn, and one more step follows.
 */
#include "engine/platform/main_loop.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/input/input.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"

namespace wt {
namespace {

using SteadyClock = std::chrono::steady_clock;

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_RETURN: return Key::Enter;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_q: return Key::Q;
        case SDLK_w: return Key::W;
        case SDLK_e: return Key::E;
        default: return std::nullopt;
    }
}

class Loop {
public:
    explicit Loop(Runtime& runtime) : runtime_(runtime), window_(Runtime::Get<Window>()) {}

    void Run() {
        SDL_StartTextInput();
        for (auto last = SteadyClock::now(); !quitting_;) {
            // The queue is emptied before the step, so that a frame sees all input that came
            // before it.
            for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
            const auto now = SteadyClock::now();
            // The mark moves on every turn, even a minimised one, so the first step after a
            // restore does not get the whole time away as one leap.
            const std::chrono::duration<float> passed = now - std::exchange(last, now);
            if (!minimised_ || std::exchange(owesFrame_, false)) runtime_.Step(passed.count());
            if (!minimised_) Renderer::DrawFrame();
            ServeDisplay();
            // At 60 frames a second the wake-up is 16,666 - 500 = 16,166 microseconds after the
            // turn began. A turn that took longer does not sleep at all. The target rate must be
            // above 0, as it divides here.
            std::this_thread::sleep_until(
                now + std::chrono::microseconds(1'000'000 / display_.targetFrameRate - kWakeEarlyMicros));
        }
        // Announced before the last step, so that work the announcement sets off still gets a
        // frame to run in.
        Runtime::AnnounceQuit();
        runtime_.Step();
    }

private:
    /// Leaves the last stretch of a frame to the display's own pace, where it has one.
    static constexpr int kWakeEarlyMicros = 500;

    Vec2 ScreenPoint(int x, int y) const { return window_.PointerToScreen(Vec2(x, y)); }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: quitting_ = true; break;
            case SDL_WINDOWEVENT: HandleWindow(event.window.event); break;
            case SDL_MOUSEMOTION: Input::Feed::Move(ScreenPoint(event.motion.x, event.motion.y)); break;
            case SDL_MOUSEWHEEL: Input::Feed::Wheel(static_cast<float>(event.wheel.y)); break;
            case SDL_TEXTINPUT: Input::Feed::Text(event.text.text); break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT)
                    Input::Feed::Press(ScreenPoint(event.button.x, event.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT) Input::Feed::Release();
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Keys that KeyOf does not know are dropped; typed characters arrive apart from
                // these, as text events.
                if (const auto key = KeyOf(event.key.keysym.sym))
                    Input::Feed::KeyChange(*key, event.type == SDL_KEYDOWN);
                break;
        }
    }

    void HandleWindow(int change) {
        switch (change) {
            case SDL_WINDOWEVENT_SIZE_CHANGED: window_.RefreshSize(); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: Runtime::SetFocused(false); break;
            // Focus that returns during a pause is reported as still lost.
            case SDL_WINDOWEVENT_FOCUS_GAINED: Runtime::SetFocused(!Runtime::IsPaused()); break;
            case SDL_WINDOWEVENT_MINIMIZED: SetMinimised(true); break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED: SetMinimised(false); break;
        }
    }

    // An ad may have paused the app already; it then stays paused when the window comes back.
    void SetMinimised(bool minimised) {
        // Repeats must stop here: a second minimise would find the loop's own pause, keep it in
        // wasPaused_, and leave the game paused after the restore.
        if (std::exchange(minimised_, minimised) == minimised) return;
        if (minimised) wasPaused_ = Runtime::IsPaused();
        Runtime::SetPaused(minimised || wasPaused_);
        // A restore in the same batch of events clears the debt, as the normal step then runs
        // anyway.
        owesFrame_ = minimised;
    }

    void ServeDisplay() {
        if (display_.neverSleep) SDL_DisableScreenSaver();
        // Taking the request clears it, so a size is applied once and the user can still resize
        // the window afterwards.
        if (const auto size = std::exchange(display_.wantedSize, std::nullopt)) {
            SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), size->x, size->y);
        }
    }

    Runtime& runtime_;
    Window& window_;
    Display& display_ = Runtime::Get<Display>();
    bool quitting_ = false;
    bool minimised_ = false;
    bool wasPaused_ = false;
    bool owesFrame_ = false;  // The frame in which a pause's save takes its snapshot.
};

}  // namespace

void RunMainLoop(Runtime& runtime) {
    Loop(runtime).Run();
}

}  // namespace wt
