/*
 * Keeps the tree of objects and the activity that flows down it. activeSelf_ is an object's own
 * switch; activeInHierarchy_ combines it with those of its ancestors. After a switch or a move,
 * MarkActivity updates the flags of the subtree, and then RefreshActivity has the scene graph run
 * the hooks that follow. An object owns its children and components, but destruction on request
 * goes through the graph's queue. Loops that run hooks go by index or over a copy, as a hook may
 * add components or move children.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/run/runtime.h"
#include "engine/scene/internal/hook_guard.h"
#include "engine/scene/internal/scene_graph.h"

namespace wt {
namespace {

SceneGraph& Graph() {
    return Runtime::Get<SceneGraph>();
}

}  // namespace

Object::Object(std::string objectName) : name(std::move(objectName)) {}

Object::~Object() {
    ExpireHandles();
    // The list is emptied before the children are deleted, so nothing that runs in their
    // destructors can reach deleted siblings through it.
    for (Object* child : std::exchange(children_, {})) delete child;
    while (!components_.empty()) {
        ForgetFound();
        // Components go last to first, each off the list before its destructor runs.
        const std::unique_ptr<Component> last = std::move(components_.back());
        components_.pop_back();
    }
}

Object& Object::Create(std::string name) {
    return Graph().CurrentRoot().AddChild(std::move(name));
}

Object& Object::CreateInactive(std::string name, Object* parent) {
    // Unlike AddChild, this leaves the activity flags alone, so components can be attached and set
    // up before SetActive wakes them.
    Object& object = SceneGraph::NewObject(std::move(name));
    if (parent) object.layer = parent->layer;
    object.LinkTo(parent ? parent : &Graph().CurrentRoot());
    return object;
}

Object& Object::AddChild(std::string childName, Vec3 localPosition) {
    Object& child = SceneGraph::NewObject(std::move(childName));
    child.layer = layer;
    child.localPosition_ = localPosition;
    // The flags need no refresh because the child has no components yet, and they are complete
    // before LinkTo notifies the parent's components.
    child.activeSelf_ = true;
    child.activeInHierarchy_ = activeInHierarchy_;
    child.LinkTo(this);
    return child;
}

std::string Object::Path() const {
    // The root's name is left out unless the root itself is asked: B under A under a scene root
    // gives A/B.
    return parent_ && parent_->parent_ ? parent_->Path() + "/" + name : name;
}

void Object::SetLayerRecursively(int newLayer) {
    layer = newLayer;
    for (Object* child : children_) child->SetLayerRecursively(newLayer);
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (parent_) parent_->Notify(&Component::OnChildrenChanged);
    // Under an inactive parent nothing changes in effect; the new switch counts once the parent
    // becomes active.
    if (parent_ && !parent_->activeInHierarchy_) return;
    MarkActivity();
    RefreshActivity();
}

// The whole subtree learns its new state before any hook runs, so that a hook can start routines anywhere in it.
void Object::MarkActivity() {
    const bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    // An unchanged state here leaves the descendants unchanged too, so the walk stops.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    if (!active) {
        for (const auto& component : components_) component->StopAllRoutines();
    }
    for (Object* child : children_) child->MarkActivity();
}

void Object::RefreshActivity() {
    SceneGraph& graph = Graph();
    for (std::size_t i = 0; i < components_.size(); ++i) graph.Settle(*components_[i]);
    if (children_.empty()) return;
    for (Object* child : std::vector(children_)) {
        // While an object goes dark, a hook may switch off a child that has not been told yet.
        const auto isLive = [](const auto& component) { return component->live_; };
        if (child->activeSelf_ || !activeInHierarchy_ || std::ranges::any_of(child->components_, isLive)) {
            child->RefreshActivity();
        }
    }
}

void Object::Destroy() {
    Graph().Doom(*this);
}

void Object::DestroyChildren() {
    // Destroy just queues the child, so the list does not change under the loop.
    for (Object* child : children_) child->Destroy();
}

void Object::SetParent(Object* parent, Keep keep) {
    if (!parent) parent = &Graph().CurrentRoot();
    if (parent->IsInside(*this)) throw std::logic_error(fmt::format("{} cannot go inside itself", Path()));
    if (keep == Keep::WorldPose) {
        // The pose is worked out before the links change, while the world values still come from
        // the old parent.
        const Vec3 parentScale = parent->WorldScale();
        // Division turns world scale into local: 6 under a parent of 2 becomes 3. On an axis where
        // the parent's scale is 0, the old local value is kept instead.
        const Vec3 scale = glm::mix(WorldScale() / parentScale, localScale_, glm::equal(parentScale, kZero));
        SetLocalPose(parent->ToLocal(Position()), glm::conjugate(parent->Rotation()) * Rotation(), scale);
    }
    Unlink();
    LinkTo(parent);
    InvalidatePose();
    Notify(&Component::OnParentChanged);

    const bool wasActive = activeInHierarchy_;
    MarkActivity();
    // A move between two active parents leaves the state as it was, so nothing is disabled or
    // enabled again.
    if (wasActive != activeInHierarchy_) RefreshActivity();
}

void Object::LinkTo(Object* parent) {
    parent_ = parent;
    parent->children_.push_back(this);
    parent->Notify(&Component::OnChildrenChanged);
}

void Object::Unlink() {
    Object* parent = std::exchange(parent_, nullptr);
    if (!parent) return;
    std::erase(parent->children_, this);
    parent->Notify(&Component::OnChildrenChanged);
}

int Object::SiblingIndex() const {
    return parent_ ? static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin()) : 0;
}

void Object::SetSiblingIndex(int index) {
    if (!parent_) return;
    std::vector<Object*>& siblings = parent_->children_;
    std::erase(siblings, this);
    // The index counts among the other siblings: in A, B, C, moving A to 1 first leaves B, C and
    // then gives B, A, C. MoveToLast passes the full count, here 3, which is clamped to 2.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    parent_->Notify(&Component::OnChildrenChanged);
}

void Object::MoveToLast() {
    if (parent_) SetSiblingIndex(parent_->ChildCount());
}

Object* Object::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Object* child : children_) {
        if (child->name != path.substr(0, slash)) continue;
        // Siblings may share a name, so a search that fails below one goes on to the next: A/C
        // finds the C under a second A when the first has none.
        if (Object* found = slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Object* Object::FindDeep(std::string_view descendantName) const {
    for (Object* child : children_) {
        // A child's whole subtree is searched before its next sibling, so a deep match can win
        // over a shallower one.
        if (Object* found = child->name == descendantName ? child : child->FindDeep(descendantName)) return found;
    }
    return nullptr;
}

bool Object::IsInside(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

Component& Object::Attach(Component* component) {
    ForgetFound();
    components_.emplace_back(component);
    component->owner_ = this;
    // The owner must be set by now, as Settle reads it. On an inactive object the component sleeps
    // until RefreshActivity reaches it.
    if (activeInHierarchy_) Graph().Settle(*component);
    return *component;
}

void Object::Notify(void (Component::*hook)()) {
    for (std::size_t i = 0; i < components_.size(); ++i) (*components_[i].*hook)();
}

template <class Call>
void Object::Send(const char* hookName, const Call& call) {
    // A handler that switches the object off ends the round for the components after it.
    for (std::size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
        Component& component = *components_[i];
        if (component.awake_ && !component.removed_) detail::RunHook(component, hookName, [&] { call(component); });
    }
}

void Object::SendTriggerEnter(Collider& other) {
    Send("OnTriggerEnter", [&](Component& component) { component.OnTriggerEnter(other); });
}

void Object::SendTriggerStay(Collider& other) {
    Send("OnTriggerStay", [&](Component& component) { component.OnTriggerStay(other); });
}

void Object::SendTriggerExit(Collider& other) {
    Send("OnTriggerExit", [&](Component& component) { component.OnTriggerExit(other); });
}

void Object::SendAnimationEvent(std::string_view eventName, int value) {
    Send("OnAnimationEvent", [&](Component& component) { component.OnAnimationEvent(eventName, value); });
}

bool Object::VisitComponents(Search search, const std::function<bool(Component&)>& visit) const {
    for (const auto& component : components_) {
        // One false ends the whole walk, up through the callers. The starting object's own switch
        // is not checked, just those of its descendants.
        if (!visit(*component)) return false;
    }
    return std::ranges::all_of(children_, [&](const Object* child) {
        return (search == Search::Active && !child->activeSelf_) || child->VisitComponents(search, visit);
    });
}

void Object::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("{} has no {}", Path(), TypeName(type)));
}

void Destroy(ObjectArg object) {
    if (object.Get()) object->Destroy();
}

}  // namespace wt
