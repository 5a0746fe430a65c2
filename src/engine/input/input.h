#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace wt {

enum class Key { Left, Right, Up, Down, Backspace, Enter, Escape, Q, W, E, Count };

/// The raw pointer and keyboard, as of this frame, whether or not the interface lies under the pointer.
/// Positions are screen pixels from the bottom left.
namespace Input {

Vec2 PointerPosition();
/// How far it moved since the last frame.
Vec2 PointerDelta();
bool PointerHeld();
/// True for the one frame in which it went down, or up.
bool PointerPressed();
bool PointerReleased();
/// Every finger that is down: the pointer, and with multi-touch a second one.
std::vector<Vec2> Touches();
void SetMultiTouch(bool enabled);
/// Notches turned this frame; positive is away from the player.
float Wheel();

bool KeyHeld(Key key);
bool KeyPressed(Key key);
/// The arrow keys, each axis -1, 0 or 1.
Vec2 Arrows();
/// UTF-8 typed this frame.
const std::string& TypedText();

/// For the platform and for tests. What is fed shows from the next frame on, one press or release a frame.
namespace Feed {
void Press(Vec2 position);
void Move(Vec2 position);
void Release();
void SecondTouch(const std::optional<Vec2>& position);
void Wheel(float notches);
void KeyChange(Key key, bool down);
void Text(std::string_view text);
}  // namespace Feed

}  // namespace Input
}  // namespace wt
