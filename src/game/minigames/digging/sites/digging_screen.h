#pragma once

#include <string>
#include <vector>

#include "engine/platform/date_time.h"
#include "engine/render/pictures/sprite.h"
#include "game/core/data/ids.h"
#include "game/ui/popups/base_popup.h"

namespace wt {

/// A label that floats over a dig site.
class DiggingSiteDialog : public Component {
public:
    Ref<ui::Text> textDigging;
    Ref<ui::Image> rewardImage;

    kit::Widget Layout();
    void Show(Object& anchor);
    void Hide();
    void Say(std::string text, const Sprite& reward = {});

private:
    void LateUpdate() override;

    Ref<Object> anchor_;
};

/// Asks for an excavation's price, or for an ad in its place.
class DigCostPopup : public BasePopup {
public:
    kit::Widget Layout();
    void Offer(int cost, TimeSpan duration, bool byAd, Action onDig);

private:
    Ref<ui::Text> time_, price_;
    Ref<Object> payButton_, adButton_;
    Action onDig_;
};

/// Offers to halve or end the wait for an ad.
class DigReduceTimePopup : public BasePopup {
public:
    kit::Widget Layout();
    void Offer(bool completes, Action onAccept);

private:
    Ref<ui::Text> text_;
    Action onAccept_;
};

/// Shows a site's reward, and grants it.
class DigRewardPopup : public BasePopup {
public:
    kit::Widget Layout();
    /// `settle` marks the find as claimed; it runs with the grant, so that a quit on the popup keeps the find.
    void Offer(BagAssetType kind, int id, int amount, Action settle);

private:
    Ref<ui::Text> text_;
    Ref<ui::Image> icon_;
    Action grant_;
};

/// The screen of the grid of dig sites.
class DiggingScreen : public Component {
public:
    Ref<DigCostPopup> costPopup;
    Ref<DigReduceTimePopup> reducePopup;
    Ref<DigRewardPopup> rewardPopup;

    kit::Widget Layout();
    /// Hides the popups and labels. `onTap` hears taps anywhere else.
    void Init(Action onTap);
    /// There are two, so that one can shrink away while the other pops up.
    DiggingSiteDialog& GetNextDialog();
    void OnClick_StopDigging();

private:
    std::vector<Ref<DiggingSiteDialog>> dialogs_;
    std::size_t nextDialog_ = 0;
    Action onTap_;
};

}  // namespace wt
