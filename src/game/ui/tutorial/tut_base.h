#pragma once

#include "game/ui/kit/fwd.h"

namespace wt {

/// A simple pointer: stops the world and lifts one control above a dim layer. The control handles its own tap.
class TutBase : public Component {
public:
    Ref<Object> hand;
    Ref<Object> focus;

    kit::Widget Layout();

    void Show(ObjectArg btn);
    /// `Show` without the hand and the ring.
    void ShowFocus(ObjectArg btn);
    void Hide(ObjectArg btn);

private:
    void OnDisable() override;
    void LateUpdate() override;

    Ref<Object> lifted_;
};

}  // namespace wt
