#pragma once

#include <string>

#include "engine/core/lifetime/signal.h"
#include "game/services/store/shop_products.h"

/// Sells the packs that cost money.
namespace wt::Store {

/// Asks the store for the product. On success, in a later frame, `grant` runs once; then the money is counted, the
/// product is owned and everything is saved. Nothing runs on a cancel, and a failure shows a notice.
void Buy(ShopProductNames product, Action grant);

/// "$4.99".
std::string PriceText(ShopProductNames product);

/// Whether it was ever bought. This outlives a reset.
bool IsOwned(ShopProductNames product);

/// Whether either pack that removes ads is owned.
bool HasRemovedAds();

/// Raised once a purchase is complete, when `IsOwned` already tells of it.
Signal<ShopProductNames>& Purchased();

}  // namespace wt::Store
