#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/lifetime/signal.h"
#include "engine/scene/object.h"

namespace wt {

enum class LoadMode {
    Single,    ///< Replaces every loaded scene, and becomes the current one.
    Additive,  ///< Joins them.
};

/// A load or unload that takes frames: `co_await Until([&] { return load->done; })`.
struct SceneOperation {
    bool allowActivation = true;  ///< While false, a load stops at progress 0.9.
    float progress = 0;
    bool done = false;
    Signal<> completed;
};

/// A scene is a named tree under one root object, built switched off and then woken as a whole.
namespace Scenes {

using Builder = std::function<void(Object& root)>;

void Register(std::string name, Builder build);

/// Loads inside the call, and returns the root. The scenes that it replaces are hidden now and destroyed with the
/// frame. Throws for an unknown name.
Object& Load(std::string_view name, LoadMode mode = LoadMode::Single);
/// Loads at the start of a later frame, when the scenes that it replaces are wholly gone.
std::shared_ptr<SceneOperation> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
/// Unloads the oldest copy of that name at the start of the next frame. Done at once when there is none.
std::shared_ptr<SceneOperation> UnloadAsync(std::string_view name);

bool IsLoaded(std::string_view name);
/// Names of the loaded scenes, oldest first.
std::vector<std::string> Loaded();
/// The root of the scene that takes objects made without a parent.
Object& CurrentRoot();
/// Makes the loaded scene that holds the object the one that takes them. Does nothing outside a loaded scene.
void SetCurrent(Object& inScene);
/// Every root, in order: the objects kept across scenes, then the loaded scenes.
std::vector<Object*> Roots();

/// Moves the object out of its scene, so that it and its routines survive every load.
void KeepAcrossScenes(ObjectArg object);

/// Raised with the scene's name after it has woken, and after it has been taken down.
Signal<const std::string&>& SceneLoaded();
Signal<const std::string&>& SceneUnloaded();

/// The first object of that name in any scene, active or not.
Object* FindByName(std::string_view name);

/// The first `T` on an active object of any scene.
template <class T>
T* Find(Search search = Search::Active) {
    for (Object* root : Roots()) {
        if (search == Search::Active && !root->IsActive()) continue;
        if (T* match = root->FindInChildren<T>(search)) return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindAll(Search search = Search::Active) {
    std::vector<T*> matches;
    for (Object* root : Roots()) {
        if (search == Search::Active && !root->IsActive()) continue;
        for (T* match : root->FindAllInChildren<T>(search)) matches.push_back(match);
    }
    return matches;
}

}  // namespace Scenes
}  // namespace wt
