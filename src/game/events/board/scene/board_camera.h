#pragma once

#include "engine/engine.h"
#include "engine/render/draw_list.h"
#include "engine/render/geometry/bounds.h"

namespace wt {
class Camera;
}

namespace wt::board {

/// The board camera's carrier. It glides after the tracking point, and stands the camera just far enough back, and
/// just so far along the board, that every square lies in the window between the event's menus and its controls, on
/// a screen of any shape.
class BoardCameraRig : public Component {
public:
    Ref<Object> target;
    Ref<Camera> camera;
    Quat tilt;
    /// Every square, as it stands at rest, relative to the tracking point.
    Bounds board;

    /// Stands the camera where the board fills `window` (screen pixels) best, less a margin.
    void Frame(const Area& window);

private:
    void LateUpdate() override;

    Area framedWindow_;
    IVec2 framedScreen_{0};
    bool placed_ = false;
};

}  // namespace wt::board
