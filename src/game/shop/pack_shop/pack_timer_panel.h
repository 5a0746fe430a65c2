#pragma once

#include <string>

#include "engine/platform/date_time.h"
#include "game/services/store/shop_products.h"
#include "game/ui/kit/fwd.h"

namespace wt {

/// Alternates the supply pack between its two sales, and shows how long the present one lasts.
class PackTimerPanel : public Component {
public:
    struct PackTimerData {
        int saleStatus = 0;        ///< 0 during the first sale, 1 during the second.
        std::string timeComplete;  ///< When that sale ends.

        void Fields(auto& field) {
            field("saleStatus", saleStatus);
            field("timeComplete", timeComplete);
        }
    };

    std::string timerName = "iap_supply_time";
    int daySale1 = 3;  ///< Days from the end of the first sale to its return.
    int daySale2 = 7;  ///< Likewise for the second.
    Ref<ui::Text> timerTxt;

    kit::Widget Layout();

    /// Loads the record and follows the clock, shown or not.
    void AddEvent();
    void RemoveEvent();
    ShopProductNames ProductOnSale() const;

private:
    void OnTick(DateTime now);

    PackTimerData timerData;
};

}  // namespace wt
