#pragma once

#include <vector>

#include "game/minigames/rps/rps_rules.h"
#include "game/ui/popups/base_popup.h"
#include "game/world/areas/special_area.h"

namespace wt {

class RPSBattlePanel;
struct RPSAreaDataRuntime;

/// One bet on offer.
class RPSBettingSelectionUI : public Component {
public:
    Ref<kit::Skin> imageBtnBetting;
    Ref<ui::Image> imageBettingCurrency;
    Ref<ui::Text> textBettingValue, textMatch, textWin;
    Ref<ui::Button> notEnoughCurrencyValue;

    kit::Widget Layout();
    void Init(const RPSBet& bet);
    void Refresh();
    void OnClick_Betting();

private:
    RPSBet _rpsBettingDataConfig;
};

/// Tags for a stake of either kind.
class RPSAppleBetting : public Component {};
class RPSCoinBetting : public Component {};

/// Says what a bet is, or what it won or lost.
class RPSNoticePopup : public BasePopup {
public:
    enum class Kind { Betting, Win, Lose };

    Ref<ui::Image> currency;
    Ref<ui::Text> textBettingValue, message;

    kit::Widget Layout(Kind kind);
    void Init(const RPSBet& bet);

private:
    Kind kind_ = Kind::Betting;
};

/// Stakes a currency on a match of element cards. A win pays the stake back twice.
class RPSScreen : public Component {
public:
    Ref<RPSBattlePanel> rpsBattlePanel;
    Ref<Object> rpsBettingPanel;
    Ref<Object> betList;
    Ref<RPSNoticePopup> rpsBettingPopup, rpsWinPopup, rpsLosePopup;

    kit::Widget Layout();

    void Init(const RPSDataSO& bets, RPSAreaDataRuntime& area);
    void OpenBettingPanel();
    void RefreshBettingPanel();
    void ShowBettingPanel(const RPSBet& bet);
    void StartRps(const RPSBet& bet);
    void StartRPSBattle();
    void OnWinBetting();
    void OnLoseBetting() { OpenBettingPanel(); }
    void OnClick_Back();

private:
    void OnEnable() override { RefreshBettingPanel(); }

    RPSBet _currentRPSBettingDataConfig;
    RPSAreaDataRuntime* _rpsAreaDataRuntime = nullptr;
    std::vector<Ref<RPSBettingSelectionUI>> cells_;
};

/// The card table in a city.
class RPSAreaController : public SpecialArea {
public:
    void Build();
    void Init(const SpecialAreaDataConfig& row, SpecialAreaDataRuntime* record) override;
    void OnInteractedTriggerPoint();
    void OnLeaveTriggerPoint();

private:
    int key = 0;
    RPSAreaDataRuntime* _rpsAreaDataRuntime = nullptr;
};

}  // namespace wt
