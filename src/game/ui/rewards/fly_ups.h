#pragma once

#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/pictures/sprite.h"
#include "game/core/data/records/profile/user_data.h"
#include "game/ui/kit/fwd.h"

namespace wt {

/// Grows `root` from half size, hops it towards the middle of the screen, then lets it rise. With `room`, in its
/// parent's units, its middle keeps within that.
Tween HopAndRise(Object& root, float jumpHeight, float jumpSeconds, float riseSeconds,
                 const std::optional<Area>& room = std::nullopt);
/// How large `HopAndRise` makes what it flies, from its size.
float GrownScale();

/// A piece of currency that hops out of the world. Showing it plays it; it pays when it ends, and hides itself.
class CurrencyFlyUp : public Component {
public:
    float timeJump = 0.5f;
    float timeMove = 0.6f;
    Vec2 jumpPowerInterval{40, 80};
    Ref<ui::Group> canvasGroup;
    Ref<Object> root;
    int rewardVal = 0;
    /// Already paid, so that landing only lets the purse count it in.
    bool aloft = false;
    Ref<ui::Text> rewardValText;

    kit::Widget Layout();

    /// What a fly-up of `value` that starts now is worth: all of it in the digging game or when paid aloft, else 1.
    static int AmountFor(int value, bool aloft = false);
    void Grant(int amount, bool paid) const;

private:
    void OnEnable() override;
    virtual Currency Kind() const = 0;
    virtual Sprite Picture() const = 0;
    virtual int Shown() const { return rewardVal; }

    bool inFlight_ = false;
};

class FoodCollection : public CurrencyFlyUp {
    Currency Kind() const override { return Currency::Food; }
    Sprite Picture() const override { return "food"; }
    int Shown() const override { return AmountFor(rewardVal, aloft); }
};

class CoinCollection : public CurrencyFlyUp {
    Currency Kind() const override { return Currency::Coin; }
    Sprite Picture() const override { return "coin"; }
};

class DiamondCollection : public CurrencyFlyUp {
    Currency Kind() const override { return Currency::Diamond; }
    Sprite Picture() const override { return "diamond"; }
};

/// The "-1" that floats up from a dug block.
class TextCollection : public Component {
public:
    Ref<ui::Group> canvasGroup;
    Ref<Object> root;
    int rewardVal = 0;
    Ref<ui::Text> rewardValText;

    kit::Widget Layout();

private:
    void OnEnable() override;
};

}  // namespace wt
