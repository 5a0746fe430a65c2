#pragma once

#include <vector>

#include "game/ui/kit/fwd.h"

namespace wt {

struct UserMonsterDataRuntime;

/// The full-screen celebration of an evolution or a hatching. Its caller has already changed the records.
class UpgradeDisplayPanel : public Component {
public:
    float displayTime = 0.5f;  ///< Seconds before an egg begins to shake.
    Ref<Object> title, nextBtn, statsPanel, skillHolder;
    Ref<Object> evoStart, evoP1, evoP2, explosion, rainbowShower;
    Ref<ui::Text> titleText;
    std::vector<Ref<ui::Text>> statTxts;
    Ref<ui::Image> skillImg;

    /// `onNext` is one of the two handlers below.
    kit::Widget Layout(void (UpgradeDisplayPanel::*onNext)());

    void EvoluteMonsterAction(const UserMonsterDataRuntime& monster);
    void OpenEggAction(int id, int level, int stage);
    void OnClick_Next();
    void OnClick_Next_Egg();

private:
    void ClearFx();
    Routine ie_display2(int id, int level);
    void Hatch(int id, int level, int stage);
    void Celebrate(int id, int stage);
    void ShowBonusStats(int id, int level);
    void ShowEggStats(int id, int level, int stage);
    void EndViews();
};

}  // namespace wt
