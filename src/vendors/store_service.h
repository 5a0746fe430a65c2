#pragma once

#include <functional>
#include <string>

namespace wt {

struct StoreProduct {
    std::string id;
    std::string title;
    std::string icon;
    int priceCents = 0;  ///< US cents.

    /// "$4.99".
    std::string PriceText() const;
};

enum class PurchaseResult { Bought, Cancelled, Failed };

/// Sells products for money.
class StoreService {
public:
    virtual ~StoreService() = default;

    /// Answers once, in a later frame. A purchase begun while another is open is cancelled.
    virtual void Purchase(const StoreProduct& product, std::function<void(PurchaseResult)> answer) = 0;
    /// Tells that the goods were handed over. The product is owned from then on.
    virtual void Acknowledge(const std::string& productId) = 0;
    virtual bool IsOwned(const std::string& productId) const = 0;
};

}  // namespace wt
