#pragma once

#include "engine/scene/component.h"

namespace wt::ui {

/// Marks what a screen of the 3D scene is about, such as a board or the player: the layout audit fails when the main
/// camera shows any of what its subtree draws outside the screen, or when the interface hides a good part of it.
class KeepInView : public Component {};

}  // namespace wt::ui
