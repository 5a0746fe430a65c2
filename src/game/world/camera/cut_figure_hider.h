#pragma once

#include <cstdint>
#include <vector>

#include "engine/engine.h"
#include "engine/render/draw_list.h"
#include "engine/render/geometry/bounds.h"

namespace wt {

class Drawable;

/// Whether what shows in `box`, in screen pixels, is cut: by the edge of a screen of `screen` pixels, while some of it
/// lies on it, or by one of the `covering` areas over more than a sliver of it. `margin` pixels round the box count
/// as part of it.
bool IsCutOnScreen(const Area& box, Vec2 screen, const std::vector<Area>& covering, float margin = 0);

/// Wherever the world shows, leaves out wholly the people, pick-ups and signs that the screen's edge, the counters, the
/// side buttons or the joystick's ring would cut, rather than show a head under a button or half a body at the edge.
/// Whom the player talks to always shows: the camera frames them.
class CutFigureHider : public Component {
private:
    struct LeftOut {
        Ref<Object> thing;
        Bounds about;                          ///< What it draws, about its feet, as it was left out.
        std::vector<Ref<Drawable>> drawables;  ///< Those switched off, to be switched on again.
    };

    void OnEnable() override;
    void OnDisable() override;
    /// Once the cameras have moved and the interface is laid out, so that it judges what this frame draws.
    void Pass();
    void Leave(Object& thing, const Bounds& about);
    void Show(LeftOut& left);
    /// Shows everything it left out.
    void ShowAll();

    std::vector<LeftOut> leftOut_;
    std::vector<Area> covering_;  ///< The buttons, counters and the stick's ring, as last read.
    std::int64_t coveringUntil_ = 0;
};

}  // namespace wt
