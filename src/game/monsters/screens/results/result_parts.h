#pragma once

#include "engine/engine.h"
#include "game/ui/kit/fwd.h"

namespace wt {

/// One reward of a battle.
class EndgameRewardPanel : public Component {
public:
    static constexpr int kFood = -2;
    static constexpr int kCoins = -1;

    Ref<ui::Image> itemIcon;
    Ref<Object> adsIcon, claimedTxt, getNowTxt;
    Ref<ui::Text> countTxt;
    Ref<ui::Button> btn;
    int itemID = 0;  ///< `kFood`, `kCoins` or a bag item.
    int count = 0;
    bool claimed = true;

    /// A gift-box row's button opens the trainer's box in place of paying.
    kit::Widget Layout(const char* icon, bool giftBox = false);

    /// A row that starts out claimed is paid inside this call.
    void Init(int item, int amount, bool isClaimed);
    /// Shows the row and pays it, or hides it when there is nothing to pay.
    void Grant(int item, int amount);
    void Refresh();
    void ClaimReward();
    void OnClick_Btn();
    void OnClick_GetGiftBox();
    void GetGiftBox();
    void OpenBox();
};

/// The player's rank points, counting to their new value after a PvP battle.
class RankPointCounter : public Component {
public:
    Ref<ui::Text> curPointTxt, addedPointTxt;

    kit::Widget Layout();

    /// Starts to count after real seconds. With no change, it only shows the points.
    void Show(int points, int change, float delaySeconds);

private:
    void OnDisable() override;
    void CountUp(int points, int change);
};

}  // namespace wt
