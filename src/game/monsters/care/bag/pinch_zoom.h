#pragma once

#include "engine/render/draw_list.h"
#include "game/ui/kit/fwd.h"

namespace wt {

/// How a picture sits in the content of a scroll view so that scrolling never shows more than a part of it.
struct PictureFit {
    float scale = 1;
    Vec2 contentSize{0};
    /// Where the picture's middle is, from the content's middle, in content units.
    Vec2 picturePosition{0};
};

/// Fits a picture into a scroll view of `window` units so that the view stays within `shown`, an area in picture units
/// from its middle. The scale is the nearest to `scale` in [lowest, highest] at which `shown` fills the window; where
/// none does, the least that does.
PictureFit FitPicture(const Area& shown, Vec2 window, float scale, float lowest, float highest);

/// Scales its object, a picture in the middle of a scroll view's content, by two fingers or the mouse wheel.
/// What is in the middle of the view stays there. Neither scrolling nor zooming shows more than `shown`.
class PinchZoom : public Component {
public:
    float minScale = 0.6f;
    float maxScale = 2;
    Ref<ui::ScrollView> parentScrollRect;
    /// In picture units from its middle; empty is the whole picture.
    Area shown;

    /// Zooms, and brings a point of the picture, from its middle, as near to the middle of the view as `shown` allows.
    void LookAt(Vec2 point, float scale);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void ZoomTo(float scale);
    Area Shown();

    float _currentScale = 1;
    float _temp = 0;  // The fingers' distance in the last frame, in pixels; 0 when there is no pinch.
};

}  // namespace wt
