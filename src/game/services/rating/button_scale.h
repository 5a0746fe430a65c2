#pragma once

#include "game/ui/kit/fwd.h"

namespace wt {

/// A press effect for the button on its object, in place of the usual squash. It lets go while the finger is off the
/// button, and takes hold again when the finger comes back.
class ButtonScale : public Component {
public:
    Ref<Object> target;  ///< Its own object unless set.
    float normalScale = 1;
    float pressedScale = 0.85f;
    float scaleSpeed = 2;  ///< Scale units a real second.

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override { scaling_.Kill(); }

    Ref<ui::Button> button_;
    Tween scaling_;
    bool isDown_ = false;
};

}  // namespace wt
