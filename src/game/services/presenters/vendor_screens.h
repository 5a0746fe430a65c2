#pragma once

#include "game/ui/kit/fwd.h"
#include "vendors/vendor_presenter.h"

namespace wt {

/// Draws the local vendors' ad card, store sheet and consent form, on a canvas above every scene.
class VendorScreens : public Component, public VendorPresenter {
public:
    void ShowAd(bool rewarded, Answer answer) override;
    void ShowPurchase(const StoreProduct& product, Answer answer) override;
    void ShowConsentForm(Answer answer) override;
    void ShowNotice(const std::string& text) override;

private:
    void Awake() override;
    void OnDestroy() override;

    /// Shows what `layout` makes until it calls the answer that it is given.
    void Ask(const std::function<kit::Widget(Answer)>& layout, Answer answer);

    Ref<Object> frame_;
    int adsShown_ = 0;
};

}  // namespace wt
