/*
 * Settles battle extras in diamonds, or passes the grant on to the ticket gate, which then holds
 * the callback.
 */
#include "game/monsters/screens/battle_purchases.h"

#include "game/core/data/data_manager.h"
#include "game/services/ads/screens/ticket_controller.h"
#include "game/ui/gui_manager.h"

namespace wt {

bool CanSpendDiamonds(int price) {
    return price > 0 && DataManager::InstanceUserData().diamond >= price;
}

bool TrySpendDiamonds(int price) {
    // Checked again here, so callers can try without asking first; false means that nothing was
    // taken.
    if (!CanSpendDiamonds(price)) return false;
    DataManager::InstanceUserData().AddDiamond(-price, kCountUpSeconds, "");
    return true;
}

void AskForAd(const std::string& placement, const std::string& prize, Action grant) {
    GuiManager::Instance()->ticketController->ShowRewardNewVersion(std::move(grant), placement, prize);
}

}  // namespace wt
