#pragma once

#include "engine/render/pictures/sprite.h"
#include "game/events/board/board_rules.h"
#include "game/ui/kit/fwd.h"

namespace wt::board {

using RewardCallback = std::function<void(RwdType, int value)>;

/// A face-down card, worth some winter coins.
class MonopolySelectCard : public Component {
public:
    Sprite cardUpImg, cardDownImg;
    Ref<ui::Image> cardImg;
    Ref<ui::Text> value_txt;
    Ref<ui::Text> bonus_txt;  ///< Optional.
    Ref<Object> faceContent;
    int value = 0;
    RewardCallback callBack;

    kit::Widget Layout(BlockType kind);

    void Init(int cardValue, RewardCallback callback);
    /// Makes it appear out of nothing.
    void Reveal(float seconds);
    void ActiveCard();
    void InactiveCard();
    void OnClick_OpenCard();
    void GetRwd();

private:
    Routine IETurn();
};

/// The cards of one kind of square, and their entrance.
class SelectCardPanelBase : public Component {
public:
    Ref<Object> background;
    std::vector<Ref<Object>> stars;
    std::vector<Ref<MonopolySelectCard>> cards;

    kit::Widget Layout(BlockType kind);

    virtual void OnShow() = 0;
    /// Shrinks the cards that were passed over.
    virtual void OnSelectCard(MonopolySelectCard& card);
    virtual void OnFinishSelectCard() {}

protected:
    void Enter(float revealSeconds, float starsAfterSeconds);

private:
    virtual void OnCardsShown() {}
    Routine IEShowStars(float afterSeconds);
};

class Special1Panel : public SelectCardPanelBase {
public:
    float showCardTime = 0.55f;

    void OnShow() override;
    void OnFinishSelectCard() override;

private:
    void OnCardsShown() override;
};

class Special2Panel : public SelectCardPanelBase {
public:
    void OnShow() override;
};

class PunishPanel : public SelectCardPanelBase {
public:
    void OnShow() override;
};

/// Deals a square's values to the cards of its panel.
class MonopolySelectCardPanel : public Component {
public:
    int panelID = 0;
    std::vector<Ref<SelectCardPanelBase>> panels;  ///< One card, three cards, danger.
    Ref<MonopolySelectCard> picked;                ///< The card being turned; none before the player picks.

    kit::Widget Layout();

    SelectCardPanelBase& ActivePanel() const { return *panels.at(panelID); }
    void Init(const RewardCallback& callback, BlockType kind, std::vector<int> values);
    /// Pays any card at once, without turning it.
    void GetRandomCardRwd();
    /// While the cards are out: pays the one being turned, or else any.
    void PayNow();
    void ActiveAllCard();
    void InActiveAllCard();
};

}  // namespace wt::board
