#pragma once

#include <map>
#include <string>

#include "content/sound/audio_files.h"
#include "content/source.h"

namespace wt::content {

/// Adds the mono samples of every effect in a source to `effects`, by name.
/// The format is described at the top of content/sounds/interface.sfx.
void Synthesise(const Line& source, std::map<std::string, Samples>& effects);

}  // namespace wt::content
