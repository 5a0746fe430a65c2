#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/lifetime/ref.h"

namespace wt {

/// A callback without arguments.
using Action = std::function<void()>;

/// Names one listener of a signal; 0 names none.
using Connection = std::uint64_t;

namespace detail {

/// The part of a signal that does not depend on its arguments.
class SignalBase {
public:
    SignalBase() = default;
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;
    ~SignalBase();

    void Disconnect(Connection connection);
    /// Removes every listener of `owner`.
    void DisconnectAll(const Ref<Tracked>& owner);
    void Clear();
    bool Empty() const;

protected:
    using MethodKey = std::array<std::uintptr_t, 2>;

    struct Listener {
        virtual ~Listener() = default;
        bool Live() const { return connected && (!owned || owner); }

        Connection id = 0;
        Ref<Tracked> owner;
        MethodKey method{};
        bool owned = false;
        bool connected = true;
    };
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof method <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    Connection Add(Listener* listener, const Ref<Tracked>* owner, MethodKey method);
    void RemoveMethod(const Ref<Tracked>& owner, MethodKey method);
    /// Calls `call` for each listener that was there at the start and is still there at its turn.
    void Visit(void (*call)(Listener&, void*), void* context) const;

private:
    void RemoveIf(const std::function<bool(const Listener&)>& test);

    std::shared_ptr<const Listeners> listeners_;  // Replaced on change, so a running call keeps its own list.
    Connection lastId_ = 0;
};

}  // namespace detail

/// Calls its listeners in the order they connected. Listeners may connect and disconnect during a call,
/// and one with an owner is dropped when the owner is destroyed. An exception in one is logged and the rest still run.
template <class... Args>
class Signal : public detail::SignalBase {
public:
    using Callback = std::function<void(Args...)>;
    using SignalBase::Disconnect;

    /// A listener that stays until it is disconnected.
    Connection Connect(Callback callback) { return Add(new Typed(std::move(callback)), nullptr, {}); }

    /// A listener that goes with `owner`.
    Connection Connect(const Ref<Tracked>& owner, Callback callback) {
        return Add(new Typed(std::move(callback)), &owner, {});
    }

    /// `clicked.Connect(this, &Shop::OnClick_Buy)`.
    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> Connection Connect(T* owner, Method method) {
        const Ref<Tracked> tracked = owner;
        return Add(new Typed([owner, method](Args... args) { (owner->*method)(args...); }), &tracked, KeyOf(method));
    }

    /// Removes the latest connection of that method of that owner, if there is one.
    template <class T, class Method>
    void Disconnect(T* owner, Method method) {
        RemoveMethod(owner, KeyOf(method));
    }

    void Emit(Args... args) const {
        auto call = [&](Listener& listener) { static_cast<Typed&>(listener).callback(args...); };
        Visit([](Listener& listener, void* context) { (*static_cast<decltype(call)*>(context))(listener); }, &call);
    }

private:
    struct Typed : Listener {
        explicit Typed(Callback function) : callback(std::move(function)) {}
        Callback callback;
    };
};

}  // namespace wt
