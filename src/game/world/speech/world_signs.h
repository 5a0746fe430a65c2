#pragma once

#include "game/ui/kit/fwd.h"

namespace wt {

/// Turns `object` into one line of white, outlined text that faces the camera.
ui::Text& BuildWorldLabel(Object& object);

/// Words that stand over a signpost whose foot is at `foot`, in the signs' gold, and fade where the home screen's
/// buttons would cover them or the screen's edge would cut them. Their parent is a new child of `parent` at the foot.
Object& BuildSignpostWords(Object& parent, Vec3 foot, std::string text);

/// Lets a sign or a pick-up bob, swell and turn about the pose that it starts with.
class Hover : public Component {
public:
    float rise = 0;   ///< Units each way.
    float swell = 0;  ///< A fraction of its size, each way.
    float spin = 0;   ///< Degrees a second.

private:
    void Awake() override;
    void Update() override;

    Vec3 restPosition_{0};
    Vec3 restScale_{1};
};

}  // namespace wt
