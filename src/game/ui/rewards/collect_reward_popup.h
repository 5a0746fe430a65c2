#pragma once

#include <vector>

#include "game/core/data/ids.h"
#include "game/core/data/records/rewards/received_row.h"
#include "game/ui/kit/fwd.h"

namespace wt {

/// One slot of the reward popup.
class CollectRewardItem : public Component {
public:
    Ref<ui::Image> iconImage;
    Ref<ui::Text> amountText;  ///< The name, with a monster's level or a loan's time.
    Ref<ui::Text> countText;   ///< How many, in the picture's corner.
    Ref<Object> countBadge;    ///< Hidden for one.

    kit::Widget Layout();

    void Show(bool isMonster, int data0, int data1, BagAssetType bagAssetType);
    void Hide();
};

/// Shows what the player has received. It grants nothing, and leaves the world's speed alone.
class CollectRewardPopup : public Component {
public:
    using Item = ReceivedRow;

    enum class Purpose {
        Reward,
        Expiry,  ///< May be up together with a reward, so it leaves `callBack` alone.
    };

    /// Set it after `Show`, which clears it. It runs when the popup has closed.
    static inline PerRun<Action> callBack;
    /// Raised after a close while the player is digging.
    static inline PerRun<Signal<>> continueDigging;

    Ref<ui::Group> groupReward;
    std::vector<Ref<CollectRewardItem>> items;
    Ref<ui::Rect> rectPanel;
    bool haveX2 = false;
    Ref<Object> continueX2Button;
    int a = 0;
    int b = 0;
    int c = 0;

    kit::Widget Layout(Purpose purpose = Purpose::Reward);

    /// Rows beyond the last slot are left out. A reward's rows are kept in the save until the popup closes.
    void Show(const std::vector<Item>& rows);
    /// Those of a popup that was up when the game was left, if any, with `closed` to run once it closes. False when
    /// there was none.
    bool ShowLeftOver(Action closed);
    void OnClick_Coutinue();
    void Close();
    void GetInfoToDoubleIt(int coin, int diamond, int apple);

private:
    void OnClosed();
    void Arrange(int rowCount);

    Purpose purpose_ = Purpose::Reward;
};

}  // namespace wt
