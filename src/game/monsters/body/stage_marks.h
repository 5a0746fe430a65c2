#pragma once

#include "engine/engine.h"
#include "game/ui/kit/fwd.h"

namespace wt {

/// The marks of the three stages and of a legend, on one another. They are appended to `marks`.
kit::Widget StageMarks(std::vector<Ref<Object>>& marks, float side);
void ShowStageMark(const std::vector<Ref<Object>>& marks, int stage, bool isLegend);
/// A level's number on a small dark plate, which is the text's parent.
kit::Widget LevelTag(Ref<ui::Text>& text);

}  // namespace wt
