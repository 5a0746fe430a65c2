#pragma once

#include "game/ui/kit/fwd.h"

namespace wt {

/// The notice toast: each time it is shown it floats up, fades, and hides itself.
class CustomNotifyText : public Component {
public:
    Ref<Object> textTransform;
    Ref<ui::Group> text;  ///< The message with the plate behind it.

    kit::Widget Layout();

private:
    void OnEnable() override;

    Tween _seq;
};

/// A message on a dark plate.
kit::Widget Toast(const char* message);

}  // namespace wt
