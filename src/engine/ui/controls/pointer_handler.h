#pragma once

#include <functional>

#include "engine/core/lifetime/signal.h"
#include "engine/ui/layout/rect.h"

namespace wt::ui {

/// In screen pixels.
struct PointerEvent {
    Vec2 position{0};
    Vec2 pressPosition{0};
    Vec2 delta{0};
};

/// Takes the pointer over its object's rectangle, and over whatever inside it has no handler of its own.
class PointerHandler : public Component {
public:
    virtual bool TakesPresses() const { return true; }
    /// A drag that another object's handler takes cancels the tap.
    virtual bool TakesDrag(Vec2 /*direction*/) const { return false; }
    /// Whether a player would call it a control.
    virtual bool IsControl() const { return true; }
    virtual bool IsUsable() const { return IsControl() && GroupsAllow(); }
    /// It waits for a finger that was tapping at something else to rest, and takes none of its presses meanwhile.
    virtual bool IsSettling() const { return false; }
    /// No group above it has switched its controls off.
    bool GroupsAllow() const;

    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
    /// True when it has used the turn.
    virtual bool OnWheel(float /*notches*/) { return false; }

protected:
    /// A screen point in the object's own coordinates.
    Vec2 ToLocal(Vec2 screenPoint) const { return Owner().ToLocal(Vec3(screenPoint, 0)); }
};

/// The nearest enabled handler, on the object or above it, that `accepts`.
PointerHandler* FindHandler(const Object& object, const std::function<bool(PointerHandler&)>& accepts);
PointerHandler* PressHandlerOf(const Object& object);

/// Swallows taps.
class Blocker : public PointerHandler {
public:
    bool IsControl() const override { return false; }
};

/// Tells of everything that the pointer does over it. It takes drags once something listens to `dragged`.
class PointerArea : public PointerHandler {
public:
    Signal<const PointerEvent&> pressed, released, clicked, dragBegan, dragged, dragEnded;

    bool TakesDrag(Vec2) const override { return !dragged.Empty(); }
    void OnPointerDown(const PointerEvent& event) override { pressed.Emit(event); }
    void OnPointerUp(const PointerEvent& event) override { released.Emit(event); }
    void OnPointerClick(const PointerEvent& event) override { clicked.Emit(event); }
    void OnBeginDrag(const PointerEvent& event) override { dragBegan.Emit(event); }
    void OnDrag(const PointerEvent& event) override { dragged.Emit(event); }
    void OnEndDrag(const PointerEvent& event) override { dragEnded.Emit(event); }
};

}  // namespace wt::ui
