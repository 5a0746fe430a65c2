#pragma once

#include "game/monsters/care/care_rules.h"
#include "game/ui/kit/fwd.h"

namespace wt {

/// Offers diamonds, food and coins for letting a monster go.
class FragmentationPanel : public Component {
public:
    int monsterCard = -1;  ///< The upgrade grid's slot of the monster to release; set before the panel is shown.
    Ref<ui::Image> portrait;
    Ref<ui::Text> question, diamondCanGet, appleCanGet, goldCanGet;

    kit::Widget Layout();

    /// Releases the monster for `times` the offer.
    void OnClick_Craft(int times);
    void OnCLick_Craftx2();
    void OnClick_Cancel();

private:
    void OnEnable() override;

    ReleaseReward offer_;
};

}  // namespace wt
