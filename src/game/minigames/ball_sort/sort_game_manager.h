#pragma once

#include "game/world/areas/special_area.h"

namespace wt::ballsort {

class BoardManager;

/// The root of the ball-sort screen. It is made once, and then only shown and hidden.
class SortGameManager : public Component {
public:
    static Template<> Prefab();

    Ref<BoardManager> boardManager;

    void ShowScreen();
    void HideScreen();

private:
    void OnEnable() override { ShowScreen(); }
};

/// The spot in a city that offers the game.
class MonsterSortingAreaController : public SpecialArea {
public:
    void Build();
    void OnInteractedTriggerPoint();
    void OnLeaveTriggerPoint();
};

}  // namespace wt::ballsort
