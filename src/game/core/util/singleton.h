#pragma once

#include <typeinfo>

#include "engine/core/diagnostics/type_name.h"
#include "engine/core/run/runtime.h"
#include "engine/scene/scenes.h"

namespace wt {

/// A manager that lives for the whole run. The first to wake is the instance; a later copy destroys its own object.
template <class T>
class Singleton : public Component {
public:
    /// Empty until the first one has woken.
    static Ref<T> Instance() { return instance_; }

protected:
    virtual void OnAwake() {}

private:
    void Awake() final {
        if (instance_) return Owner().Destroy();
        instance_ = static_cast<T*>(this);
        Scenes::KeepAcrossScenes(this);
        OnAwake();
    }

    static inline Ref<T> instance_;
};

namespace detail {
void DestroyDuplicateSingleton(const Object& original, Object& duplicate);
}

/// A manager that goes with its scene, unless it asks to be kept. A later copy destroys its own object.
template <class T>
class SceneSingleton : public Component {
public:
    /// Looks for an active one when none has registered yet; empty when there is none.
    static Ref<T> Instance() {
        if (!instance_ && Runtime::Exists()) instance_ = Scenes::Find<T>();
        return instance_;
    }

    /// Whether one has registered, without looking for it.
    static bool CheckIfExist() { return static_cast<bool>(instance_); }

protected:
    virtual void OnCreatedSingleton() {}
    virtual void OnDestroySingleton() {}

private:
    void Awake() final {
        T* self = static_cast<T*>(this);
        if (instance_ && instance_ != self) return detail::DestroyDuplicateSingleton(instance_->Owner(), Owner());
        instance_ = self;
        OnCreatedSingleton();
    }

    void OnDestroy() final {
        if (instance_ != static_cast<T*>(this)) return;
        instance_ = nullptr;
        OnDestroySingleton();
    }

    static inline Ref<T> instance_;
};

/// A scene singleton that makes itself on first use.
template <class T>
class AutoSingleton : public SceneSingleton<T> {
public:
    static Ref<T> Instance() {
        if (Ref<T> found = SceneSingleton<T>::Instance()) return found;
        return Object::Create(TypeName(typeid(T))).template Add<T>();
    }
};

}  // namespace wt
