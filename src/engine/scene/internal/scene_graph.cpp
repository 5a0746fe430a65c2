/*
 * Moves components through waking, enabling, starting, frame hooks and destruction. Settle is the
 * hub: it compares the flags of a component and its owner with live_ and runs the hooks that close
 * the gap. A component that goes live is enlisted; RunStarts then gives it its Start, and Run
 * skips it until that has happened. Deletion is put off: Doom queues and FlushDestruction deletes.
 * Hooks can call back into this class, so state flags are set before the hook that they announce.
 */
#include "engine/scene/internal/scene_graph.h"

#include <algorithm>

#include "engine/scene/internal/hook_guard.h"
#include "engine/scene/internal/routine_scheduler.h"

namespace wt {
namespace {

using detail::RunHook;

constexpr FrameHook kFrameHooks[] = {FrameHook::FixedUpdate, FrameHook::Update, FrameHook::LateUpdate};

std::uint8_t Bit(FrameHook hook) {
    // FixedUpdate gives 1, Update 2 and LateUpdate 4, so one byte holds a set of hooks.
    return static_cast<std::uint8_t>(1 << static_cast<int>(hook));
}

}  // namespace

SceneGraph::SceneGraph() : keptRoot_(NewObject("Kept")), storeRoot_(NewObject("Store")) {
    // Set directly, as a new root has no components to wake. The store root's flags are left
    // alone, so what lies under it stays asleep.
    keptRoot_->activeSelf_ = keptRoot_->activeInHierarchy_ = true;
}

SceneGraph::~SceneGraph() {
    delete keptRoot_.Get();
    delete storeRoot_.Get();
}

Object& SceneGraph::NewObject(std::string name) {
    return *new Object(std::move(name));
}

Object& SceneGraph::AddSceneRoot(std::string name) {
    return *sceneRoots_.emplace_back(&NewObject(std::move(name)));
}

void SceneGraph::RetireSceneRoot(Object& root) {
    std::erase(sceneRoots_, &root);
    // With no scene left this becomes null, and CurrentRoot falls back to the kept root.
    if (currentRoot_ == &root) currentRoot_ = sceneRoots_.empty() ? nullptr : sceneRoots_.front();
    root.SetActive(false);
    Doom(root);
}

void SceneGraph::Settle(Component& component) {
    // Evaluated afresh at each use, since Awake may switch the owner off or remove the component.
    const auto ownerActive = [&] { return component.owner_->activeInHierarchy_ && !component.removed_; };
    if (!component.awake_ && ownerActive()) {
        component.awake_ = true;
        RunHook(component, "Awake", [&] { component.Awake(); });
    }
    const bool live = component.enabled_ && component.awake_ && ownerActive();
    if (live == component.live_) return;
    // An object that destroyed itself on waking, such as a second copy of a singleton, goes no further.
    if (live && component.owner_->doomed_) return;
    // Set before the hook, so that a nested Settle with the same state returns early and the hook
    // does not run twice.
    component.live_ = live;
    if (live) {
        Enlist(component);
        RunHook(component, "OnEnable", [&] { component.OnEnable(); });
    } else {
        RunHook(component, "OnDisable", [&] { component.OnDisable(); });
    }
}

void SceneGraph::Enlist(Component& component) {
    if (!component.started_) unstarted_.emplace_back(component);
    for (const FrameHook hook : kFrameHooks) {
        // Either listed already from an earlier enabling, where a second entry would call the hook
        // twice a run, or known not to override it.
        if ((component.listedHooks_ | component.unusedHooks_) & Bit(hook)) continue;
        component.listedHooks_ |= Bit(hook);
        hookLists_[static_cast<int>(hook)].emplace_back(component);
    }
}

void SceneGraph::MarkUnused(Component& component, FrameHook hook) {
    component.unusedHooks_ |= Bit(hook);
}

void SceneGraph::EnsureStarted(Component& component) {
    if (component.started_ || !component.live_) return;
    component.started_ = true;
    RunHook(component, "Start", [&] { component.Start(); });
}

void SceneGraph::RunStarts() {
    // The size is read again at each step, so a component that goes live during another's Start is
    // started in the same pass.
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
        if (Component* component = unstarted_[i].Get()) EnsureStarted(*component);
    }
    unstarted_.clear();
}

void SceneGraph::Run(FrameHook hook) {
    static constexpr std::pair<const char*, void (Component::*)()> kCalls[] = {{"FixedUpdate", &Component::FixedUpdate},
                                                                               {"Update", &Component::Update},
                                                                               {"LateUpdate", &Component::LateUpdate}};
    const auto& call = kCalls[static_cast<int>(hook)];
    std::vector<Ref<Component>>& list = hookLists_[static_cast<int>(hook)];

    // Components enlisted during the run lie past this count and are first reached in the next
    // one.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].Get();
        if (!component || !component->live_ || !component->started_) continue;
        RunHook(*component, call.first, [&] { (component->*call.second)(); });
    }
    std::erase_if(list, [&](const Ref<Component>& component) {
        if (!component) return true;
        // Dropping a component clears its listed bit, so that going live can list it again. One
        // that does not override Update is called once, gains the unused bit 2 and is dropped
        // here; Enlist then passes it over.
        if (component->live_ && !(component->unusedHooks_ & Bit(hook))) return false;
        component->listedHooks_ &= ~Bit(hook);
        return true;
    });
}

// Builds a snapshot, so that hooks may change the tree while the callers go through it. The
// callers check activeInHierarchy_ again, as an earlier hook may have switched an owner off.
std::vector<Ref<Component>> SceneGraph::AwakeComponents() const {
    std::vector<Ref<Component>> components;
    const auto collect = [&](Component& component) {
        if (component.awake_ && !component.removed_) components.emplace_back(component);
        return true;
    };
    keptRoot_->VisitComponents(Search::Active, collect);
    for (Object* root : sceneRoots_) root->VisitComponents(Search::Active, collect);
    return components;
}

void SceneGraph::ReportFocus(bool focused) {
    for (const auto& component : AwakeComponents()) {
        if (!component->owner_->activeInHierarchy_) continue;
        RunHook(*component, "OnFocusChanged", [&] { component->OnFocusChanged(focused); });
    }
}

void SceneGraph::ReportPause(bool paused) {
    for (const auto& component : AwakeComponents()) {
        if (!component->owner_->activeInHierarchy_) continue;
        RunHook(*component, "OnPauseChanged", [&] { component->OnPauseChanged(paused); });
    }
}

void SceneGraph::ReportQuit() {
    for (const auto& component : AwakeComponents()) {
        if (!component->owner_->activeInHierarchy_) continue;
        RunHook(*component, "OnQuit", [&] { component->OnQuit(); });
    }
}

void SceneGraph::Doom(Object& object) {
    if (!std::exchange(object.doomed_, true)) doomedObjects_.emplace_back(object);
}

void SceneGraph::Doom(Component& component) {
    if (std::exchange(component.removed_, true)) return;
    doomedComponents_.emplace_back(component);
    RoutineScheduler::StopAll(component);
    // With removed_ set, Settle cannot find the component live, so OnDisable runs now if it was
    // live, while deletion waits for the flush.
    Settle(component);
}

void SceneGraph::FlushDestruction() {
    // Hooks that run during destruction may doom more, which lands in the emptied queues and is
    // handled by another turn.
    while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
        for (const auto& object : std::exchange(doomedObjects_, {})) {
            // An entry is null when a doomed ancestor has already taken the object with it.
            if (object) DestroyNow(*object);
        }
        for (const auto& component : std::exchange(doomedComponents_, {})) {
            if (component) DestroyNow(*component);
        }
    }
}

void SceneGraph::DestroyEverything() {
    // Scenes go first, so that their hooks can still reach the managers that outlive scenes.
    while (!sceneRoots_.empty()) RetireSceneRoot(*sceneRoots_.back());
    FlushDestruction();
    keptRoot_->SetActive(false);
    // Hooks may create objects while others are destroyed, so this repeats until both roots are
    // bare.
    while (keptRoot_->ChildCount() + storeRoot_->ChildCount() > 0) {
        storeRoot_->DestroyChildren();
        keptRoot_->DestroyChildren();
        FlushDestruction();
    }
}

void SceneGraph::RunDestroyHook(Component& component) {
    component.removed_ = true;
    Settle(component);  // An earlier hook may have switched it on again.
    // The flag is cleared first, so OnDestroy does not run twice, nor for a component that has not
    // woken.
    if (std::exchange(component.awake_, false)) RunHook(component, "OnDestroy", [&] { component.OnDestroy(); });
    RoutineScheduler::StopAll(component);
}

void SceneGraph::RunDestroyHooks(Object& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) RunDestroyHook(*object.components_[i]);
    for (Object* child : std::vector(object.children_)) {
        // A hook may have moved the child elsewhere, and then it is spared.
        if (child->parent_ == &object) RunDestroyHooks(*child);
    }
}

void SceneGraph::DestroyNow(Object& object) {
    object.SetActive(false);
    // The hooks may put more under the object, and that goes with it.
    do {
        // Another round skips OnDestroy for what was already handled, since its awake_ is clear;
        // the loop ends once no component in the subtree is awake.
        RunDestroyHooks(object);
    } while (!object.VisitComponents(Search::All, [](const Component& component) { return !component.awake_; }));
    object.Unlink();
    std::erase(sceneRoots_, &object);
    delete &object;
}

void SceneGraph::DestroyNow(Component& component) {
    RunDestroyHook(component);
    auto& components = component.owner_->components_;
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    // Taken out of the list here and deleted at the end of the scope, so its destructor runs with
    // the owner's list already whole.
    const std::unique_ptr<Component> leaving = std::move(*place);
    components.erase(place);
    component.owner_->ForgetFound();
}

}  // namespace wt
