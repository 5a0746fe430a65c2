/*
 * Turns a stored recipe into object trees. Each build makes a switched-off root, lets the builder
 * fill it in and adds to a count kept in the runtime. The prototype is built on first request
 * under the scene graph's store root, then reused by all handles that share the recipe.
 */
#include "engine/scene/template.h"

#include <stdexcept>

#include "engine/core/run/runtime.h"
#include "engine/scene/internal/recipe.h"
#include "engine/scene/internal/scene_graph.h"

namespace wt {
namespace {

struct BuildCount {
    std::size_t copies = 0;
};

}  // namespace

AnyTemplate::AnyTemplate(std::string name, Builder build)
    : recipe_(std::make_shared<Recipe>(std::move(name), std::move(build))) {}

AnyTemplate::Recipe::~Recipe() {
    // At the end of a run everything goes anyway, and templates kept in statics outlive the run.
    if (!Runtime::Exists() || Runtime::IsQuitting()) return;
    // A resting copy may have been destroyed elsewhere, so each reference is tested first.
    for (const Ref<Object>& copy : resting) {
        if (copy) copy->Destroy();
    }
    if (prototype) prototype->Destroy();
}

const std::string& AnyTemplate::Name() const {
    if (!recipe_) throw std::logic_error("used an empty template");
    return recipe_->name;
}

Object& AnyTemplate::BuildObject(ObjectArg parent) const {
    // Name() throws on an empty template, so this must come before recipe_ is used.
    Object& root = Object::CreateInactive(Name(), parent.Get());
    recipe_->build(root);
    ++Runtime::Get<BuildCount>().copies;
    return root;
}

std::size_t AnyTemplate::CopiesBuilt() {
    return Runtime::Get<BuildCount>().copies;
}

Object& AnyTemplate::PrototypeObject() const {
    if (recipe_ && recipe_->prototype) return *recipe_->prototype;
    Object& prototype = BuildObject(Runtime::Get<SceneGraph>().StoreRoot());
    recipe_->prototype = prototype;
    return prototype;
}

}  // namespace wt
