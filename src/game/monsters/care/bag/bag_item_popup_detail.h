#pragma once

#include "game/ui/kit/fwd.h"

namespace wt {

/// Tells what an item is for, and opens boxes, merges fragments and hatches eggs.
class BagItemPopupDetail : public Component {
public:
    Ref<ui::Image> itemIcon;
    Ref<ui::Text> quantityTxt, nameTxt, descriptionTxt;
    Ref<Object> btnGroup;  ///< The row of the two box buttons.
    Ref<ui::Button> equipBtn_x10, mergeBtn_x1, openEggBtn;

    kit::Widget Layout();

    void Init(int itemId);
    void OnClick_Equipx1();
    void OnClick_Equipx10();
    void OnClick_MergeEgg();
    void OnClick_OpenEgg();
    void OnClick_Close();

private:
    void OpenBoxes(int count);
    /// After the stack has changed.
    void Refresh();

    int id = -1;
};

}  // namespace wt
