#pragma once

#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/platform/date_time.h"
#include "game/ui/kit/fwd.h"

namespace wt {

class LeaderBoardPanel;
class MatchFindingPanel;
class MonsterCardPickup;

/// The player's battle line-up, only on display.
class LineUpPanel : public Component {
public:
    std::vector<Ref<MonsterCardPickup>> playerCards;

    kit::Widget Layout();
    void InitPlayerCards();
    void OnClick_Back();

private:
    void OnEnable() override { InitPlayerCards(); }
};

/// Ranked battles: the day's tickets, the week's season, the leaderboard and the way into a match.
class PvPScreen : public Component {
public:
    Ref<LeaderBoardPanel> leaderBoardPanel;
    Ref<MatchFindingPanel> matchFindingPanel;
    Ref<LineUpPanel> lineUpPanel;
    Ref<ui::Text> ticketTxt, resetTimeTxt, resetTicketTimeTxt, contentPopupBuyTicketTxt;
    Ref<Object> obj_popupBuyTicket, obj_btnBuyTicket;

    kit::Widget Layout();

    /// Catches up with the day and the season.
    void InitPvP();
    void CheckAndResetTicketData(DateTime now);
    void CheckAndResetRankData(DateTime now);
    /// Spends a ticket, once the line-up is confirmed.
    static void UsingTicket();
    /// Removes the stand-in of the battle's opponent.
    static void DestroyNPCClone();

    void OnClick_Battle();
    void OnClick_ShowLineUp();
    void OnClick_Back();
    void OnClickShowPopupBuyTicket();
    void OnClickClosePopupBuyTicket();
    void OnClickBuyTicket(bool isAds);

private:
    void OnEnable() override;
    void OnDisable() override;
    kit::Widget Footer();
    kit::Widget BuyPopup();
    void RestartIfRanksChanged();
    void RefreshTickets();
    void ShowBuyPopup(std::string_view ticketName);
    void GrantBoughtTicket();
};

}  // namespace wt
