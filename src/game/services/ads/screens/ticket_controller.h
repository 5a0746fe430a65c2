#pragma once

#include <string>

#include "game/ui/kit/fwd.h"

namespace wt {

/// The gate before every reward that is paid with an ad: the player watches one, or spends an ad ticket.
/// A scene with its own interface has its own: `Make<TicketController>().Into(ticketController)`.
class TicketController : public Component {
public:
    int valTicket = 50;  ///< The contents of the ticket pack.
    int valBox3 = 10;
    int valApple = 200;

    Ref<Object> parent;  ///< The popup.
    Ref<Object> x1TicketBTN;
    Ref<Object> btn_disablePurchase;  ///< Covers the ticket button while there is no ticket.
    Ref<ui::Text> remainTicketText;
    Ref<ui::Text> prizeText;  ///< What the ad or the ticket gets: "Revive", "x3 reward"...
    Ref<Object> goToPurchaseBTN;
    Ref<Object> popupTicketPack;
    Ref<ui::Text> ticketGetText, boxGetText, appleText;

    kit::Widget Layout();

    /// Opens the gate, which names `prize`. `grant` runs once a ticket is spent or the ad pays. `onClose` runs at most
    /// once: when the gate is closed, and after any ad, even a paid one and then before the grant; never after a
    /// ticket.
    void ShowRewardNewVersion(Action grant, const std::string& placement, const std::string& prize,
                              Action onClose = {});
    void TicketPopupInit();

    void OnClick_x1Ticket();
    void OnClick_WatchAds();
    void OnClick_CloseTicketPopup();
    void OnClick_GoToPurchase();
    void OnClick_BuyPack();
    void OnClick_CloseBuyPack();

private:
    void Update() override;

    kit::Widget PackLayout();
    void ShowTicketCount();
    void RunCloseAction();
    void GrantPack();

    Action callback_;
    Action callbackClose_;
    std::string placement_;
};

}  // namespace wt
