/*
 * Ties a text to the change signal of one currency for as long as it is enabled. `PurseOf` pairs a
 * type with its signal and the amount to show now, and treats a type without a case of its own as
 * coins. `OnDisable` looks the signal up again by `type`, so `type` must not change while the
 * object is enabled.
 */
#include "game/ui/rewards/game_money.h"

#include "engine/ui/ui.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/core/util/short_scale.h"
#include "game/ui/gui_manager.h"

namespace wt {

namespace {

// `changed` refers to the signal that `DataManager` holds; `amount` is a copy from the moment of
// the call.
struct Purse {
    Signal<int>& changed;
    int amount;
};

Purse PurseOf(GameMoney::Type type) {
    const UserDataRuntime& user = DataManager::InstanceUserData();
    switch (type) {
        case GameMoney::Type::Food: return {*DataManager::foodChangedCallback, user.Shown(Currency::Food)};
        case GameMoney::Type::Diamond: return {*DataManager::diamondChangedCallback, user.Shown(Currency::Diamond)};
        case GameMoney::Type::Dice: return {*DataManager::diceChangedCallback, user.xmasEventData.monopolyDice};
        case GameMoney::Type::EventCoin:
            return {*DataManager::eventCoinChangedCallback, user.xmasEventData.monopolyCoin};
        default: return {*DataManager::coinChangedCallback, user.Shown(Currency::Coin)};
    }
}

}  // namespace

void GameMoney::Awake() {
    amount = Owner().Get<ui::Text>();
}

void GameMoney::OnEnable() {
    const Purse purse = PurseOf(type);
    // Connected before the emit, which writes the first text. Other listeners of the same currency
    // hear that emit too.
    purse.changed.Connect(this, &GameMoney::MoneyChangedFunc);
    purse.changed.Emit(purse.amount);
}

void GameMoney::OnDisable() {
    PurseOf(type).changed.Disconnect(this, &GameMoney::MoneyChangedFunc);
}

void GameMoney::MoneyChangedFunc(int value) {
    constexpr double kShortenFrom = 100'000;
    amount->SetText(ShortScale::ParseDouble(value, 1, kShortenFrom, true));
    Owner().SetLocalScale(1);
}

void CurrencyPanel::OnClick_Add() {
    const Ref<GuiManager> gui = GuiManager::Instance();
    // Until the tutorial has reached the shop, the plus shows the locked notice instead.
    if (GameplayManager::IsShopTutPoint()) return gui->ShowShopScreenIAP();
    gui->ShowNotifyTextWithOutTurnOffTheLastOne(GuiManager::kLockedNotice);
}

}  // namespace wt
