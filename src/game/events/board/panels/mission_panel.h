#pragma once

#include <array>

#include "game/events/board/panels/prizes.h"

namespace wt::board {

/// A mission to spend dice. It reads the saved progress, so it answers `CanClaim` without ever being shown.
class MonopolyMissionCard : public Component {
public:
    enum class MissionRwdType { Dice, WinterCoin };

    Ref<ui::Group> canvasGroup;
    Ref<kit::ItemSlot> rwdSlot;
    Ref<kit::Meter> progressFill;
    Ref<ui::Text> questNameTxt;
    Ref<Object> claimedObj, claimBtnObj, claimedBg;

    kit::Widget Layout();

    void InitCard();
    bool CanClaim() const;
    virtual void OnClick_Claim();

protected:
    struct Status {
        int claimId;  ///< What marks it as done for the day.
        int used;
        int target;
        MissionRwdType rwdType;
        int rwdValue;
    };

private:
    void OnEnable() override { InitCard(); }
    virtual Status GetStatus() const = 0;
    virtual void CountClaim() = 0;
    void Claim();
};

/// Once a day; it pays more for every earlier claim.
class MonopolyDailyCard : public MonopolyMissionCard {
public:
    struct Quest {
        int questID = 0;
        int initTargetDice = 0;
        MissionRwdType missionRwdType = MissionRwdType::Dice;
        int initRwdValue = 0;
        int rwdStep = 0;
    };

    Quest quest;

    void OnClick_Claim() override;

private:
    Status GetStatus() const override;
    void CountClaim() override;
};

/// Its target grows with every claim. It pays dice and winter coins in turn, and rests for the day after every fourth.
class MonopolySpecialCard : public MonopolyMissionCard {
public:
    /// What the card asks and pays once `ahead` more claims are made; whether the day's rest comes before that.
    struct Step {
        int target;
        MissionRwdType rwdType;
        int rwdValue;
        bool afterRest;
    };

    int initTargetDice = 100;
    std::array<int, 2> initRwdValue{20, 600};  ///< By `MissionRwdType`.
    std::array<int, 2> rwdStep{2, 60};

    Step StepAhead(int ahead) const;

private:
    Status GetStatus() const override;
    void CountClaim() override;
};

class MonopolyMissionPanel : public Component {
public:
    using Cards = std::vector<Ref<MonopolyMissionCard>>;

    /// One of the special mission's steps after the card's own, as the card will show it then.
    struct UpcomingRow {
        Ref<kit::ItemSlot> slot;
        Ref<ui::Text> name;
        Ref<Object> tomorrow;
    };
    static constexpr int kUpcomingSteps = 3;

    Ref<kit::TabBar> tabs;
    Ref<Object> dailyBtnNotify, specialBtnNotify;
    Cards dailyMissions, specialMissions;
    Ref<MonopolySpecialCard> specialCard;
    Ref<Object> upcoming;  ///< Under the special card, so that its tab shows where the mission goes.
    std::array<UpcomingRow, kUpcomingSteps> upcomingRows;

    kit::Widget Layout();

    bool AnyClaimable() const;
    void CheckNotify();
    void ShowUpcoming();
    void OnClick_DailyBtn() { ShowDailyPanel(); }
    void OnClick_SpecialBtn() { ShowSpecialPanel(); }
    void ShowDailyPanel() { ShowTab(0, dailyMissions, specialMissions); }
    void ShowSpecialPanel() { ShowTab(1, specialMissions, dailyMissions); }

private:
    void OnEnable() override;
    void ShowTab(int tab, const Cards& shown, const Cards& hidden);
};

}  // namespace wt::board
