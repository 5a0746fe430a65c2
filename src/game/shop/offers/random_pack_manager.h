#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/date_time.h"
#include "game/services/store/shop_products.h"
#include "game/ui/kit/fwd.h"

namespace wt {

/// The home screen's button for the special pack of the day. The next takes its place after 24 hours, or a purchase.
class RandomPackManager : public Component {
public:
    struct PackInfo {
        Ref<Object> icon;
        Ref<Object> IAPPack;  ///< Its popup.
        ShopProductNames shopProductName{};
    };

    struct TimeData {
        std::string timeComplete;
        int curPackID = 0;  ///< In `packInfosTmp`.

        DateTime GetTimeComplete() const;
        /// Moves on to the next of `packCount` packs, and back to the first after the last.
        void UpdateNextPack(int packCount) { curPackID = curPackID + 1 < packCount ? curPackID + 1 : 0; }

        void Fields(auto& field) {
            field("timeComplete", timeComplete);
            field("curPackID", curPackID);
        }
    };

    static inline PerRun<Signal<>> EndTimeCallback;
    static inline PerRun<Signal<const std::string&>> UpdateTimeCallback;

    Ref<ui::Text> timeTxt;
    std::string dataName = "special_pack_time";
    TimeData timeData;
    std::vector<PackInfo> packInfos;
    /// The rotation: `packInfos` less what is sold once and has been bought.
    std::vector<PackInfo> packInfosTmp;

    kit::Widget Layout();
    /// Built apart from the button, so that they lie over the whole screen.
    kit::Widget Popups();

    void OnClick_ShowPopup();
    void OnClick_Close();
    void UpdateTime(DateTime now);
    /// Starts a new day with the next pack.
    void ResetNextTime();
    void BuyNonSumablePack(ShopProductNames product);

private:
    void OnEnable() override;
    void OnDisable() override;
    void InitPackInfo();
    void InitPackIcon();
    void PaintPortraitAhead();
    void OnPurchased(ShopProductNames product);
    void Buy(ShopProductNames product);
    std::string Countdown(DateTime now) const;

    /// The pack whose popup portrait is painted, so that it is painted once.
    std::optional<ShopProductNames> portraitPainted_;
};

/// Tells on a special pack's popup how long it is still for sale.
class OfferTime : public Component {
public:
    Ref<ui::Text> timerTxt;
    Ref<ui::Group> canvasGroup;

    kit::Widget Layout();

    void EndTime();
    void UpdateTime(const std::string& countdown);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace wt
