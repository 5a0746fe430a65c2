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
    /// While an egg shakes: what it is, and what is coming, where the hatchling's stats will show.
    Ref<Object> eggPanel;
    Ref<ui::Image> eggIcon;
    Ref<ui::Text> eggNameTxt;
    Ref<Object> evoStart, evoP1, evoP2, explosion, rainbowShower;
    Ref<ui::Text> titleText;
    std::vector<Ref<ui::Text>> statTxts;
    Ref<ui::Image> skillImg;

    /// `onNext` is one of the two handlers below.
    kit::Widget Layout(void (UpgradeDisplayPanel::*onNext)());

    void EvoluteMonsterAction(const UserMonsterDataRuntime& monster);
    /// `eggItem` is the bag item that was opened.
    void OpenEggAction(int id, int level, int stage, int eggItem);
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
