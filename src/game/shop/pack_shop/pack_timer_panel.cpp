/*
 * Keeps the supply pack's saved sale record and flips it between two sales once the clock passes
 * the stored end. AddEvent loads the record before it subscribes OnTick, which reads it and writes
 * the label.
 */
#include "game/shop/pack_shop/pack_timer_panel.h"

#include <fmt/core.h>

#include "engine/ui/ui.h"
#include "game/core/time/time_counter.h"
#include "game/core/util/game_utils.h"
#include "game/shop/packs/packed_record.h"

namespace wt {

void PackTimerPanel::AddEvent() {
    timerData = LoadPackedRecord<PackTimerData>(timerName, &PackTimerData::timeComplete)
                    .value_or(PackTimerData{0, RealTimeCounter::Now().AddDays(daySale2).ToBinaryText()});
    // Saving at once fixes a new player's deadline; otherwise it would start afresh at the next
    // load.
    SavePackedRecord(timerName, timerData);
    RealTimeCounter::Instance()->AddEventCounterCallBackAndTick(this, &PackTimerPanel::OnTick);
}

void PackTimerPanel::RemoveEvent() {
    if (!RealTimeCounter::CheckIfExist()) return;
    RealTimeCounter::Instance()->RemoveEventCounterCallBack(this, &PackTimerPanel::OnTick);
}

ShopProductNames PackTimerPanel::ProductOnSale() const {
    return timerData.saleStatus == 1 ? ShopProductNames::supply_sale2 : ShopProductNames::supply_sale1;
}

void PackTimerPanel::OnTick(DateTime now) {
    const TimeSpan left = DateTime::FromBinaryText(timerData.timeComplete) - now;
    if (left > TimeSpan()) return timerTxt->SetText(GameUtils::DaysAndHoursText(left));

    const bool wasSecond = timerData.saleStatus == 1;
    // The new end counts from now, not from the old end, so a long absence flips the sale just
    // once. By default status 1 gives way to 0 for 7 days, and 0 to 1 for 3.
    timerData = {wasSecond ? 0 : 1, now.AddDays(wasSecond ? daySale2 : daySale1).ToBinaryText()};
    SavePackedRecord(timerName, timerData);
    timerTxt->SetText(GameUtils::HoursText(TimeSpan()));
}

}  // namespace wt
