/*
 * Keeps scene builders by name and turns them into live trees in the scene graph. Load works
 * within the call, while LoadAsync and UnloadAsync queue a step that runs in an Input phase once
 * its operation allows activation. Scenes leave through Retire, which signals after the root has
 * left the list.
 */
#include "engine/scene/scenes.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/core/diagnostics/log.h"
#include "engine/core/run/runtime.h"
#include "engine/scene/internal/scene_graph.h"

namespace wt::Scenes {
namespace {

constexpr float kHeldProgress = 0.9f;

SceneGraph& Graph() {
    return Runtime::Get<SceneGraph>();
}

struct Library {
    struct Pending {
        std::shared_ptr<SceneOperation> operation;
        Action work;
    };

    Library() {
        Runtime::On(Phase::Input).Connect([this] { Advance(); });
    }

    void Advance() {
        // Takes the list first, since work may queue more steps: those wait for the next pass. A
        // held step goes back in the queue and does not block the ones behind it.
        for (Pending& step : std::exchange(pending, {})) {
            step.operation->progress = kHeldProgress;
            if (!step.operation->allowActivation) {
                pending.push_back(std::move(step));
                continue;
            }
            Log::Guarded("scene change", step.work);
            step.operation->progress = 1;
            step.operation->done = true;
            step.operation->completed.Emit();
        }
    }

    std::shared_ptr<SceneOperation> Queue(Action work) {
        return pending.emplace_back(std::make_shared<SceneOperation>(), std::move(work)).operation;
    }

    const Builder& BuilderOf(std::string_view name) const {
        const auto found = builders.find(name);
        if (found == builders.end()) throw std::invalid_argument(fmt::format("there is no scene \"{}\"", name));
        return found->second;
    }

    std::map<std::string, Builder, std::less<>> builders;
    std::vector<Pending> pending;
    Signal<const std::string&> loaded;
    Signal<const std::string&> unloaded;
};

Library& TheLibrary() {
    return Runtime::Get<Library>();
}

Object* RootOf(std::string_view name) {
    const auto& roots = Graph().SceneRoots();
    const auto found = std::ranges::find(roots, name, &Object::name);
    return found == roots.end() ? nullptr : *found;
}

void Retire(Object& root) {
    Graph().RetireSceneRoot(root);
    // Emitted after removal because listeners ask Loaded(): with A and B open, the pool ignores
    // B's retirement and drops its resting copies at A's, when the list is empty. The root must
    // still be alive here to lend its name.
    TheLibrary().unloaded.Emit(root.name);
}

void RetireAll() {
    while (!Graph().SceneRoots().empty()) Retire(*Graph().SceneRoots().back());
}

}  // namespace

void Register(std::string name, Builder build) {
    TheLibrary().builders[std::move(name)] = std::move(build);
}

Object& Load(std::string_view name, LoadMode mode) {
    // Looked up before anything is retired, so an unknown name throws with the open scenes intact.
    const Builder& build = TheLibrary().BuilderOf(name);
    if (mode == LoadMode::Single) RetireAll();
    Object& root = Graph().AddSceneRoot(std::string(name));
    // Set before build, so that objects the builder creates without a parent land in the new
    // scene. An additive load leaves the current root as it was.
    if (mode == LoadMode::Single) Graph().SetCurrentRoot(root);
    build(root);
    root.SetActive(true);
    TheLibrary().loaded.Emit(root.name);
    return root;
}

std::shared_ptr<SceneOperation> LoadAsync(std::string_view name, LoadMode mode) {
    // Called only for its throw: an unknown name fails here and not later in the queue.
    TheLibrary().BuilderOf(name);
    return TheLibrary().Queue([name = std::string(name), mode] {
        if (mode == LoadMode::Single) RetireAll();
        // Destroys retired trees before the new one is built; Load's own RetireAll then finds
        // nothing left.
        Graph().FlushDestruction();
        Load(name, mode);
    });
}

std::shared_ptr<SceneOperation> UnloadAsync(std::string_view name) {
    const Ref<Object> root = RootOf(name);
    if (!root) {
        auto nothing = std::make_shared<SceneOperation>();
        nothing->progress = 1;
        nothing->done = true;
        return nothing;
    }
    return TheLibrary().Queue([root] {
        // The scene may have gone while the step waited, for example through a Single load queued
        // earlier.
        if (root && !root->IsBeingDestroyed()) Retire(*root);
        Graph().FlushDestruction();
    });
}

bool IsLoaded(std::string_view name) {
    return RootOf(name) != nullptr;
}

std::vector<std::string> Loaded() {
    std::vector<std::string> names;
    for (const Object* root : Graph().SceneRoots()) names.push_back(root->name);
    return names;
}

Object& CurrentRoot() {
    return Graph().CurrentRoot();
}

void SetCurrent(Object& inScene) {
    Object* root = &inScene;
    while (root->Parent()) root = root->Parent();
    // An object under the kept root belongs to no scene, so the current one stays.
    if (std::ranges::find(Graph().SceneRoots(), root) != Graph().SceneRoots().end()) Graph().SetCurrentRoot(*root);
}

std::vector<Object*> Roots() {
    std::vector<Object*> roots = Graph().SceneRoots();
    // Goes first, so FindByName prefers kept objects to those in scenes.
    roots.insert(roots.begin(), &Graph().KeptRoot());
    return roots;
}

void KeepAcrossScenes(ObjectArg object) {
    object->SetParent(&Graph().KeptRoot(), Keep::WorldPose);
}

Signal<const std::string&>& SceneLoaded() {
    return TheLibrary().loaded;
}

Signal<const std::string&>& SceneUnloaded() {
    return TheLibrary().unloaded;
}

Object* FindByName(std::string_view name) {
    for (const Object* root : Roots()) {
        if (Object* found = root->FindDeep(name)) return found;
    }
    return nullptr;
}

}  // namespace wt::Scenes
