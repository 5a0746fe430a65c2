#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace wt {
class Camera;
}

namespace wt::ui {

/// Marks a bubble of words that points at something or speaks for someone, such as a lesson's hint or a speech
/// bubble, or a hand that points: the layout audit fails when it lies over that, over a control, a picture or a name
/// of the screen, over what a screen of the world is about (`KeepInView`, `KeepClear`), or off the screen.
class Bubble : public Component {
public:
    /// A control, or a thing of the world; none for a bubble that points at nothing.
    Ref<Object> target;
    /// What the bubble comes with, such as the overlay that holds it, whose own controls it may lie over.
    Ref<Object> own;
    /// It points by resting on its target, as a hand's fingertip does, rather than from beside it.
    bool restsOnTarget = false;

    /// Where it shows, in screen pixels: its rectangle, or a few boxes round a shape that is not one, such as a hand
    /// over the whole of its swing.
    virtual std::vector<Area> Shape();
};

/// Marks a part of the interface or a thing of the world that shows what a screen is about, such as the monster on the
/// upgrade screen's stand or the places of a tower arena: a lesson's hint keeps off it, and the layout audit fails on
/// a bubble that lies over it.
class KeepClear : public Component {
public:
    /// For a thing of the world: half its size along each of its own axes, round its place, as for a picture laid in
    /// the world, which draws no mesh; none takes what its meshes draw.
    Vec3 reach{0};

    /// Where a thing of the world shows on the screen, in pixels; empty when it does not, or for a part of the
    /// interface.
    Area ScreenBox(const Camera& camera);
};

}  // namespace wt::ui
