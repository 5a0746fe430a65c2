#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace wt {

class Camera;

namespace ui {
class Canvas;
class Image;
}  // namespace ui

namespace Util {

Vec3 SetX(Vec3 vector, float x);
Vec3 SetY(Vec3 vector, float y);
Vec3 SetZ(Vec3 vector, float z);
Color SetAlpha(Color color, float alpha);
Vec3 Multiply(Vec3 a, Vec3 b);
Vec3 Multiply(Vec3 a, float x, float y, float z);
Vec3 Clamp(Vec3 vector, Vec3 min, Vec3 max);
/// Not clamped.
float Remap(float value, float fromMin, float fromMax, float toMin, float toMax);

/// Draws an index by its percentage; what is missing from 100 goes to the last. -1 for an empty list.
int PercentRandom(std::span<const int> percents);

/// Canvas positions are in canvas units from the middle of the canvas.
Vec3 ViewportToCanvasPosition(const ui::Canvas& canvas, Vec3 viewportPoint);
/// A null camera means the main one.
Vec3 WorldToCanvasPosition(const ui::Canvas& canvas, const Camera* camera, Vec3 worldPoint);
Vec3 ScreenToCanvasPosition(const ui::Canvas& canvas, Vec3 screenPoint);

/// Gives the image its picture's own size, shrunk so that the longer side is at most `size`.
void SetSize(ui::Image& image, float size);

/// "999 ", "1 K", "2.5 M".
std::string converttostring(int value);
/// The country that goes with a two-letter language code; "US" when it is unknown.
std::string_view ToCountryCode(std::string_view language);

}  // namespace Util

/// A number that can be shared by reference.
struct ClassRef {
    int id = 0;
};

}  // namespace wt
