#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/model/model_instance.h"
#include "engine/render/drawables/mesh_renderer.h"
#include "engine/scene/object.h"

/// The compiled models, by names such as "monsters/2-0" or "props/oak". Each is read once, on first use.
/// Asking for one that is missing is a logged error, and gives a model with nothing in it.
namespace wt::Models {

bool Has(std::string_view name);
/// Every name, sorted.
std::vector<std::string> List();

ModelPtr Get(std::string_view name);
/// The mesh at rest, for combining or for a plain renderer.
MeshPtr GetMesh(std::string_view name);
Bounds GetBounds(std::string_view name);

/// A new child of `parent`, named "Model", with a `ModelInstance`, a `MeshRenderer` and an `Animator`.
ModelInstance& Spawn(std::string_view name, ObjectArg parent = nullptr);
/// Puts the three components on an object that exists.
ModelInstance& AddTo(Object& object, std::string_view name);
ModelInstance& AddTo(Object& object, ModelPtr model);

}  // namespace wt::Models
