#include "engine/scene/pool.h"

#include <algorithm>
#include <memory>

#include "engine/core/run/runtime.h"
#include "engine/scene/internal/recipe.h"
#include "engine/scene/internal/scene_graph.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tweens.h"

namespace wt {
namespace {

/// Resting copies kept for each template; more come back when a list as long as a collection closes.
constexpr std::size_t kRestingKept = 96;

}  // namespace

class PoolStore {
public:
    /// Marks a copy that belongs to the pool, and remembers the pose that its template gave it. The template is
    /// held weakly: once its last holder is gone, its resting copies go with it, and a copy that comes back later is
    /// destroyed.
    struct Member : Component {
        std::weak_ptr<AnyTemplate::Recipe> source;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        bool spawned = false;
    };

    static Object& Build(const AnyTemplate& source, ObjectArg parent) {
        Object& root = source.BuildObject(parent);
        auto& member = root.Add<Member>();
        member.source = source.recipe_;
        member.position = root.LocalPosition();
        member.rotation = root.LocalRotation();
        member.scale = root.LocalScale();
        return root;
    }

    static Object* Reuse(const AnyTemplate& source, ObjectArg parent, const std::function<bool(Object&)>& accept) {
        if (!source) return nullptr;
        auto& resting = source.recipe_->resting;
        std::erase_if(resting, [](const Ref<Object>& copy) { return !copy || copy->IsBeingDestroyed(); });
        const auto found = std::find_if(resting.rbegin(), resting.rend(),
                                        [&](const Ref<Object>& copy) { return !accept || accept(*copy); });
        if (found == resting.rend()) return nullptr;
        Object& root = **found;
        resting.erase(std::next(found).base());

        const auto& member = root.Get<Member>();
        root.SetActive(false);
        root.SetParent(parent.Get());
        root.SetLocalPose(member.position, member.rotation, member.scale);
        return &root;
    }

    static void Stock(const AnyTemplate& source, std::size_t count) {
        auto& resting = source.recipe_->resting;
        std::erase_if(resting, [](const Ref<Object>& copy) { return !copy || copy->IsBeingDestroyed(); });
        while (resting.size() < std::min(count, kRestingKept)) {
            resting.emplace_back(Build(source, &Runtime::Get<SceneGraph>().StoreRoot()));
        }
        Runtime::Get<PoolStore>();
    }

    static void Rest(Member& member) {
        Object& root = member.Owner();
        member.spawned = false;
        Tweens::Kill(member);
        root.SetActive(false);
        const std::shared_ptr<AnyTemplate::Recipe> recipe = member.source.lock();
        if (!recipe) return root.Destroy();
        std::erase_if(recipe->resting, [](const Ref<Object>& copy) { return !copy || copy->IsBeingDestroyed(); });
        if (recipe->resting.size() >= kRestingKept) return root.Destroy();
        root.SetParent(&Runtime::Get<SceneGraph>().StoreRoot());
        recipe->resting.emplace_back(root);
        Runtime::Get<PoolStore>();
    }

    // Resting copies may hold handles into the scene that made them, so they go when it is replaced.
    PoolStore() {
        Scenes::SceneUnloaded().Connect([](const std::string&) {
            if (!Scenes::Loaded().empty()) return;
            for (Object* stored : Runtime::Get<SceneGraph>().StoreRoot().Children()) {
                if (stored->TryGet<Member>()) stored->Destroy();
            }
        });
    }
};

namespace {

using PoolMember = PoolStore::Member;

PoolMember* MemberOf(ObjectArg object) {
    return object.Get() ? object->TryGet<PoolMember>() : nullptr;
}

}  // namespace

namespace Pool {

Object& Take(const AnyTemplate& source, ObjectArg parent, const std::function<bool(Object&)>& accept) {
    Object* reused = PoolStore::Reuse(source, parent, accept);
    Object& root = reused ? *reused : PoolStore::Build(source, parent);
    root.Get<PoolMember>().spawned = true;
    return root;
}

void Stock(const AnyTemplate& source, int count) {
    if (source) PoolStore::Stock(source, static_cast<std::size_t>(std::max(count, 0)));
}

void Despawn(ObjectArg object, float delaySeconds) {
    if (!object.Get()) return;
    PoolMember* member = MemberOf(object);
    if (member && !member->spawned) return;
    if (delaySeconds > 0) {
        // The timer hangs on the membership, so an earlier despawn cancels it and the next user is safe.
        const Ref<Tracked> target = member ? static_cast<Tracked*>(member) : object.Get();
        Tweens::After(target, delaySeconds, [root = object.Get()] { Despawn(root); });
    } else if (member) {
        PoolStore::Rest(*member);
    } else {
        object->SetActive(false);
        object->Destroy();
    }
}

void DespawnChildren(ObjectArg parent) {
    for (Object* child : std::vector(parent->Children())) Despawn(child);
}

bool IsSpawned(ObjectArg object) {
    const PoolMember* member = MemberOf(object);
    return member && member->spawned;
}

}  // namespace Pool
}  // namespace wt
