/*
 * Offers the races of a city while the player stands on their spot, and holds the popup shown when
 * they are all done. Init finds the race record of the current world. Entering the spot shows the
 * race button and publishes that record through GameplayManager, and leaving undoes both.
 */
#include "game/minigames/race/race_area.h"

#include "game/core/data/records/world/special_area_data.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/ui/kit/kit.h"

namespace wt {

void MonsterRaceAreaController::Build() {
    BuildSpot({.icon = "action_race", .color = theme::kOrange, .label = "Monster Race"},
              &MonsterRaceAreaController::OnInteractedTriggerPoint, &MonsterRaceAreaController::OnLeaveTriggerPoint);
}

void MonsterRaceAreaController::Init(const SpecialAreaDataConfig& row, SpecialAreaDataRuntime* record) {
    SpecialArea::Init(row, record);
    // Only the address is kept, so the area's record must outlive this component.
    _monsterRaceDataRuntime = &record->GetMonsterRaceDataRuntime(CurrentWorld());
}

void MonsterRaceAreaController::OnInteractedTriggerPoint() {
    ShowButton(&HomeScreen::racingBtn, true);
    // The race scene reads its level from this pointer and throws when it is null, so it must be
    // set before a race is opened.
    GameplayManager::Instance()->CurrentMonsterRaceRuntimeData = _monsterRaceDataRuntime;
}

void MonsterRaceAreaController::OnLeaveTriggerPoint() {
    ShowButton(&HomeScreen::racingBtn, false);
    GameplayManager::Instance()->CurrentMonsterRaceRuntimeData = nullptr;
}

kit::Widget CompleteRacePopup::Layout() {
    using namespace kit;
    return Popup(*this, {.title = "Champion!", .color = theme::kOrange},
                 Stack(Rays(480), Icon("action_race", 260), Sparkles()).Size(340),
                 Paragraph("You have finished every race of this city.", 44),
                 Button("Hooray").OnClick(this, &CompleteRacePopup::OnClickButton_Close));
}

}  // namespace wt
