#pragma once

#include "game/ui/kit/fwd.h"

namespace wt {

class BuyingEnergyPopup;

/// Lies over the home screen in the pit: energy, the chest popup and the ways out.
class DiggingScreenNewVerson : public Component {
public:
    static DiggingScreenNewVerson& Current();

    Ref<Object> popUpClaimChest, exitButton, nextMapButton;
    Ref<BuyingEnergyPopup> energyPopup;
    Ref<ui::Text> diamondText, appleText, goldText, energyText, hint;
    Ref<Object> timer, full;
    bool inExitZone = false;

    kit::Widget Layout();

    /// `settle` takes the chest off the record of those still to open; it runs as the player opens or forfeits it,
    /// so that a quit on the popup leaves the chest in the pit for the next visit.
    void ShowChestClaim(int diamondVal, int appleVal, int goldVal, Action settle = {});
    void OnClick_Open();
    void OnClick_x2Reward();
    /// Forfeits the chest.
    void OnClick_CloseChestPopup();
    void OnnClick_Exit();
    void OnClick_NextMap();

private:
    void Update() override;
    kit::Widget ChestPopup();
    void HideChestPopup();

    int diamondGetVal = 0, appleGetVal = 0, goldGetVal = 0;
    Action settle_;
};

}  // namespace wt
