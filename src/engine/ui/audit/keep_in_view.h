#pragma once

#include "engine/render/geometry/bounds.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace wt::ui {

/// Marks what a screen of the 3D scene is about, such as a board or the player: the layout audit fails when the main
/// camera shows any of what its subtree draws outside the screen, or when the interface hides a good part of it.
class KeepInView : public Component {
public:
    /// When set, the thing is one of the world's people and pick-ups, near `near` or far: what it draws shows whole on
    /// the screen, clear of the buttons and of the joystick's ring, where the thumb rests, or not at all. The stick's
    /// pad, which spreads over the screen, does not count. Within `within` of `near` it stands at hand, as a lesson's
    /// hint and a reward's flight take care of.
    Ref<Object> near;
    float within = 0;
    /// Of two figures so marked, neither may seem to sit on the other's head, as the follower at the heels of the
    /// player who walks toward the camera would.
    bool headClear = false;
};

/// Marks a place that the view is meant to be filled by, such as a room: the layout audit fails when the main camera
/// shows more than a share of the screen's height beyond its near or its far end, so that it floats at one end of
/// the screen over a broad strip of whatever lies round it.
class FillsView : public Component {
public:
    Bounds bounds;  ///< In the owner's space.
};

}  // namespace wt::ui
