#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/scene/object.h"

namespace wt {

/// A template whatever its main component. Copies are the same template, and share one pool.
class AnyTemplate {
public:
    /// Fills in a root that is still switched off: adds components and children, and wires their fields.
    using Builder = std::function<void(Object& root)>;

    AnyTemplate() = default;
    AnyTemplate(std::string name, Builder build);

    explicit operator bool() const { return recipe_ != nullptr; }
    bool operator==(const AnyTemplate&) const = default;
    const std::string& Name() const;

    /// A new copy, still switched off, so that its fields can be set before it wakes. Throws on an empty template.
    Object& BuildObject(ObjectArg parent = nullptr) const;
    /// A copy that never wakes and belongs to no scene, for reading authored values.
    Object& PrototypeObject() const;
    /// Copies of any template built so far in this run. A screen that builds none as it opens shows at once.
    static std::size_t CopiesBuilt();

private:
    friend class PoolStore;
    struct Recipe;

    std::shared_ptr<Recipe> recipe_;
};

/// An authored object tree whose root is or holds a `T`. `T` may be only forward-declared where this is a field.
///
///     Template<Apple> AppleTemplate() {
///         static const Template<Apple> apple("Apple", [](Object& root) { root.Add<Apple>().food = 3; });
///         return apple;
///     }
template <class T = Object>
class Template : public AnyTemplate {
public:
    using AnyTemplate::AnyTemplate;
    /// Views a template through another component of its root.
    explicit Template(const AnyTemplate& other) : AnyTemplate(other) {}

    /// A new active copy, last under `parent` or at the top of the current scene.
    T& Instantiate(ObjectArg parent = nullptr) const {
        Object& root = BuildObject(parent);
        root.SetActive(true);
        return Of(root);
    }

    /// The same, at a world pose.
    T& Instantiate(Vec3 position, Quat rotation, ObjectArg parent = nullptr) const {
        Object& root = BuildObject(parent);
        root.SetPosition(position);
        root.SetRotation(rotation);
        root.SetActive(true);
        return Of(root);
    }

    /// A new copy, still switched off.
    T& Build(ObjectArg parent = nullptr) const { return Of(BuildObject(parent)); }
    T& Prototype() const { return Of(PrototypeObject()); }

    static T& Of(Object& root) {
        if constexpr (std::is_same_v<T, Object>) {
            return root;
        } else {
            return root.Get<T>();
        }
    }
};

}  // namespace wt
