#pragma once

#include "engine/platform/date_time.h"
#include "game/modes/tower/rules/tower_data.h"
#include "game/ui/kit/fwd.h"

namespace wt {

class FloorBadge;
class FloorRewards;
class MonsterCardTowerPickup;
class TowerFloorList;
class TowerPass;

/// The way into the towers: a view to choose one, and a view of its next floor.
class TowerScreen : public Component {
public:
    static TowerScreen& Current();
    /// Notes that the player has come to a step of the lesson, 1 to 4.
    static void ReachLesson(int step);
    /// After the first visit to the towers, unlocks the board game and points at it.
    static void OnClickCheckTutNoel();

    bool isCheat = false;                       ///< Opens every tower, for development.
    std::array<int, kTowerCount> indexFloor{};  ///< Floors cleared to set with `ChangeIndexFloor`, for development.
    TowerType type = TowerType::All;            ///< The tower last shown, and so the one being fought.
    int floorIntCur = 0;                        ///< Its next floor as then shown, from 1.

    Ref<ui::Button> btnClear;  ///< Opens the sweep. The floor view keeps it hidden.

    kit::Widget Layout();

    const FloorData& Floor() const;
    /// The tower's name in the analytics.
    std::string EventName() const { return kTowerNames.at(TowerIndex(type)); }

    /// Shows the choice of towers.
    void SetUI1();
    /// Shows a tower's next floor.
    void SetUI2(TowerType towerType);
    void ReOpenTowerScreenCur() { SetUI2(type); }

    /// Puts every tower at the development floors of `indexFloor`.
    void ChangeIndexFloor();
    /// The top-up countdown shows only while the tickets are below the daily top-up.
    void SetResetTicketTimeTxt();

    void OnClickCloseTowerScreen();
    void OnClickShop();
    void OnClickCardEnemy(int index);
    void OnClickBattle();
    void OnClickRewardDetail(TowerType towerType);
    void OnClickShowBuyTicket();
    void OnClickBuyTicketTower(bool isAds);
    /// Spends a ticket on the food and coins of the last cleared floor.
    void OnClickClear();

private:
    struct Choice {
        Ref<ui::Button> button;
        Ref<ui::Text> floorText, opensText;
        Ref<FloorRewards> rewards;
        Ref<Object> lock;
    };

    void OnEnable() override;
    void OnDisable() override;

    kit::Widget ChoiceCard(TowerType towerType);
    kit::Widget SelectionView();
    kit::Widget TicketCounter();
    kit::Widget Ladder();
    kit::Widget FloorView();
    kit::Widget BuyTicketPopup();
    kit::Widget SweepPopup();

    void SetTowerSelectUI();
    void ShowLook();
    void ShowLadder();
    void ShowEnemies();
    void ChangeCardEnemy(int index);
    void CheckAndResetTicketTowerData(DateTime now);
    void ShowTickets();
    void PrepareSweep();
    void OfferTicket();

    Ref<Object> screenUI1, screenUI2;
    std::array<Choice, kTowerCount> choices_;
    Ref<Object> lock1, lock2;  // The notes for a closed and an open story gate.

    Ref<ui::Box> bgTowerType;
    Ref<ui::Image> bgImageTowerType, iconEnemy;
    Ref<ui::Text> towerName, floorCur, powerEnemyTxt;
    Ref<Object> selectionTitle, floorTitle;  ///< The pages' ribbons, which the floor list takes the place of.
    Ref<FloorRewards> rewards_;
    std::vector<Ref<MonsterCardTowerPickup>> monsterCardEnemys;
    int indexSelectCardEnemy = -1;
    std::vector<Ref<FloorBadge>> rungs_;  // From the top.
    Ref<ui::Rect> progressBar;
    Ref<ui::Button> btnReady;
    Ref<Object> objCanRewardPass;
    Ref<TowerPass> pass_;
    Ref<TowerFloorList> rewardDetail;

    Ref<ui::Text> ticketText, resetTicketTimeTxt, contentPopupBuyTicketTxt;
    std::vector<Ref<ui::Image>> ticketIcon;
    Ref<Object> obj_popupBuyTicket, obj_btnBuyTicket;

    Ref<Object> popupClear;
    std::vector<Ref<ui::Text>> rewardClear;
};

}  // namespace wt
