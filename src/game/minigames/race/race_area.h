#pragma once

#include "game/ui/popups/base_popup.h"
#include "game/world/areas/special_area.h"

namespace wt {

struct MonsterRaceDataRuntime;

/// The spot in a city where its races begin.
class MonsterRaceAreaController : public SpecialArea {
public:
    void Build();
    void Init(const SpecialAreaDataConfig& row, SpecialAreaDataRuntime* record) override;
    void OnInteractedTriggerPoint();
    void OnLeaveTriggerPoint();

private:
    MonsterRaceDataRuntime* _monsterRaceDataRuntime = nullptr;
};

/// Says that a city has no track left.
class CompleteRacePopup : public BasePopup {
public:
    kit::Widget Layout();
    void OnClickButton_Close() { Dismiss(); }
};

}  // namespace wt
