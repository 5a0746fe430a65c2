#pragma once

#include "engine/engine.h"
#include "game/ui/kit/fwd.h"

namespace wt {

/// Fades a tag over someone's head out where it would lie over the home screen's fixed bars and buttons, and back in
/// elsewhere. It fades the whole of its object.
class HudFade : public Component {
public:
    /// Adds one to `tag`. `shape` is the part that shows, on a canvas that faces the camera, as large as its content
    /// asks and centred on its pivot.
    static HudFade& AddTo(Object& tag, ui::Rect& shape);

    Ref<ui::Rect> shape;

private:
    void LateUpdate() override;

    Ref<ui::Group> fade_;
};

}  // namespace wt
