#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/models/language/library.h"
#include "engine/anim/rig.h"

namespace wt::content::models {

using RigSet = std::map<std::string, Rig, std::less<>>;

/// The rigs of the parsed files, by name. A rig may extend one of any of the files.
RigSet BuildRigs(const std::vector<Line>& files);
/// Those of every rig file in `contentDir`/models.
RigSet LoadRigs(const std::string& contentDir);

/// Fails unless the model's rig exists and, for a monster, has every state and event that a battle waits for.
void CheckRig(const ModelSource& model, const RigSet& rigs);

}  // namespace wt::content::models
