/*
 * Keeps the level and its signal in one state held by the runtime.
 */
#include "engine/render/quality.h"

#include <algorithm>
#include <utility>

#include "engine/core/run/runtime.h"

namespace wt::Quality {
namespace {

struct State {
    int level = kDefault;
    Signal<> changed;
};

}  // namespace

int Level() {
    return Runtime::Get<State>().level;
}

void SetLevel(int level) {
    level = std::clamp(level, kLowest, kHighest);
    // Compares after clamping, so asking for 9 when already at 5 raises nothing.
    if (std::exchange(Runtime::Get<State>().level, level) != level) Changed().Emit();
}

Signal<>& Changed() {
    return Runtime::Get<State>().changed;
}

}  // namespace wt::Quality
