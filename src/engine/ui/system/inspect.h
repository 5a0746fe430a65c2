#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/layout/rect.h"

/// Looks at the screen's interface as a player would. Positions are screen pixels.
namespace wt::ui {

/// The object that a tap there lands on; null when it goes through to the world.
Object* HitAt(Vec2 point);

/// Active, not faded out, and with some part on the screen and inside its masks. It may still be covered.
bool IsVisible(Object& object);

/// A point where a tap reaches the object, something inside it, or the control that it is a part of.
std::optional<Vec2> TapPointOf(Object& object);

struct VisibleItem {
    Object* object;
    std::string text;  ///< Without tags; empty for a control.
    Area area;
    bool isControl;
    bool tappable;  ///< A control, or a part of one, that is switched on and that nothing covers.
};

/// Every visible text and control, bottom first.
std::vector<VisibleItem> VisibleItems();

/// What a player would wince at among the things that nothing covers: text that is cut, too small, or over another
/// text or a picture; anything off screen; a button's label that something hides; tap areas that are too small,
/// buttons that do nothing, and buttons that take taps but look switched off. One line each.
/// Also looks at the interface trees in the world (name tags, health bars, damage numbers), and at what is marked
/// `KeepInView`.
std::vector<std::string> AuditLayout();

}  // namespace wt::ui
