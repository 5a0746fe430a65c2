/*
 * Derives the game area from the window size alone, so nothing but that size is stored and the two
 * cannot disagree.
 */
#include "engine/render/screen.h"

#include <algorithm>

#include "engine/core/run/runtime.h"

namespace wt::Screen {
namespace {

struct State {
    IVec2 window{540, 960};
    Signal<> resized;
};

}  // namespace

IVec2 Size() {
    const IVec2 window = WindowSize();
    // A window of 1920 x 1080 gives 810 x 1080; one of 400 x 1200 gives 400 x 933. The lower limit
    // of 1 matters for a window one pixel high, where 3 / 4 rounds to 0.
    return {std::clamp(window.y * 3 / 4, 1, window.x), std::min(window.y, window.x * 21 / 9)};
}

int Width() {
    return Size().x;
}

int Height() {
    return Size().y;
}

Signal<>& Resized() {
    return Runtime::Get<State>().resized;
}

void SetWindowSize(IVec2 pixels) {
    const IVec2 before = Size();
    Runtime::Get<State>().window = glm::max(pixels, IVec2(1));
    // Widening a window that already has side margins leaves the area as it was, and raises
    // nothing.
    if (Size() != before) Resized().Emit();
}

IVec2 WindowSize() {
    return Runtime::Get<State>().window;
}

IVec2 Offset() {
    return (WindowSize() - Size()) / 2;
}

Vec2 FromWindow(Vec2 windowPixel) {
    const Vec2 inside = windowPixel - Vec2(Offset());
    return {inside.x, Height() - inside.y};
}

Vec2 ToWindow(Vec2 screenPixel) {
    return Vec2(screenPixel.x, Height() - screenPixel.y) + Vec2(Offset());
}

}  // namespace wt::Screen
