#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/lifetime/ref.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace wt {

/// Whether a search also looks at inactive objects.
enum class Search { Active, All };

/// What stays the same when an object changes parent.
enum class Keep { LocalPose, WorldPose };

/// A node of the scene tree: a name, a pose, children and components. The tree owns it; hold it by `Ref`.
class Object final : public Tracked {
public:
    /// A new active object at the top of the current scene.
    static Object& Create(std::string name);
    /// A new object, switched off, under `parent` or else at the top of the current scene.
    static Object& CreateInactive(std::string name, Object* parent = nullptr);
    ~Object() override;

    std::string name;
    std::string tag;
    int layer = 0;  ///< 0..31, for cameras and physics. A new child starts with its parent's.

    /// "Canvas/Popup/Close", from the top of its scene.
    std::string Path() const;
    void SetLayerRecursively(int newLayer);

    // Life

    /// Wake, enable and disable hooks of the whole subtree run inside this call.
    void SetActive(bool active);
    bool IsActive() const { return activeSelf_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    /// Destroys it and its subtree at the end of the frame.
    void Destroy();
    bool IsBeingDestroyed() const { return doomed_; }
    void DestroyChildren();

    // Tree

    /// Null only for a scene's root.
    Object* Parent() const { return parent_; }
    /// Goes last under `parent`; null means the top of the current scene.
    void SetParent(Object* parent, Keep keep = Keep::LocalPose);
    /// A new active child, last in order.
    Object& AddChild(std::string childName, Vec3 localPosition = kZero);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// Throws when out of range.
    Object& Child(int index) const { return *children_.at(index); }
    /// The live list: copy it before a loop that adds, moves or removes children.
    const std::vector<Object*>& Children() const { return children_; }
    int SiblingIndex() const;
    /// Clamped to the range. Later siblings are laid out later and drawn on top.
    void SetSiblingIndex(int index);
    void MoveToFirst() { SetSiblingIndex(0); }
    void MoveToLast();
    /// The descendant at "Child/Grandchild", active or not; null when there is none.
    Object* Find(std::string_view path) const;
    /// The first descendant of that name at any depth, active or not.
    Object* FindDeep(std::string_view descendantName) const;
    /// True for `ancestor` itself too.
    bool IsInside(const Object& ancestor) const;

    // Components

    /// On an active object the component wakes before this returns: build trees switched off, then activate them.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(new T(std::forward<Args>(args)...)));
    }

    /// A new child that holds one component.
    template <std::derived_from<Component> T>
    T& AddChild(std::string childName, Vec3 localPosition = kZero) {
        return AddChild(std::move(childName), localPosition).Add<T>();
    }

    /// The first component that is a `T` (a class or an interface), or null. The answer is kept until the
    /// components change, since layout asks the same few questions of every object many times a frame.
    template <class T>
    T* TryGet() const {
        for (const Found& found : found_) {
            if (found.type == &typeid(T)) return static_cast<T*>(found.match);
        }
        T* match = nullptr;
        for (const auto& component : components_) {
            if ((match = dynamic_cast<T*>(component.get()))) break;
        }
        Remember(typeid(T), const_cast<std::remove_const_t<T>*>(match));
        return match;
    }

    /// Throws when there is none.
    template <class T>
    T& Get() const {
        T* match = TryGet<T>();
        if (!match) ThrowMissing(typeid(T));
        return *match;
    }

    template <class T>
    T& GetOrAdd() {
        T* match = TryGet<T>();
        return match ? *match : Add<T>();
    }

    /// On this object or the nearest ancestor that has one.
    template <class T>
    T* FindInParents() const {
        T* match = TryGet<T>();
        return match || !parent_ ? match : parent_->FindInParents<T>();
    }

    /// On this object or below it, in tree order. `Search::Active` skips children that are switched off.
    template <class T>
    T* FindInChildren(Search search = Search::Active) const {
        T* match = nullptr;
        VisitComponents(search, [&](Component& component) { return !(match = dynamic_cast<T*>(&component)); });
        return match;
    }

    template <class T>
    std::vector<T*> FindAllInChildren(Search search = Search::Active) const {
        std::vector<T*> matches;
        VisitComponents(search, [&](Component& component) {
            if (T* match = dynamic_cast<T*>(&component)) matches.push_back(match);
            return true;
        });
        return matches;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Events that the engine's systems deliver to every woken component of an active object, enabled or not.

    void SendTriggerEnter(Collider& other);
    void SendTriggerStay(Collider& other);
    void SendTriggerExit(Collider& other);
    void SendAnimationEvent(std::string_view eventName, int value);

    // Pose

    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    /// The angles last set, when the rotation was given as angles; else each in 0..360.
    Vec3 LocalEuler() const;
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    void SetLocalPose(Vec3 position, Quat rotation, Vec3 scale);

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The product of the scales from here to the root.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
    /// Moves it in world space.
    void Translate(Vec3 offset) { SetPosition(Position() + offset); }
    /// Turns it about its own axes.
    void Rotate(Vec3 degrees);
    void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }

    const Mat4& WorldMatrix() const;
    Vec3 ToWorld(Vec3 localPoint) const;
    /// An axis with no scale gives 0.
    Vec3 ToLocal(Vec3 worldPoint) const;

private:
    friend class SceneGraph;

    explicit Object(std::string objectName);

    Component& Attach(Component* component);
    void LinkTo(Object* parent);
    void Unlink();
    void RefreshActivity();
    void MarkActivity();
    void InvalidatePose();
    void Notify(void (Component::*hook)());
    template <class Call>
    void Send(const char* hookName, const Call& call);
    /// Stops early, returning false, when `visit` does.
    bool VisitComponents(Search search, const std::function<bool(Component&)>& visit) const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    void Remember(const std::type_info& type, void* match) const {
        found_[nextFound_++ % found_.size()] = {&type, match};
    }
    /// After the components change.
    void ForgetFound() const { found_ = {}; }

    /// A recent answer of `TryGet`: the type asked for, and the component as that type, or null.
    struct Found {
        const std::type_info* type = nullptr;
        void* match = nullptr;
    };

    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    mutable std::array<Found, 4> found_{};
    mutable std::uint8_t nextFound_ = 0;

    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
    Vec3 localEuler_{0};
    mutable Mat4 worldMatrix_{1};
    mutable Quat worldRotation_{1, 0, 0, 0};
    mutable bool poseStale_ = true;
    bool hasEuler_ = true;

    bool activeSelf_ = false;
    bool activeInHierarchy_ = false;
    bool doomed_ = false;
};

/// An argument that takes an object, a component (meaning its owner), or a pointer or handle to either. May be empty.
class ObjectArg {
public:
    ObjectArg(std::nullptr_t = nullptr) {}
    ObjectArg(Object& object) : object_(&object) {}
    ObjectArg(Object* object) : object_(object) {}
    ObjectArg(const Component& component) : object_(&component.Owner()) {}
    ObjectArg(const Component* component) : object_(component ? &component->Owner() : nullptr) {}
    template <class T>
    ObjectArg(const Ref<T>& handle) : ObjectArg(handle.Get()) {}

    Object* Get() const { return object_; }
    /// Throws when empty.
    Object& operator*() const { return *Ref<Object>(object_); }
    Object* operator->() const { return &**this; }

private:
    Object* object_ = nullptr;
};

/// Destroys an object at the end of the frame; nothing is harmless.
void Destroy(ObjectArg object);

}  // namespace wt
