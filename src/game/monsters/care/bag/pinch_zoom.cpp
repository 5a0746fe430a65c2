/*
 * Zooms a picture inside a scroll view while the point in the middle of the view holds still.
 * Wheel and pinch both go through ZoomTo, which finds that point and hands it to LookAt to resize
 * the content and scroll back to it.
 */
#include "game/monsters/care/bag/pinch_zoom.h"

#include <algorithm>

#include "engine/ui/ui.h"

namespace wt {

namespace {

constexpr float kScalePerSecond = 2;
constexpr float kScalePerNotch = 0.12f;
const Vec2 kOffsetAxes{1, -1};  // A scroll offset runs right and down.

Vec2 Middle(const Area& area) {
    return (area.min + area.max) / 2.0f;
}

}  // namespace

PictureFit FitPicture(const Area& shown, Vec2 window, float scale, float lowest, float highest) {
    const Vec2 size = shown.max - shown.min;
    const float filling = std::max(window.x / size.x, window.y / size.y);
    // For a 1000 by 500 area in a 500 by 500 window, filling is 1, so a wanted scale of 0.3
    // becomes 1 even if lowest is 0.6. Where least exceeds highest, least wins, which also keeps
    // the bounds of clamp in order.
    const float least = std::max(lowest, filling);
    PictureFit fit{.scale = std::clamp(scale, least, std::max(least, highest))};
    fit.contentSize = glm::max(size * fit.scale, window);
    fit.picturePosition = -Middle(shown) * fit.scale;
    return fit;
}

void PinchZoom::OnEnable() {
    Input::SetMultiTouch(true);
}

void PinchZoom::OnDisable() {
    Input::SetMultiTouch(false);
}

Area PinchZoom::Shown() {
    if (!shown.IsEmpty()) return shown;
    const Vec2 half = Owner().Get<ui::Rect>().Size() / 2.0f;
    return {-half, half};
}

void PinchZoom::LookAt(Vec2 point, float scale) {
    ui::ScrollView& view = *parentScrollRect;
    const Area area = Shown();
    const PictureFit fit = FitPicture(area, view.Owner().Get<ui::Rect>().Size(), scale, minScale, maxScale);
    _currentScale = fit.scale;
    Owner().SetLocalScale(_currentScale);
    Owner().Get<ui::Rect>().SetAnchoredPosition(fit.picturePosition);
    view.content->SetSize(fit.contentSize);
    // The content is resized first, since MaxOffset depends on its size.
    view.SetOffset(view.MaxOffset() / 2.0f + (point - Middle(area)) * kOffsetAxes * _currentScale);
}

void PinchZoom::ZoomTo(float scale) {
    // At scale 2, an offset of (100, 50) from the middle is the picture point (50, -25) from the
    // area's middle.
    const Vec2 fromMiddle = parentScrollRect->Offset() - parentScrollRect->MaxOffset() / 2.0f;
    LookAt(Middle(Shown()) + fromMiddle * kOffsetAxes / _currentScale, scale);
}

void PinchZoom::Update() {
    if (Input::Wheel() != 0) ZoomTo(_currentScale + Input::Wheel() * kScalePerNotch);

    const std::vector<Vec2> touches = Input::Touches();
    const bool pinching = touches.size() == 2;
    const float distance = pinching ? glm::distance(touches[0], touches[1]) : 0;
    parentScrollRect->horizontal = parentScrollRect->vertical = !pinching;
    // The first frame of a pinch only records the distance. After that the speed is fixed, and the
    // fingers give just the direction.
    if (pinching && _temp > 0 && distance != _temp) {
        ZoomTo(_currentScale + (distance > _temp ? 1 : -1) * kScalePerSecond * Time::Delta());
    }
    _temp = distance;
}

}  // namespace wt
