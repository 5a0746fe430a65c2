#pragma once

#include <functional>

#include "engine/scene/template.h"

/// Reuses copies of templates. A spawn restores the template's pose and scale, goes last under its parent and runs
/// enable hooks; every other field is as the last user left it. A few dozen resting copies are kept of each template,
/// and those beyond are destroyed.
namespace wt::Pool {

/// A copy that is placed but still switched off. `accept`, when given, may turn down resting copies.
Object& Take(const AnyTemplate& source, ObjectArg parent, const std::function<bool(Object&)>& accept = {});

template <class T>
T& Spawn(const Template<T>& source, ObjectArg parent = nullptr) {
    Object& root = Take(source, parent);
    root.SetActive(true);
    return Template<T>::Of(root);
}

/// Spawns at a world pose.
template <class T>
T& Spawn(const Template<T>& source, Vec3 position, Quat rotation = kNoRotation, ObjectArg parent = nullptr) {
    Object& root = Take(source, parent);
    root.SetPosition(position);
    root.SetRotation(rotation);
    root.SetActive(true);
    return Template<T>::Of(root);
}

/// Builds resting copies, switched off, until that many rest (or as many as are kept), so that as many spawns to
/// come build nothing. For a screen's cards, while the game loads.
void Stock(const AnyTemplate& source, int count);

/// Hides the object and takes it from its parent, now or after scaled seconds. Nothing, or an object that is
/// already back, is harmless; one that never came from the pool is destroyed.
void Despawn(ObjectArg object, float delaySeconds = 0);
void DespawnChildren(ObjectArg parent);

/// Whether the object came from the pool and has not gone back.
bool IsSpawned(ObjectArg object);

}  // namespace wt::Pool
