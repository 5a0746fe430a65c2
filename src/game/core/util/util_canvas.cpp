/*
 * Places points on a canvas by way of viewport space, where 0 to 1 spans the view: world points
 * become screen points, then viewport points, then canvas units. Depth is dropped.
 */
#include <algorithm>

#include "engine/render/screen.h"
#include "engine/render/view/camera.h"
#include "engine/ui/ui.h"
#include "game/core/util/util.h"

namespace wt::Util {

Vec3 ViewportToCanvasPosition(const ui::Canvas& canvas, Vec3 viewportPoint) {
    return {(Vec2(viewportPoint) - 0.5f) * canvas.Size(), 0};
}

Vec3 WorldToCanvasPosition(const ui::Canvas& canvas, const Camera* camera, Vec3 worldPoint) {
    return ScreenToCanvasPosition(canvas, (camera ? *camera : *Camera::Main()).WorldToScreen(worldPoint));
}

Vec3 ScreenToCanvasPosition(const ui::Canvas& canvas, Vec3 screenPoint) {
    return ViewportToCanvasPosition(canvas, {Vec2(screenPoint) / Vec2(Screen::Size()), 0});
}

void SetSize(ui::Image& image, float size) {
    const Vec2 native = image.sprite.NativeSize();
    // Having `size` among the maxima keeps the factor from passing 1: at size 50 a 200 by 100
    // picture becomes 50 by 25, and a 40 by 20 one stays.
    image.Owner().Get<ui::Rect>().SetSize(native * (size / std::max({native.x, native.y, size})));
}

}  // namespace wt::Util
