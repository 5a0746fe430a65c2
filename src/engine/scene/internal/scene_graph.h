#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace wt {

enum class FrameHook { FixedUpdate, Update, LateUpdate };

/// Owns every object, and takes components through their life cycle.
class SceneGraph {
public:
    SceneGraph();
    ~SceneGraph();

    /// A root, switched off, that stands last among the loaded scenes.
    Object& AddSceneRoot(std::string name);
    /// Takes a scene out of the list and destroys it with the frame.
    void RetireSceneRoot(Object& root);
    const std::vector<Object*>& SceneRoots() const { return sceneRoots_; }
    Object& CurrentRoot() const { return currentRoot_ ? *currentRoot_ : *keptRoot_; }
    void SetCurrentRoot(Object& root) { currentRoot_ = root; }
    /// Holds what survives scene loads.
    Object& KeptRoot() const { return *keptRoot_; }
    /// Never active and never searched: holds prototypes and resting pool copies.
    Object& StoreRoot() const { return *storeRoot_; }
    static Object& NewObject(std::string name);

    /// Runs whichever of wake, enable and disable the component's state now calls for.
    void Settle(Component& component);
    static void MarkUnused(Component& component, FrameHook hook);
    void RunStarts();
    void Run(FrameHook hook);
    void ReportFocus(bool focused);
    void ReportPause(bool paused);
    void ReportQuit();

    void Doom(Object& object);
    void Doom(Component& component);
    void FlushDestruction();
    void DestroyEverything();

private:
    void Enlist(Component& component);
    void EnsureStarted(Component& component);
    std::vector<Ref<Component>> AwakeComponents() const;
    void DestroyNow(Object& object);
    void DestroyNow(Component& component);
    void RunDestroyHooks(Object& object);
    void RunDestroyHook(Component& component);

    Ref<Object> keptRoot_;
    Ref<Object> storeRoot_;
    Ref<Object> currentRoot_;
    std::vector<Object*> sceneRoots_;
    std::vector<Ref<Component>> unstarted_;
    std::array<std::vector<Ref<Component>>, 3> hookLists_;
    std::vector<Ref<Object>> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
};

}  // namespace wt
