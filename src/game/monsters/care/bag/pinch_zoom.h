#pragma once

#include "game/ui/kit/fwd.h"

namespace wt {

/// Scales its object, a picture in the middle of a scroll view's content, by two fingers or the mouse wheel.
/// What is in the middle of the view stays there.
class PinchZoom : public Component {
public:
    float minScale = 0.6f;
    float maxScale = 2;
    Ref<ui::ScrollView> parentScrollRect;

    /// Zooms, and brings a point of the picture, from its middle, to the middle of the view.
    void LookAt(Vec2 point, float scale);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void ZoomTo(float scale);

    float _currentScale = 1;
    float _temp = 0;  // The fingers' distance in the last frame, in pixels; 0 when there is no pinch.
};

}  // namespace wt
