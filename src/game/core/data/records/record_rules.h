#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/lifetime/signal.h"
#include "engine/io/json/stable_list.h"

// Small rules that several records share.

namespace wt {

/// -1 when the list lacks the value.
inline int IndexOfId(const auto& ids, int id) {
    const auto found = std::ranges::find(ids, id);
    return found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
}

inline bool HasId(const std::vector<int>& ids, int id) {
    return IndexOfId(ids, id) >= 0;
}

/// False when it was there already.
inline bool AddIdOnce(std::vector<int>& ids, int id) {
    if (HasId(ids, id)) return false;
    ids.push_back(id);
    return true;
}

/// Stops at the limits of an int, so that a fortune never turns into a debt.
inline void AddSaturating(int& total, int change) {
    using Limits = std::numeric_limits<int>;
    total = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{total} + change, Limits::min(), Limits::max()));
}

/// Changes the count of a stack, making it or removing it as needed. Returns the stack if there is one afterwards.
template <class Stack>
Stack* ChangeStack(StableList<Stack>& stacks, int id, int change) {
    Stack* stack = change > 0 ? &stacks.FindOrAdd(&Stack::id, id) : stacks.FindBy(&Stack::id, id);
    if (!stack) return nullptr;
    AddSaturating(stack->count, change);
    if (stack->count > 0) return stack;
    stack->count = 0;
    stacks.Remove(stack);
    return nullptr;
}

/// Counts a currency's shown amount from one value to another, after finishing the count that `shown` was on.
void CountUp(Signal<int>& shown, int from, int to, float seconds);

}  // namespace wt
