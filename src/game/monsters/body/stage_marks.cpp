/*
 * Builds the stacked stage marks and the level tag, and shows the one mark that fits a monster.
 */
#include "game/monsters/body/stage_marks.h"

#include "engine/ui/ui.h"
#include "game/core/data/ids.h"
#include "game/ui/kit/kit.h"

namespace wt {

using namespace kit;

Widget StageMarks(std::vector<Ref<Object>>& marks, float side) {
    static constexpr const char* kIcons[] = {"stage_0", "stage_1", "stage_2", "stage_legend"};
    return Stack(Each(std::size(kIcons), [&](int i) { return Icon(kIcons[i], side).Into(marks).Hidden(); })).Size(side);
}

void ShowStageMark(const std::vector<Ref<Object>>& marks, int stage, bool isLegend) {
    // The legend's mark is the last, at index kStageCount, and wins over the stage. `marks` must
    // hold nothing before StageMarks fills it, or the indices shift.
    for (int i = 0; i <= kStageCount; ++i) marks[i]->SetActive(i == (isLegend ? kStageCount : stage));
}

Widget LevelTag(Ref<ui::Text>& text) {
    return Plate(theme::kInk, 24).Size(72, 50).With(Caption("", 34).Fill().Into(text));
}

}  // namespace wt
