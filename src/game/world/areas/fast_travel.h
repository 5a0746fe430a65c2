#pragma once

// Travel to a chosen place. No map marks such places, and nothing opens the screen.

#include "game/ui/kit/fwd.h"

namespace wt {

/// The entry of a place in the list.
class FastTravel : public Component {
public:
    Ref<Object> selectedTrans;

    void OnClick_SelectPlace() {}
};

/// Marks a place.
class FastTravelPlace : public Component {
public:
    void InFastTravelArea() {}
    void OutFastTravelArea() {}
};

namespace Extras {

class FastTravelScreen : public Component {
public:
    Ref<Object> selectedPlace;
    Ref<ui::Button> btnConfirm;

    kit::Widget Layout();

    void SelectPlace(ObjectArg place);
    void OnClick_Travel();
    void OnClick_Back();

private:
    void OnEnable() override;
};

}  // namespace Extras
}  // namespace wt
