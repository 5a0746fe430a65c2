#pragma once

#include "game/ui/kit/fwd.h"

namespace wt {

/// Keeps the text on its object counting along with one currency.
class GameMoney : public Component {
public:
    enum class Type { Coin, Food, Diamond, Dice, EventCoin };

    explicit GameMoney(Type moneyType = Type::Coin) : type(moneyType) {}

    Type type;

    void MoneyChangedFunc(int value);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<ui::Text> amount;
};

/// The plus beside a currency.
class CurrencyPanel : public Component {
public:
    void OnClick_Add();
};

}  // namespace wt
