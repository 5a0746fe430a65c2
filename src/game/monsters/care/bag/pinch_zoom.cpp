#include "game/monsters/care/bag/pinch_zoom.h"

#include <algorithm>

#include "engine/ui/ui.h"

namespace wt {

namespace {

constexpr float kScalePerSecond = 2;
constexpr float kScalePerNotch = 0.12f;
const Vec2 kOffsetAxes{1, -1};  // A scroll offset runs right and down.

}  // namespace

void PinchZoom::OnEnable() {
    Input::SetMultiTouch(true);
}

void PinchZoom::OnDisable() {
    Input::SetMultiTouch(false);
}

void PinchZoom::LookAt(Vec2 point, float scale) {
    _currentScale = std::clamp(scale, minScale, maxScale);
    Owner().SetLocalScale(_currentScale);
    ui::ScrollView& view = *parentScrollRect;
    view.content->SetSize(
        glm::max(Owner().Get<ui::Rect>().Size() * _currentScale, view.Owner().Get<ui::Rect>().Size()));
    view.SetOffset(view.MaxOffset() / 2.0f + point * kOffsetAxes * _currentScale);
}

void PinchZoom::ZoomTo(float scale) {
    const Vec2 fromMiddle = parentScrollRect->Offset() - parentScrollRect->MaxOffset() / 2.0f;
    LookAt(fromMiddle * kOffsetAxes / _currentScale, scale);
}

void PinchZoom::Update() {
    if (Input::Wheel() != 0) ZoomTo(_currentScale + Input::Wheel() * kScalePerNotch);

    const std::vector<Vec2> touches = Input::Touches();
    const bool pinching = touches.size() == 2;
    const float distance = pinching ? glm::distance(touches[0], touches[1]) : 0;
    parentScrollRect->horizontal = parentScrollRect->vertical = !pinching;
    if (pinching && _temp > 0 && distance != _temp) {
        ZoomTo(_currentScale + (distance > _temp ? 1 : -1) * kScalePerSecond * Time::Delta());
    }
    _temp = distance;
}

}  // namespace wt
