/*
 * Keeps a signal's listeners in a shared list that is replaced, not edited, when it changes.
 * `Visit` holds on to the list it started with, so listeners may come and go midway: new ones wait
 * for the next call, and removed ones are skipped through their `connected` flag.
 */
#include "engine/core/lifetime/signal.h"

#include <algorithm>

#include "engine/core/diagnostics/log.h"

namespace wt::detail {

SignalBase::~SignalBase() {
    Clear();
}

void SignalBase::Disconnect(Connection connection) {
    RemoveIf([&](const Listener& listener) { return listener.id == connection; });
}

void SignalBase::DisconnectAll(const Ref<Tracked>& owner) {
    // An unowned listener has an empty `owner`, which equals an expired handle; the `owned` test
    // keeps it from being removed.
    RemoveIf([&](const Listener& listener) { return listener.owned && listener.owner == owner; });
}

void SignalBase::Clear() {
    RemoveIf([](const Listener&) { return true; });
}

bool SignalBase::Empty() const {
    return !listeners_ || std::ranges::none_of(*listeners_, [](const auto& listener) { return listener->Live(); });
}

Connection SignalBase::Add(Listener* listener, const Ref<Tracked>* owner, MethodKey method) {
    listener->id = ++lastId_;
    listener->owned = owner != nullptr;
    if (owner) listener->owner = *owner;
    listener->method = method;

    auto next = std::make_shared<Listeners>(listeners_ ? *listeners_ : Listeners());
    // Nothing reports an owner's death, so dead listeners are swept out when the list is next
    // rebuilt.
    std::erase_if(*next, [](const auto& other) { return !other->Live(); });
    next->emplace_back(listener);
    listeners_ = std::move(next);
    return lastId_;
}

void SignalBase::RemoveMethod(const Ref<Tracked>& owner, MethodKey method) {
    if (!listeners_) return;
    const auto latest = std::find_if(listeners_->rbegin(), listeners_->rend(), [&](const auto& listener) {
        return listener->owner == owner && listener->method == method;
    });
    if (latest != listeners_->rend()) Disconnect((*latest)->id);
}

void SignalBase::Visit(void (*call)(Listener&, void*), void* context) const {
    // The copy also keeps the list alive if a listener destroys the signal.
    const auto listeners = listeners_;
    if (!listeners) return;
    for (const auto& listener : *listeners) {
        if (listener->Live()) Log::Guarded("signal listener", [&] { call(*listener, context); });
    }
}

void SignalBase::RemoveIf(const std::function<bool(const Listener&)>& test) {
    if (!listeners_) return;
    auto kept = std::make_shared<Listeners>();
    for (const auto& listener : *listeners_) {
        // A running `Visit` may still hold the old list, so leaving the listener out of the new
        // one is not enough.
        if (test(*listener)) listener->connected = false;
        if (listener->Live()) kept->push_back(listener);
    }
    listeners_ = std::move(kept);
}

}  // namespace wt::detail
