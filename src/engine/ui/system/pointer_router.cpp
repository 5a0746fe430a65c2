#include "engine/ui/system/pointer_router.h"

#include "engine/core/run/runtime.h"
#include "engine/core/run/time.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/system/inspect.h"

namespace wt::ui {
namespace {

/// The pointer may wander this share of the screen's width and still tap.
constexpr float kDragThreshold = 0.02f;
/// Presses closer than this, in canvas units, fall on one spot: half the least side of a tap area.
constexpr float kSpotUnits = 63;

bool IsLive(const Ref<PointerHandler>& handler) {
    return handler && handler->IsActiveAndEnabled();
}

PointerHandler* DragHandlerOf(const Object* object, Vec2 direction) {
    return object ? FindHandler(*object, [&](PointerHandler& handler) { return handler.TakesDrag(direction); })
                  : nullptr;
}

}  // namespace

PointerRouter::PointerRouter() {
    Input::PointerHeld();  // Makes the input first, so that it has begun each frame before this looks at it.
    Runtime::On(Phase::Input).Connect([this] { Step(); });
}

void PointerRouter::Step() {
    event_.position = Input::PointerPosition();
    event_.delta = Input::PointerDelta();
    if (Input::PointerPressed()) Press();
    if (event_.delta != Vec2(0) && (Input::PointerHeld() || Input::PointerReleased())) Drag();
    if (Input::PointerReleased()) Release();
    if (Input::Wheel() != 0) Scroll(Input::Wheel());
}

void PointerRouter::Press() {
    event_.pressPosition = event_.position;
    moved_ = false;
    dragged_ = nullptr;
    hit_ = HitAt(event_.position);
    // A finger catches a list in flight, also when it lands on one of the list's buttons.
    if (auto* view = hit_ ? hit_->FindInParents<ScrollView>() : nullptr) view->OnPointerDown(event_);
    pressed_ = hit_ ? PressHandlerOf(*hit_) : nullptr;
    if (pressed_ && !pressed_->GroupsAllow()) pressed_ = nullptr;
    Remember(pressed_ && pressed_->IsUsable() ? pressed_.Get() : nullptr, pressed_ && pressed_->IsSettling());
    if (pressed_) pressed_->OnPointerDown(event_);
}

void PointerRouter::PassOn(PointerHandler& control) {
    if (Time::RealNow() - last_.at < kRunSeconds) last_.meant = control;
}

bool PointerRouter::IsOnTheLastSpot() const {
    const float unit =
        std::min(static_cast<float>(Screen::Width()) / 1080, static_cast<float>(Screen::Height()) / 1920);
    return glm::distance(event_.position, last_.position) < kSpotUnits * unit;
}

void PointerRouter::Remember(PointerHandler* taker, bool refusedWhileSettling) {
    const double now = Time::RealNow();
    // A press that nothing took, on the spot that the finger has been tapping at a steady pace, or that a settling
    // button refused, still means what the finger was tapping at.
    const bool steady = IsOnTheLastSpot() && now - last_.at < kRestSeconds;
    const bool goesOn = refusedWhileSettling || steady || now - last_.at < kRunSeconds;
    if (taker) {
        last_ = {.at = now, .position = event_.position, .meant = taker, .meantSince = now};
    } else {
        last_ = {.at = now,
                 .position = event_.position,
                 .meant = goesOn ? last_.meant : nullptr,
                 .meantSince = goesOn ? last_.meantSince : now};
    }
}

void PointerRouter::Drag() {
    const Vec2 travel = event_.position - event_.pressPosition;
    if (!moved_ && glm::length(travel) >= kDragThreshold * static_cast<float>(Screen::Width())) {
        moved_ = true;
        dragged_ = DragHandlerOf(hit_.Get(), travel);
        if (dragged_ && !dragged_->GroupsAllow()) dragged_ = nullptr;
        if (dragged_ && pressed_ && &dragged_->Owner() != &pressed_->Owner()) {
            std::exchange(pressed_, nullptr)->OnPointerUp(event_);
        }
        if (IsLive(dragged_)) dragged_->OnBeginDrag(event_);
    }
    if (IsLive(dragged_)) dragged_->OnDrag(event_);
}

void PointerRouter::Release() {
    const Ref<PointerHandler> pressed = std::exchange(pressed_, nullptr);
    const Ref<PointerHandler> dragged = std::exchange(dragged_, nullptr);
    const Object* under = pressed && !dragged ? HitAt(event_.position) : nullptr;
    const bool clicked = under && pressed == PressHandlerOf(*under);
    if (IsLive(pressed)) pressed->OnPointerUp(event_);
    if (clicked && IsLive(pressed) && pressed->GroupsAllow()) pressed->OnPointerClick(event_);
    if (IsLive(dragged)) dragged->OnEndDrag(event_);
}

void PointerRouter::Scroll(float notches) {
    if (const Object* hit = HitAt(event_.position)) {
        FindHandler(*hit, [&](PointerHandler& handler) { return handler.OnWheel(notches); });
    }
}

}  // namespace wt::ui
