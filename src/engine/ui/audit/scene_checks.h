#pragma once

#include <optional>

#include "engine/ui/audit/text_checks.h"

namespace wt {
class Camera;
namespace ui {
class KeepInView;
}
}  // namespace wt

/// The checks of what the world shows through the interface. `screen` are the interface's pieces.
namespace wt::ui::audit {

/// Name tags, health bars and damage numbers: too small, over one another, over their pictures, or over the body of
/// another figure than their own.
void CheckWorldLabels(const std::vector<Piece>& screen, Faults& faults);
/// What is marked `KeepInView`, off the screen or hidden under the interface.
void CheckKeptInView(const std::vector<Piece>& screen, Faults& faults);
/// What is marked `FillsView`, shown with a broad strip of the screen beyond its near or its far end.
void CheckFilledViews(const std::vector<Piece>& screen, Faults& faults);
/// A page or a popup's dim layer over the whole screen, other than those inside `except`: the world is not what the
/// player looks at.
bool IsWorldCovered(const std::vector<Piece>& screen, const Object* except = nullptr);
/// Where the camera shows what `mark` keeps in view, while the mark holds; empty when it draws nothing.
std::optional<Area> HeldBox(const Camera& camera, KeepInView& mark);

}  // namespace wt::ui::audit
