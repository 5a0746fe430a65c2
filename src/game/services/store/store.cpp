/*
 * Runs a purchase from the request to the saved result. `Buy` hands the product to the vendor's
 * store with a callback, and only a bought result reaches `Deliver`, which grants the goods, books
 * the money, acknowledges the product, saves and then tells the listeners.
 */
#include "game/services/store/store.h"

#include "engine/io/storage/prefs.h"
#include "game/core/data/data_manager.h"
#include "game/ui/gui_manager.h"
#include "vendors/vendors.h"

namespace wt::Store {
namespace {

const PerRun<Signal<ShopProductNames>> kPurchased;

void Deliver(ShopProductNames name, const Action& grant) {
    const StoreProduct& product = ProductOf(name);
    // The grant may be empty, for a product that ownership alone delivers.
    if (grant) Log::Guarded("the grant of a purchase", grant);
    // Cents become whole units: 499 adds 4.99.
    DataManager::InstanceUserOffer().moneySpent += static_cast<float>(product.priceCents) / 100;
    Vendors::Get().store->Acknowledge(product.id);
    DataManager::SaveUserOffer();
    // Not the worker's save, which is dropped while another is under way.
    if (const Ref<DataManager> data = DataManager::Instance()) data->SaveDataRuntime();
    Prefs::Save();
    Purchased().Emit(name);
}

}  // namespace

void Buy(ShopProductNames product, Action grant) {
    // The callback owns `grant`, since the result arrives after `Buy` has returned.
    Vendors::Get().store->Purchase(ProductOf(product), [product, grant = std::move(grant)](PurchaseResult result) {
        if (result == PurchaseResult::Bought) Deliver(product, grant);
        if (result == PurchaseResult::Failed && GuiManager::Instance()) {
            GuiManager::Instance()->ShowNotifyText("The purchase did not go through");
        }
    });
}

std::string PriceText(ShopProductNames product) {
    return ProductOf(product).PriceText();
}

bool IsOwned(ShopProductNames product) {
    return Vendors::Get().store->IsOwned(ProductOf(product).id);
}

bool HasRemovedAds() {
    return IsOwned(ShopProductNames::remove_ads) || IsOwned(ShopProductNames::Remove_ads_special);
}

Signal<ShopProductNames>& Purchased() {
    return *kPurchased;
}

}  // namespace wt::Store
