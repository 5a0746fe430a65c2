#pragma once

#include "engine/ui/controls/pointer_handler.h"

namespace wt::ui {

/// Turns the raw pointer into presses, clicks and drags on the controls under it.
class PointerRouter {
public:
    /// The latest press, and the control that the finger meant by it: the one that took it, or, when it took none,
    /// what the press before meant if that came soon before, or on the same spot at a steady pace. A finger tapping on
    /// and on means the first control.
    struct Touch {
        double at = -1e9;      ///< Real seconds.
        Vec2 position{-1e9f};  ///< Off every screen until the first press.
        Ref<PointerHandler> meant;
        double meantSince = -1e9;  ///< When the control that it means took a press.
    };

    /// Presses less than this apart are one run of taps, which means what its first tap did.
    static constexpr double kRunSeconds = 0.45;
    /// A finger that taps one spot at a steady pace has rested there once it has left it alone this long.
    static constexpr float kRestSeconds = 2.5f;

    PointerRouter();
    const Touch& LastPress() const { return last_; }
    /// The latest press, if it is recent, was handed on by the control that took it to `control`.
    void PassOn(PointerHandler& control);

private:
    void Step();
    void Press();
    void Drag();
    void Release();
    void Scroll(float notches);

    bool IsOnTheLastSpot() const;
    void Remember(PointerHandler* taker, bool refusedWhileSettling);

    PointerEvent event_;
    Touch last_;
    Ref<Object> hit_;
    Ref<PointerHandler> pressed_;
    Ref<PointerHandler> dragged_;
    bool moved_ = false;
};

}  // namespace wt::ui
