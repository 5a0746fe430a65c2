#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <utility>

namespace wt {

namespace detail {

/// Outlives its `Tracked` for as long as any handle points at it.
struct Lifeline {
    std::uint32_t holders = 1;
    bool alive = true;
};

inline Lifeline* Hold(Lifeline* line) {
    if (line) ++line->holders;
    return line;
}

void Release(Lifeline* line);
[[noreturn]] void ThrowEmptyHandle(const std::type_info& pointerType);

}  // namespace detail

/// Anything that a `Ref` can point at. Main thread only.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    /// Makes every handle test false ahead of the destructor.
    void ExpireHandles() { line_->alive = false; }

private:
    template <class>
    friend class Ref;

    detail::Lifeline* line_;
};

/// A weak handle: tests false once its target is destroyed, and throws when used in that state.
/// `T` may be only forward-declared where the handle is a field.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target)
        : target_(target), line_(target ? detail::Hold(static_cast<const Tracked*>(target)->line_) : nullptr) {}

    template <class U>
    requires(std::convertible_to<U*, T*>&& std::convertible_to<U*, const Tracked*>) Ref(U& target) : Ref(&target) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    Ref(const Ref& other) : target_(other.target_), line_(detail::Hold(other.line_)) {}
    Ref(Ref&& other) noexcept
        : target_(std::exchange(other.target_, nullptr)), line_(std::exchange(other.line_, nullptr)) {}
    ~Ref() { detail::Release(line_); }

    Ref& operator=(Ref other) noexcept {
        std::swap(target_, other.target_);
        std::swap(line_, other.line_);
        return *this;
    }

    /// The target, or null when there is none.
    T* Get() const { return line_ && line_->alive ? target_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }

    T* operator->() const {
        T* target = Get();
        if (!target) detail::ThrowEmptyHandle(typeid(T*));
        return target;
    }

    /// The same target as a derived type; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target_ = nullptr;
    detail::Lifeline* line_ = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Tracked> T>
Ref(T&) -> Ref<T>;

}  // namespace wt
