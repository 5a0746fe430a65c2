#include "engine/ui/ui.h"
#include "game/monsters/body/stage_marks.h"
#include "game/monsters/screens/battle_widgets.h"
#include "game/monsters/screens/cards/monster_card_pickup.h"
#include "game/monsters/screens/cards/monster_card_selection.h"

namespace wt {

using namespace kit;

namespace {

constexpr float kCorner = 26;
constexpr float kLockRaise = 14;  // Leaves the unlock button below it room.

Widget StatLine(const Sprite& icon) {
    return WithSprite(Caption("", theme::kTextBadge), icon).Size(164, 50);
}

}  // namespace

Widget MonsterCardBase::Face() {
    const auto stretch = [](Object& frame) { frame.Get<ui::Image>().keepAspect = false; };
    return Stack(Icon({}).Fill(-4).Do(stretch).Into(frameImage), Icon({}, 156).At(Anchor::Top, 0, -8).Into(monsterIcon),
                 Plate(theme::kGlass, 18).Size(168, 100).At(Anchor::Bottom, 0, 8),
                 StatLine("stat_attack").At(Anchor::Bottom, 0, 56).Into(attackStatText),
                 StatLine("stat_health").At(Anchor::Bottom, 0, 8).Into(healthStatText),
                 LevelTag(levelTxt).At(Anchor::TopLeft, -4, 8), StageMarks(levelIcon, 58).At(Anchor::TopRight, 4, 8))
        .Name("Face")
        .Size(kWidth, kHeight)
        .Do([](Object& face) { face.Get<ui::Rect>().SetIgnoreLayout(true); })
        .Into(card)
        .Hidden();
}

Widget MonsterCardBase::Layout() {
    return Stack(Plate(theme::kInk.WithAlpha(0.14f), kCorner).Fill(6).Into(unLockObj),
                 Plate(theme::kOffInk.WithAlpha(0.55f), kCorner)
                     .Fill(6)
                     .With(Icon("lock", 84).At(Anchor::Center, 0, kLockRaise))
                     .Into(lockObj)
                     .Hidden(),
                 Face())
        .Size(kWidth, kHeight);
}

Widget MonsterCardPickup::Layout(PickUpAction tapAction) {
    action = tapAction;
    const Widget place = MonsterCardBase::Layout();
    if (action == PickUpAction::None) return place;
    const Widget tappable = place.OnClick(this, &MonsterCardPickup::OnClick_Event).Into(button).Do([](Object& slot) {
        slot.Get<ui::Button>().greyWhenOff = false;
    });
    if (action == PickUpAction::Select) return tappable;

    // The price on the button says what a tap does; the slot all round it takes the tap too.
    const Widget price = ButtonOf(theme::kGo, {Icon({}, 40).Into(priceIcon), Caption("", 36).Into(priceText)})
                             .Name("Buy")
                             .Size(kWidth - 12, 84)
                             .Gap(4)
                             .Pad(6, 4, 6, 4 + theme::kLip)
                             .At(Anchor::Bottom, 0, 4)
                             .OnClick(this, &MonsterCardPickup::OnClick_UnlockMonsterCardSlot);
    const Widget unlock =
        Stack(price).Name("Unlock").Fill().OnClick(this, &MonsterCardPickup::OnClick_UnlockMonsterCardSlot);
    return tappable.With(unlock.Into(buyBtn).Hidden());
}

Widget MonsterCardSelection::Layout() {
    const Widget offer =
        Stack(Plate(theme::kInk.WithAlpha(0.88f), kCorner).Fill(2), Icon("revive", 112).At(Anchor::Top, 0, -20).Pulse(),
              Column(Caption("<color=orange>Revive</color>", 38), Icon("ad", 56))
                  .Gap(0)
                  .At(Anchor::Bottom, 0, 14)
                  .Into(reviveAds),
              WithSprite(Caption("", 38), "diamond").Size(150, 104).At(Anchor::Bottom, 0, 14).Into(reviveDiamond))
            .Name("Revive")
            .Fill();
    return MonsterCardBase::Layout()
        .With(offer.Into(reviveObj).Hidden())
        .OnClick(this, &MonsterCardSelection::OnClick_Event)
        .Into(button);
}

}  // namespace wt
