#pragma once

#include "content/models/language/library.h"
#include "engine/anim/model/model.h"

namespace wt::content::models {

/// Reads a model file with the libraries in `contentDir`/models/lib.
Library LoadModelFile(const std::string& contentDir, const std::string& path);

/// Whether the game gets this model; one with no folder in its name is only a base for others.
bool IsShipped(const ModelSource& source);

/// The finest version of the model that fits its triangle budget.
Model BuildModel(const ModelSource& source, const Library& library);

}  // namespace wt::content::models
