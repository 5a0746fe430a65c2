/*
 * Turns fed events into a per-frame snapshot of pointer and keyboard. The `Feed` functions only
 * queue changes; in the input phase `BeginFrame` clears the one-frame values and applies queued
 * changes in order. The query functions read the resulting state, so their answers hold still
 * until the next input phase.
 */
#include "engine/input/input.h"

#include <bitset>
#include <deque>
#include <utility>

#include "engine/core/run/runtime.h"

namespace wt::Input {
namespace {

struct State {
    /// Changes the state; true when nothing more may happen in the same frame.
    using Event = std::function<bool()>;

    State() {
        Runtime::On(Phase::Input).Connect([this] { BeginFrame(); });
    }

    void BeginFrame() {
        const Vec2 before = position;
        pressed = released = false;
        wheel = 0;
        keysPressed.reset();
        typed.clear();
        // Stops after the first event that fills the frame and leaves the rest queued, so a press
        // and a release fed together show in two successive frames. An event is popped only after
        // it has run, as its closure must outlive the call.
        for (bool frameIsFull = false; !frameIsFull && !events.empty(); events.pop_front())
            frameIsFull = events.front()();
        // Where a press lands may be far from the last position; that jump is not movement.
        delta = pressed ? Vec2(0) : position - before;
    }

    std::deque<Event> events;
    Vec2 position{0};
    Vec2 delta{0};
    std::optional<Vec2> secondTouch;
    bool held = false;
    bool pressed = false;
    bool released = false;
    bool multiTouch = true;
    float wheel = 0;
    std::bitset<static_cast<std::size_t>(Key::Count)> keysHeld, keysPressed;
    std::string typed;
};

State& Now() {
    return Runtime::Get<State>();
}

// `fillsFrame` ends the frame's events after this change, so that a later one cannot hide it.
void Queue(bool fillsFrame, std::function<void(State&)> change) {
    Now().events.emplace_back([fillsFrame, change = std::move(change)] {
        change(Now());
        return fillsFrame;
    });
}

}  // namespace

Vec2 PointerPosition() {
    return Now().position;
}

Vec2 PointerDelta() {
    return Now().delta;
}

bool PointerHeld() {
    return Now().held;
}

bool PointerPressed() {
    return Now().pressed;
}

bool PointerReleased() {
    return Now().released;
}

std::vector<Vec2> Touches() {
    const State& state = Now();
    if (!state.held) return {};
    if (state.multiTouch && state.secondTouch) return {state.position, *state.secondTouch};
    return {state.position};
}

void SetMultiTouch(bool enabled) {
    Now().multiTouch = enabled;
}

float Wheel() {
    return Now().wheel;
}

bool KeyHeld(Key key) {
    return Now().keysHeld[static_cast<std::size_t>(key)];
}

bool KeyPressed(Key key) {
    return Now().keysPressed[static_cast<std::size_t>(key)];
}

Vec2 Arrows() {
    // Booleans subtract as 0 or 1, so opposite keys held together cancel out.
    return Vec2(KeyHeld(Key::Right) - KeyHeld(Key::Left), KeyHeld(Key::Up) - KeyHeld(Key::Down));
}

const std::string& TypedText() {
    return Now().typed;
}

void Feed::Press(Vec2 position) {
    Queue(true, [position](State& state) {
        state.position = position;
        // A second press while held moves the pointer but reports no new press.
        state.pressed = !std::exchange(state.held, true);
    });
}

void Feed::Move(Vec2 position) {
    Queue(false, [position](State& state) { state.position = position; });
}

void Feed::Release() {
    // Reports a release only if the pointer was held.
    Queue(true, [](State& state) { state.released = std::exchange(state.held, false); });
}

void Feed::SecondTouch(const std::optional<Vec2>& position) {
    Queue(false, [position](State& state) { state.secondTouch = position; });
}

void Feed::Wheel(float notches) {
    Queue(false, [notches](State& state) { state.wheel += notches; });
}

void Feed::KeyChange(Key key, bool down) {
    // Only a key going down fills the frame: a quick tap is still seen as held for one frame,
    // while key-ups can share a frame with later events.
    Queue(down, [index = static_cast<std::size_t>(key), down](State& state) {
        state.keysHeld[index] = down;
        if (down) state.keysPressed[index] = true;
    });
}

void Feed::Text(std::string_view text) {
    Queue(false, [text = std::string(text)](State& state) { state.typed += text; });
}

}  // namespace wt::Input
