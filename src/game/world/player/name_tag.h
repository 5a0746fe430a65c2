#pragma once

#include "engine/engine.h"
#include "game/ui/kit/fwd.h"

namespace wt {

/// Adds a flag and a name over a person's head, switched off and facing the camera. It fades where it would lie over
/// the home screen's bars and buttons.
Object& BuildNameTag(Object& person, Ref<ui::Image>& flag, Ref<ui::Text>& name);

}  // namespace wt
