/*
 * Lists the compiled models, decodes each on first request into a cache shared for the run, and
 * puts them on objects. Spawn and both AddTo overloads end in the one that takes a ModelPtr, which
 * wires the components together.
 */
#include "engine/anim/models.h"

#include <algorithm>
#include <map>

#include "engine/anim/codec.h"
#include "engine/core/diagnostics/log.h"
#include "engine/core/run/runtime.h"
#include "engine/io/storage/content.h"

namespace wt::Models {

bool Has(std::string_view name) {
    // Listed once, on the first call, so files added later go unseen. The binary search relies on
    // List's sorting.
    static const std::vector<std::string> names = List();
    return std::binary_search(names.begin(), names.end(), name);
}

std::vector<std::string> List() {
    std::vector<std::string> names = Content::List("models");
    // Comes before the sort, because a hyphen sorts after a plus but before a slash.
    for (std::string& name : names) std::ranges::replace(name, '+', '/');
    std::ranges::sort(names);
    return names;
}

ModelPtr Get(std::string_view name) {
    // Decoded once in each run, and let go with it.
    static const PerRun<std::map<std::string, ModelPtr, std::less<>>> decoded;
    auto& loaded = *decoded;
    if (const auto known = loaded.find(name); known != loaded.end()) return known->second;
    try {
        auto model = std::make_shared<const Model>(DecodeModel(Content::Read(ModelFileName(name))));
        return loaded.emplace(name, std::move(model)).first->second;
    } catch (const std::exception& error) {
        Log::Error("There is no model \"{}\": {}", name, error.what());
        // Not put in the cache, so each request tries the file and logs again. The single joint
        // gives JointOrRoot a valid number 0.
        return std::make_shared<const Model>(Model{.name = std::string(name), .mesh = Share({}), .joints = {{"root"}}});
    }
}

MeshPtr GetMesh(std::string_view name) {
    return Get(name)->mesh;
}

Bounds GetBounds(std::string_view name) {
    return Get(name)->bounds;
}

ModelInstance& Spawn(std::string_view name, ObjectArg parent) {
    return AddTo(parent.Get() ? parent->AddChild("Model") : Object::Create("Model"), name);
}

ModelInstance& AddTo(Object& object, std::string_view name) {
    return AddTo(object, Get(name));
}

ModelInstance& AddTo(Object& object, ModelPtr model) {
    ModelInstance& instance = object.Add<ModelInstance>();
    instance.renderer = object.Add<MeshRenderer>();
    instance.animator = object.Add<Animator>();
    // Comes last, since SetModel writes to both the renderer and the animator.
    instance.SetModel(std::move(model));
    return instance;
}

}  // namespace wt::Models
