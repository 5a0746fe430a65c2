#pragma once

#include <functional>
#include <string>

#include "vendors/store_service.h"

namespace wt {

/// Draws what real vendors would draw themselves. The game supplies it, so that the local vendors share its look.
/// Each question is answered once.
class VendorPresenter {
public:
    using Answer = std::function<void(bool yes)>;

    virtual ~VendorPresenter() = default;

    /// Yes when it was watched to its end.
    virtual void ShowAd(bool rewarded, Answer answer) = 0;
    virtual void ShowPurchase(const StoreProduct& product, Answer answer) = 0;
    virtual void ShowConsentForm(Answer answer) = 0;
    virtual void ShowNotice(const std::string& text) = 0;
};

}  // namespace wt
