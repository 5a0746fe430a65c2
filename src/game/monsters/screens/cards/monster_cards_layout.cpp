/*
 * Builds the widget trees of the monster cards: a bare slot with its face, a card that is picked
 * or bought, and one that is chosen or revived. Both derived layouts start from
 * MonsterCardBase::Layout and put their own overlays and tap handlers on top. While a tree is
 * built, Into binds its parts to member fields, through which other code fills, shows and hides
 * them. The face, lock, purchase and fainted overlays start hidden, so a fresh card looks like an
 * empty slot.
 */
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
constexpr float kFallenTagWidth = 164;

Widget StatLine(const Sprite& icon) {
    return WithSprite(Caption("", theme::kTextBadge), icon).Size(164, 50);
}

}  // namespace

// The monster's sprites and the stat texts start empty, so they have to be filled through their
// fields before the card is shown.
Widget MonsterCardBase::Face() {
    // The frame must cover the whole card, so its sprite may be stretched out of its own
    // proportions.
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
    // Later children lie over earlier ones: the open plate, then the lock, then the face.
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
    // A card without a tap action ends here: this method leaves its button, buyBtn and price
    // fields unbound.
    if (action == PickUpAction::None) return place;
    const Widget tappable = place.OnClick(this, &MonsterCardPickup::OnClick_Event).Into(button).Do([](Object& slot) {
        slot.Get<ui::Button>().greyWhenOff = false;
    });
    // A Select card gets the button but no purchase parts; buyBtn, priceIcon and priceText are
    // bound only for the remaining actions.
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
    // The ad mark and the diamond price share one spot and both start visible, so a refresh of the
    // card has to leave just one on.
    const Widget price =
        Stack(Icon("ad", 48).Into(reviveAds), WithSprite(Caption("", 32), "diamond").Into(reviveDiamond)).Size(64, 48);
    const auto tag = [](Color color, Widget text) {
        return Plate(color, 16).Size(kFallenTagWidth, 56).With(text.At(Anchor::Center));
    };
    // Neither tag has a click handler of its own: a tap on Revive is taken by the whole card and
    // arrives in OnClick_Event.
    const Widget revive = tag(theme::kGo, Row(Caption("Revive", 32), price).Gap(2)).Name("Revive");
    const Widget fainted = tag(theme::kDanger, Caption("Fainted", 32)).Name("Fainted");
    // Its face stays, washed pale, and its name is said: the player knows whom the revive brings back.
    const Widget about =
        Column(Caption("", 30).Size(kFallenTagWidth, 38).Into(nameTxt),
               Stack(revive.Into(reviveObj).Hidden(), fainted.Into(faintedTag).Hidden()).Size(kFallenTagWidth, 56))
            .Gap(6);
    const Widget fallen =
        Stack(Plate(theme::kCream.WithAlpha(0.45f), kCorner).Fill(6), Icon("fainted", 64).At(Anchor::Top, 0, -8),
              Plate(theme::kInk.WithAlpha(0.86f), 18)
                  .Size(kWidth - 12, 120)
                  .At(Anchor::Bottom, 0, 6)
                  .With(about.At(Anchor::Center)))
            .Name("Fallen")
            .Fill();
    return MonsterCardBase::Layout()
        .With(fallen.Into(fallenObj).Hidden())
        .OnClick(this, &MonsterCardSelection::OnClick_Event)
        .Into(button);
}

}  // namespace wt
