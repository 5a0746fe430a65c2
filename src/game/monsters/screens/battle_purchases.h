#pragma once

#include <string>

#include "engine/core/lifetime/signal.h"

namespace wt {

inline constexpr float kCountUpSeconds = 0.5f;

/// A price of 0 or less means that the thing is not for sale.
bool CanSpendDiamonds(int price);
bool TrySpendDiamonds(int price);
/// Opens the gate that takes an ad or an ad ticket.
void AskForAd(const std::string& placement, const std::string& prize, Action grant);

}  // namespace wt
