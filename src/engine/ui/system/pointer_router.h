#pragma once

#include "engine/ui/controls/pointer_handler.h"

namespace wt::ui {

/// Turns the raw pointer into presses, clicks and drags on the controls under it.
class PointerRouter {
public:
    PointerRouter();

private:
    void Step();
    void Press();
    void Drag();
    void Release();
    void Scroll(float notches);

    PointerEvent event_;
    Ref<Object> hit_;
    Ref<PointerHandler> pressed_;
    Ref<PointerHandler> dragged_;
    bool moved_ = false;
};

}  // namespace wt::ui
