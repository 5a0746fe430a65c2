#pragma once

#include "engine/core/lifetime/signal.h"
#include "engine/math/math.h"

/// The portrait area that the game fills, in pixels from its bottom left corner. It is the whole window, unless that
/// is wider than 3:4 or narrower than 9:21: then it is centred.
namespace wt::Screen {

/// 540 x 960 until a window size is set.
IVec2 Size();
int Width();
int Height();
/// Raised after the size has changed.
Signal<>& Resized();

/// For the platform layer: the size of the window, real or imagined, in pixels.
void SetWindowSize(IVec2 pixels);
IVec2 WindowSize();
/// The margin between the window's edges and the game area.
IVec2 Offset();
/// Between window (and screenshot) pixels, counted from the top left, and screen pixels.
Vec2 FromWindow(Vec2 windowPixel);
Vec2 ToWindow(Vec2 screenPixel);

}  // namespace wt::Screen
